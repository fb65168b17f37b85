/*
 * Holds the round chosen for the next battle and derives its zombies, power, energy and rewards
 * from the round table. Choosing a round and moving on to the next both end in UpdateData, which
 * works out these figures without regard to difficulty. The attack checks read the stored level
 * and energy, so a round has to be chosen before they are asked.
 */
#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/card_package.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

const std::vector<RoundData>& rounds = PullSourceManager::commonData.listRoundData;

constexpr int kExpPerRound = 100;
constexpr int kRoundsAheadOfPlayerLevel = 9;

}  // namespace

void BattleDataManager::UpdateRoundDetailOnChoiceZombie(int levelZombie) {
    zombieLevel = levelZombie;
    levelOfDifficult = 0;
    UpdateData();
}

// Keeps the chosen difficulty, unlike a fresh choice, which goes back to normal.
void BattleDataManager::SetNextRoundDetail() {
    ++zombieLevel;
    UpdateData();
}

void BattleDataManager::UpdateData() {
    zombieLevel = std::clamp(zombieLevel, 0, static_cast<int>(rounds.size()) - 1);
    const RoundData& round = rounds[zombieLevel];
    zombieAmount = round.NumberZombie();
    zombiePower = BaseZombiesStats::PowerZombies(round.bossData.id, round.bossData.level, round.bossData.zombieSize);
    energy = round.energy;

    const CardList cards = CardPackage::GetTotalCardsInPackages(round.rewardRoundIds);
    // The first card's coefficient is multiplied by the round counted from 1: a coefficient of 50
    // pays 200 gold at zombieLevel 3. Without cards there is no gold.
    const float gold = cards.empty() ? 0 : cards.front()->coefficientValue * ToFloat(zombieLevel + 1);
    const float potions = ToFloat(std::int64_t{zombieAmount} * round.potionPerZombie);
    const float exp = ToFloat(kExpPerRound * (zombieLevel + 1));
    rewards = {std::make_shared<CurrencyCard>(LevelCard::COMMON, gold, CurrencyType::gold),
               std::make_shared<CurrencyCard>(LevelCard::COMMON, potions, CurrencyType::potion),
               std::make_shared<NormalCard>(LevelCard::COMMON, exp, CardNormalType::exp)};
}

bool BattleDataManager::IsAvailableAttack(int zombieLevel) { return Instance->data.attackableZombie >= zombieLevel; }

bool BattleDataManager::CheckAvailableAttack() const {
    const bool isAvailable = IsAvailableAttack(zombieLevel);
    if (!isAvailable) NoticeText::Instance->ShowFlashText("battle field", "cannot attack");
    return isAvailable;
}

bool BattleDataManager::CheckEnoughAssetToAttack() const { return UserAssetManager::CheckEnergy(EnergyForRound()); }

// With 50 rounds, level 40 gives round 49, the last one, and level 41 gives none.
std::vector<int> BattleDataManager::GetAttackableZombie(int level) {
    if (level >= std::ssize(rounds) - kRoundsAheadOfPlayerLevel) return {};
    return {level + kRoundsAheadOfPlayerLevel};
}

}  // namespace wk
