// How buffs, levels and tiers raise the defenders' table rows, and what that is worth and costs.
#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "city/buffs/buff_manager.hpp"
#include "engine/core/fault.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk {
namespace {

// A reference, so each use reads what the tables hold at that moment.
const UpgradeArmiesStats& upgrades = PullSourceManager::commonData.upgradeArmiesStats;

// These values index StatWeights and are also compared with a row's typeEffect, so their order is
// fixed.
enum Stat { kAttack, kDefence, kHealth };

constexpr float kWholePercent = 100;
constexpr int kFirstEvolvedLevel = 10;
constexpr int kLevelsPerEvolution = 20;
constexpr float kLevelsPerBasePrice = 10;
constexpr float kFightingWeight = 10;  // of attack and defence, against health

constexpr int kBaseAttackSpeed = 10;
constexpr float kBaseAttackTime = 2.25f;
constexpr float kSpeedPerStep = 50;
constexpr float kTimePerStep = 0.125f;
constexpr float kShortestAttackTime = 0.25f;

float Share(const Buff& buff) { return buff.GetBuffTotal() / kWholePercent; }

// With a buff total of 25, a value of 200 becomes 250.
int Buffed(int value, const Buff& buff) { return ToInt((Share(buff) + 1) * ToFloat(value)); }

// The buff for all tank stats is added to the specific one, not multiplied with it: at 25 each,
// 200 becomes 300.
int TankBuffed(int value, const Buff& buff) {
    return ToInt((Share(buff) + 1 + Share(BuffManager::IncreaseTankStats)) * ToFloat(value));
}

// Tier 0 gives the value itself, and each tier adds weight times value: 100 at weight 0.5 and tier
// 2 gives 200.
float AtTier(int value, float weight, int tier) { return (weight * ToFloat(tier) + 1) * ToFloat(value); }

const HeavyTanksStats& TankRow(int id) {
    const HeavyTanksStats* row = HeavyTankCard::FindStats(id);
    Require(row != nullptr, "no such tank");
    return *row;
}

}  // namespace

int SoldierStats::DamageAfterBuff() const { return Buffed(damage, BuffManager::IncreaseSoldierAttack); }

// Adds to the damage already in the row, so calling it twice raises it twice. A kind with a higher
// id gains more: with atk 5 and id 2, three levels add 21. The product is taken in 64 bits and
// then held to the range of int.
void SoldierStats::UpgradeSoliderLv(int delta) {
    damage = SaturateToInt(damage + std::int64_t{delta} * (upgrades.upgradeSoldierStats.atk + id));
}

int WallStats::HpAfterBuff() const { return Buffed(hp, BuffManager::IncreaseWallHP); }
int WallStats::HealRecoveryAfterBuff() const { return Buffed(healRecovery, BuffManager::IncreaseWallRecoveryHP); }

int HeavyTanksStats::DamageAfterBuff() const { return TankBuffed(damage, BuffManager::IncreaseTankAttack); }
int HeavyTanksStats::DefAfterBuff() const { return TankBuffed(def, BuffManager::IncreaseTankDef); }
int HeavyTanksStats::HpAfterBuff() const { return TankBuffed(hp, BuffManager::IncreaseTankHP); }

// All three weights start equal, and the stat that typeEffect picks gets coeffEffect percent more:
// 50 makes its weight one and a half times alpha.
StatWeights HeavyTanksStats::Alpha(const HeavyTanksStats& row) {
    constexpr float alpha = BattleDataManager::alpha;
    StatWeights weights{alpha, alpha, alpha};
    // A typeEffect outside the three stats would index past the weights, so such a row keeps them
    // equal.
    if (row.typeEffect >= kAttack && row.typeEffect <= kHealth)
        weights[row.typeEffect] += alpha * ToFloat(row.coeffEffect) / kWholePercent;
    return weights;
}

// The flat part of what a level adds, taken from the table for the rarity and raised by tier as
// the rows are. The rarity must be an index into that table.
StatWeights HeavyTanksStats::Beta(const StatWeights& alpha, int rareLevel, int tier) {
    const auto& step = upgrades.upgradeHeavyTankStats.indexUpgrades[rareLevel];
    return {AtTier(step.atk, alpha[kAttack], tier), AtTier(step.def, alpha[kDefence], tier),
            AtTier(step.hp, alpha[kHealth], tier)};
}

HeavyTanksStats::UpgradeIndex HeavyTanksStats::UpgradeTierStats(int id, int tier) {
    const HeavyTanksStats& row = TankRow(id);
    const StatWeights alpha = Alpha(row);
    return {ToInt(AtTier(row.damage, alpha[kAttack], tier)), ToInt(AtTier(row.def, alpha[kDefence], tier)),
            ToInt(AtTier(row.hp, alpha[kHealth], tier))};
}

// Starts from a copy of the table row and replaces three stats, so the rarity and the favoured
// stat carry over for the power formula. Buffs are left out and applied on reading.
HeavyTanksStats HeavyTanksStats::FullStats(int id, int tier, int level, const UpgradeIndex& tierStats) {
    HeavyTanksStats stats = TankRow(id);
    const auto& step = upgrades.upgradeHeavyTankStats.indexUpgrades[stats.rareLevel];
    const StatWeights alpha = Alpha(stats);
    const StatWeights beta = Beta(alpha, stats.rareLevel, tier);
    // The first evolution comes at level 10 and another every 20 levels: level 9 gives 0, levels
    // 10 to 29 give 1, and level 30 gives 2.
    const std::int64_t evolutions = (level + kLevelsPerEvolution - kFirstEvolvedLevel) / kLevelsPerEvolution;
    // An evolution counts as evolutionWorth extra levels: at level 30 with a worth of 5, the stat
    // grows as if for 40 levels.
    const auto grow = [&](Stat stat, int base, int evolutionWorth) {
        const float perLevel = alpha[stat] * ToFloat(base) + beta[stat];
        return ToInt(perLevel * ToFloat(level + evolutions * evolutionWorth) + ToFloat(base));
    };
    stats.damage = grow(kAttack, tierStats.atk, step.evolveAtk);
    stats.def = grow(kDefence, tierStats.armor, step.evolveDef);
    stats.hp = grow(kHealth, tierStats.hp, step.evolveHp);
    return stats;
}

// Attack and defence count ten times as much as health: with weights of 0.5, attack and armour of
// 100 and health of 1000 give 1000 + 500 = 1500.
Number BattleDataManager::GetPowerOfUnit(int atk, int armor, int hp, const StatWeights& weights) {
    const float fighting = weights[kAttack] * ToFloat(atk) + weights[kDefence] * ToFloat(armor);
    return ToInt(weights[kHealth] * ToFloat(hp) + fighting * kFightingWeight);
}

// Works on buffed stats, so a stored power goes stale whenever a tank buff changes.
Number BattleDataManager::GetPowerOfHeavyTank(const HeavyTanksStats& stats) {
    return GetPowerOfUnit(stats.DamageAfterBuff(), stats.DefAfterBuff(), stats.HpAfterBuff(),
                          HeavyTanksStats::Alpha(stats));
}

// Speed 10 gives 2.25, and every 50 above it takes off 0.125. At 810 the time reaches 0.25 and
// falls no further.
float BattleDataManager::ConvertASToAT(int attackSpeed) {
    const float steps = ToFloat(attackSpeed - kBaseAttackSpeed) / kSpeedPerStep;
    return std::max(kShortestAttackTime, kBaseAttackTime - steps * kTimePerStep);
}

bool BattleDataManager::CheckFrameAttack(int frame, std::span<const int> frameDamage) {
    return std::ranges::find(frameDamage, frame) != frameDamage.end();
}

// Level 0 costs the base price and level 10 twice as much.
TankLevelPrice BattleDataManager::MaterialUpgradeHeavyTankAtLevel(int level) {
    const auto& base = upgrades.upgradeHeavyTankStats.moneyUpgradeBase;
    const float factor = ToFloat(level) / kLevelsPerBasePrice + 1;
    return {ToInt(factor * ToFloat(base[0])), ToInt(factor * ToFloat(base[1]))};
}

// Adds the prices of totalLevel levels from startLevel on: from 3, two levels cost the prices at 3
// and 4. Each price is made whole before it is added, so the total equals the sum of single
// upgrades. A count of 0 or less costs nothing.
TankLevelPrice BattleDataManager::TotalMaterialUpgrade(int startLevel, int totalLevel) {
    std::int64_t gold = 0;
    std::int64_t potion = 0;
    for (int step = 0; step < totalLevel; ++step) {
        const TankLevelPrice price = MaterialUpgradeHeavyTankAtLevel(startLevel + step);
        gold += price.gold;
        potion += price.potion;
    }
    return {SaturateToInt(gold), SaturateToInt(potion)};
}

bool BattleDataManager::CheckEvolve(int level) {
    return std::ranges::count(upgrades.upgradeHeavyTankStats.evolveLevel, level) > 0;
}

}  // namespace wk
