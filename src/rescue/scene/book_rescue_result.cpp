/*
 * Books a finished map into the passed total and the saved round, then reports the player's
 * action. HeroRescueManager::ChooseLevel reads both values to pick the next map, so they must
 * change together.
 */
#include "rescue/scene/book_rescue_result.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"

namespace wk {

void Execute(const BookRescueResult& result) {
    BattleData& army = BattleDataManager::Instance->data;
    switch (result.kind) {
        case BookRescueResult::won:
            PlayerPrefsManager::SetRescueRound(PlayerPrefsManager::kNoRescueRound);
            ++army.totalPassedRescue;
            BattleDataManager::Instance->CheckDoneSignal(SignalType::Rescue);
            HeroRescueDataManager::Instance->PassSignal();
            PlayerActions::Tell({PlayerActionKind::winRescue, result.map});
            return;
        case BookRescueResult::skipped:
            ++army.totalPassedRescue;
            PlayerPrefsManager::SetRescueRound(PlayerPrefsManager::kNoRescueRound);
            PlayerActions::Tell({PlayerActionKind::skipRescue, result.map});
            return;
        case BookRescueResult::lost:
            // Below 80 passed maps the unchanged total alone brings the same index back; from 80
            // on, this saved index does, in place of a new draw.
            PlayerPrefsManager::SetRescueRound(result.map);
            PlayerActions::Tell({PlayerActionKind::loseRescue, result.map});
            return;
    }
}

}  // namespace wk
