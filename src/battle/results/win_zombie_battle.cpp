#include "battle/results/win_zombie_battle.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "story/data/tutorial_data.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/data/normal_card.hpp"

namespace wk {
namespace {

// A battle ends once, but its victory is also the one thing here that pays: guard it on its own.
bool isPaid = false;

}  // namespace

void NewZombieBattle() { isPaid = false; }

Refusal Check(const WinZombieBattle& /*action*/) {
    if (isPaid) return Refusal::busy;
    return {};
}

ZombieBattleWon Execute(const WinZombieBattle& action) {
    if (Check(action)) return {};
    isPaid = true;
    BattleDataManager& army = *BattleDataManager::Instance;
    ZombieBattleWon won;
    if (army.data.attackableZombie == action.zombieLevel) {
        ++army.data.attackableZombie;
        won.isFrontierRaised = true;
    }
    won.coeff = 2 * action.levelOfDifficult + 1;
    won.rewards = army.rewards;
    // Experience is not multiplied by the difficulty, as the reward view shows it.
    for (const CardPtr& card : won.rewards)
        won.shows.push_back(card->Grant(card->Kind() == CardKind::normal ? 1 : won.coeff));
    army.CheckDoneSignal(SignalType::Battle);
    TutorialDataManager::Instance->AddDoneTut(TutorialData::firstBattle);
    PlayerActions::Tell({PlayerActionKind::winZombieBattle, action.zombieLevel, action.levelOfDifficult});
    return won;
}

}  // namespace wk
