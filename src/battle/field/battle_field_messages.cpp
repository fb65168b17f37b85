/*
 * Fills the small dialog for the battle's prompts. Each function makes a single Show call with a
 * picture, a title, a message and, for some, a main or video button; no press handler is passed
 * here.
 */
#include "battle/field/battle_field_messages.hpp"

#include "remote/tables/pull_source_manager.hpp"

namespace wk {

void SetupExitBattleScene(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kWarning,
                 .title = {"battle field", "exit title"},
                 .message = {"battle field", "exit content"},
                 .main = {{ButtonTone::Red, "exit"}}});
}

// Both numbers are read from the loaded stats at each call and passed as text, the ads coefficient
// first and the time second; swapping them would swap the figures in the message.
void SetupSpeedUpSpawnArmies(NormalSmallDialog& dialog) {
    const BattleFieldStats& stats = PullSourceManager::commonData.battleFieldStats;
    dialog.Show({.picture = "Dialog/stopwatch",
                 .title = {"UI", "speed up"},
                 .message = {"battle field",
                             "speed up description",
                             {std::to_string(stats.speedUpSpawnAdsCoeff), std::to_string(stats.speedUpTime)}},
                 .video = "speed up"});
}

// Asks for neither a main nor a video button.
void SetupCannotOpenDefense(NormalSmallDialog& dialog) {
    dialog.Show(
        {.picture = SmallMessage::kShield, .title = {"UI", "defense"}, .message = {"battle field", "cannot defense"}});
}

void SetupOpenAutoAndDefenseBattleField(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kShield,
                 .title = {"battle field", "special ability"},
                 .message = {"battle field", "special ability descipt"},
                 .main = {{ButtonTone::Blue, "ok"}}});
}

void SetupBonusSoldierGuide(NormalSmallDialog& dialog) {
    dialog.Show({.picture = SmallMessage::kInfo,
                 .title = {"UI", "guide"},
                 .message = {"battle field", "bonus soldier guide"},
                 .main = {{ButtonTone::Blue, "ok"}}});
}

}  // namespace wk
