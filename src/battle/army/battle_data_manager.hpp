// The player's army, the steal turns and radar signals, and the round chosen for the next battle.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "battle/army/all_infor_heavy_tank.hpp"
#include "engine/core/component.hpp"
#include "foundation/time/cooldown_turn.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

// What a fusion asks of one of its two materials.
struct FusionRule {
    int tier = 0;
    bool isSameKind = false;

    bool operator==(const FusionRule&) const = default;
};
using FusionRules = std::array<FusionRule, 2>;

struct TankLevelPrice {
    int gold = 0;
    int potion = 0;

    bool operator==(const TankLevelPrice&) const = default;
};

class BattleDataManager : public Singleton<BattleDataManager> {
public:
    BattleData data;

    // Arithmetic (army_arithmetic.cpp)

    static constexpr float alpha = 0.15f;  // the weight of a stat that is no speciality
    static constexpr int starTankMax = 5;
    static constexpr int tierTankTotal = 16;
    static constexpr int maxHeavyTankSlot = 5;

    // Which star picture a tier shows, and how many of it.
    static constexpr std::pair<int, int> StarUnit(int tier) { return {tier / starTankMax, tier % starTankMax + 1}; }
    // The tier at which a tank of this rarity joins.
    static constexpr int TierForRareLevel(int rareType) { return rareType == 0 ? 2 : rareType == 1 ? 3 : 4; }
    static Number GetPowerOfUnit(int atk, int armor, int hp, const StatWeights& weights);
    static Number GetPowerOfHeavyTank(const HeavyTanksStats& stats);
    // Seconds between two attacks.
    static float ConvertASToAT(int attackSpeed);
    static bool CheckFrameAttack(int frame, std::span<const int> frameDamage);
    // From `level` to the next, before any buff.
    static TankLevelPrice MaterialUpgradeHeavyTankAtLevel(int level);
    static TankLevelPrice TotalMaterialUpgrade(int startLevel, int totalLevel);
    static bool CheckEvolve(int level);

    // The army

    static inline int listHeavyTankUpdateVer = 0;  // positions taken under another value are stale
    // With the tank's order if it has joined the line-up.
    static inline Event<const HeavyTankData&, std::optional<TankOrder>> OnCollectHeavyTank;
    static inline Event<> OnBuffTankChange;

    WallStats wallStats;

    void InitStatsAllArmies();
    SoldierStats& GetSoliderStats(int id);
    const HeavyTanksStats& GetHeavyTankStats(TankOrder order) const;
    // `order` is a soldier's id or a tank's order.
    const ArmiesBaseStats& GetArmiesStats(int order, ArmiesType armiesType);
    static GunStats GetGunStats();
    static bool IsAllSoldierMaxLevel();

    // By position. A saved tank of a kind that the tables lack is not among them.
    const std::vector<AllInforHeavyTank>& Tanks() const { return listAllInforOfHeavyTank; }
    AllInforHeavyTank& TankAt(TankPosition inforListOrder);
    TankPosition PositionOf(TankOrder order) const;
    static bool CheckInBattle(TankPosition inforListOrder);

    // When the first soldier of a kind forms in battle. False when the kind had fought before.
    bool UnlockSoldier(int id);
    void AddHeavyTankData(int id);
    // Back to level 0. The price and the refund are the caller's.
    void ResetTank(TankPosition inforListOrder);
    void SortListInforTank();

    // Never an SSR.
    int GetRandomIdTank() const;
    int GetRandomTankR() const { return RandomHeavyTankType(0); }
    int RandomHeavyTankType(int rareLevel) const;

    // Fusion (tank_fusion.cpp)

    // None for a tier that cannot be fused.
    static std::optional<FusionRules> UpgradeCondition(int currentTier);
    // For each rule, the other tanks that meet it.
    std::array<std::vector<TankPosition>, 2> ListConditionTankForUpgrade(TankPosition inforListOrder,
                                                                         const FusionRules& condition);
    // Three different tanks. What was spent on the materials is the caller's to pay back.
    void UpTierTank(TankPosition source, TankPosition material1, TankPosition material2);

    // Steal turns and the radar (radar_signals.cpp)

    using Signal = std::shared_ptr<BattleData::SignalData>;

    static constexpr int maxSteal = 10;
    static constexpr int buyStealDiamond = 10;
    static constexpr int maxSignalRadar = 50;
    static constexpr int buySignalRadarDiamond = 10;
    static constexpr int maxSignalShowOnRadar = 6;
    static constexpr int energyPvPQuickMatch = 10;
    static constexpr int energyPvPPracticeMatch = 5;
    static constexpr int energyRescue = 10;
    static constexpr int kSecondsPerTurn = 180;
    static constexpr std::array bonusRewardSignal{10, 20, 30};  // percent, by the signal's rarity

    static inline int totalSignalRadarUpLevel = 0;
    static inline CardList signalReward;  // before the bonus
    // What is being played, as its order on the world map.
    static inline int currentSelectingZombieOrder = 0;
    static inline int currentSelectingHuntZombieOrder = 0;
    static inline int currentSelectingRescueOrder = 0;

    static inline Event<> OnSignalDataReadly;  // after the start, and on a new day
    static inline Event<> OnRadarLevelChange;
    static inline Event<> OnRadarProcessChange;
    static inline Event<const Signal&> OnAddSignal;
    static inline Event<const Signal&> OnRemoveSignal;
    static inline Event<const Signal&> OnSignalDone;

    CooldownTurn stealDataControl{maxSteal, kSecondsPerTurn, *this};
    CooldownTurn signalRadarDataControl{maxSignalRadar, kSecondsPerTurn, *this};

    static Signal RandomSignalData();
    // The reward of a done signal of that rarity, bonus included: new cards, to show and to grant.
    static CardList SignalRewardCards(int diffLevel);
    static int TotalSignalLevelRadar();
    void UpdateSignalDataOnRadar();
    // Marks the signals that point at what has just been won.
    void CheckDoneSignal(SignalType type);
    // One level at most.
    void CheckAndUpRadarLevel();
    // Spends a turn.
    void RemoveSignalDataOnRadar(Signal signal);
    std::vector<int> OrderSignalOnMap(SignalType type) const;
    Signal ChechHasSignal(SignalType type, int orderOnMap) const;

    // The chosen round (round_choice.cpp). Its figures are those of the lowest difficulty.

    int zombieLevel = 0;
    int levelOfDifficult = 0;  // normal, hard, hell
    int zombieAmount = 0;
    Number zombiePower;  // the boss's
    int energy = 0;
    CardList rewards;  // gold, potions, experience

    void UpdateRoundDetailOnChoiceZombie(int levelZombie);
    // The last round follows itself.
    void SetNextRoundDetail();
    int RewardCoeff() const { return 2 * levelOfDifficult + 1; }
    int EnergyForRound() const { return energy * (levelOfDifficult + 1); }
    static bool IsAvailableAttack(int zombieLevel);
    // Both tell the player what is in the way. The second takes the energy.
    bool CheckAvailableAttack() const;
    bool CheckEnoughAssetToAttack() const;
    // The round that suits a player's level, if there is one.
    static std::vector<int> GetAttackableZombie(int level);

private:
    void OnCreate() override;
    void OnResetGame();
    void RepairArmy();
    void InitListRandomTierTank();
    void ActionOnBuffTankChange();
    void RemoveTank(TankOrder order);

    void SubscribeRadar();
    void InitSignals();
    void CatchUpTurns();
    void ResetSignalWhenNextDay();
    void AddSignalDataOnRadar(const Signal& signal);
    void SetDoneSignalDataOnRadar(const Signal& signal);
    void UpRadarProcess();

    void UpdateData();

    std::vector<SoldierStats> listSolidersStats;  // by id, at their saved levels
    std::vector<AllInforHeavyTank> listAllInforOfHeavyTank;
    std::array<std::vector<int>, kEnumCount<LevelCard>> listRandomTankId;  // by rarity
};

}  // namespace wk
