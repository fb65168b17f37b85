// The gold mine: it runs the player's factories in every scene, and knows what they are worth.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/data/gold_mine_data.hpp"
#include "city/mine/factory_engine.hpp"
#include "engine/core/component.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

// It checks no price, level or limit: its callers do.
class GoldFactoryDataManager : public Singleton<GoldFactoryDataManager> {
public:
    static constexpr int maxFactoryNumb = 58;
    static constexpr int factoryTierMax = 3;
    static constexpr int autoCollectTime = 180;  // seconds a purchase, before buffs
    static constexpr int buyAutoCollectDiamond = 5;
    // The steps between milestones, in a factory's four levels together. Milestone i pays i + diamondBonusValue.
    static constexpr std::array<int, 9> listLevelBonus = {5, 10, 20, 50, 100, 200, 500, 1000, 2000};
    static constexpr int diamondBonusValue = 2;

    static inline Event<> OnGoldMineCoeffChange;
    static inline Event<bool> OnAutoCollect;
    static inline Event<int> OnAutoCollectChangeTime;  // seconds left

    // Every product goes straight to the purse.
    static inline bool isAutoCollect = false;

    // What each tier's highest levels give.
    static inline std::array<float, factoryTierMax + 1> factoryTimeMax{};
    static inline std::array<float, factoryTierMax + 1> factoryExploitedDiamondMax{};
    static inline std::array<int, factoryTierMax + 1> factoryCapacityMax{};

    GoldMineData data;
    std::vector<std::unique_ptr<FactoryEngine>> listFactories;  // in slot order

    int NumberFactory() const { return static_cast<int>(data.listGoldFactory.size()); }
    // The engine of an owned slot, or none.
    FactoryEngine* EngineAt(int slot) const {
        return slot >= 0 && slot < std::ssize(listFactories) ? listFactories[slot].get() : nullptr;
    }
    static bool IsMaxFactory() { return Instance->NumberFactory() == maxFactoryNumb; }
    // The lowest tier once every slot is owned, and 0 until then.
    int MinTier() const;
    static Number GetMoneyFactoryPrice(int numberFactory, bool isGold);
    // The slots that open at this player level.
    static std::vector<int> GetUnlockFactory(int level);

    // Where a factory stands among the milestones of its four levels together.
    struct Milestones {
        int currentBonusIndex = 0;  // the number of milestones once all are passed
        int totalUpgrade = 0;       // levels towards that one
        int diamonds = 0;           // paid by those before it
    };
    static Milestones MilestonesAt(int levels);
    static int LevelsOf(const GoldFactoryData& factory);

    FactoryEngine& AddAndRunFactory();
    // Raises one of its four levels, with the engine's value and the next level's price.
    void UpgradeFactoryIndex(FactoryEngine& factoryEngine, FactoryUpgrade row, int levels);
    // Stop the engine first: what is left in its container is lost. It starts again at the new tier.
    void UpgradeTier(FactoryEngine& factoryEngine);

    // `orderNumber` and `elementOrder` are a FactoryUpgrade.
    static int UpgradeTimeToMax(const GoldFactoryData& factory, int orderNumber);
    static bool IsMaxLevel(const GoldFactoryData& factory, int orderNumber) {
        return UpgradeTimeToMax(factory, orderNumber) <= 0;
    }
    // All four levels are at their highest.
    bool IsUpgradeAble(int factoryOrder) const;
    // Each gives the first such slot, or -1.
    static int MinUpgradeFactory(int elementOrder);
    static int FirstFactoryAtTier(int tier);
    static int FirstFactoryNotFullTier();

    // The number by which gold rewards are scaled. Subtract a factory before changing it, and add it back after.
    int GoldMineCoeff() const { return goldMineCoeff; }
    void AddIdleGold(const GoldFactoryData& goldFactory);
    void SubtractIdleGold(const GoldFactoryData& goldFactory);

    // Replaces whatever time was left.
    void StartAutoCollect();

private:
    void OnCreate() override;
    void OnDestroy() override { StopMine(); }
    static void TakeTierBounds();
    void InitGoldMine();
    void StopMine();
    FactoryEngine& RunFactory(std::shared_ptr<GoldFactoryData> factory);
    void InitAutoCollect();
    void RunCountTimeAutoCollect();
    static void SetAutoCollect(bool isOn);

    int goldMineCoeff = 0;
    ClockManager autoCollectClock{*this, true};
};

}  // namespace wk
