/*
 * Plays by looking at the current state and making the first tap that fits. Act goes through its
 * cases in a fixed order: panels and dialogs that cover the battle come first, then speed,
 * merging, auto play, defence and new soldiers. Every tap goes through TapOn, which reports false
 * when the target can't be aimed at, so that Act can mostly move on to its next choice.
 */
#include "balance/auto_player.hpp"

#include <fmt/format.h>

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/get_army_panel.hpp"
#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/soldiers/solider_battle_field_control.hpp"
#include "pilot/sight.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"

namespace wk::balance {
namespace {

// A button is worth a tap when a finger could press it.
bool IsOffered(const Ref<KitButton>& button) {
    return button && button->node().IsActiveInHierarchy() && button->AnswersPress();
}

// Gives the name with its direct parent only: "btn" under "Popup" becomes "Popup/btn".
std::string PathOf(const Node& node) { return node.Parent() ? node.Parent()->Name() + "/" + node.Name() : node.Name(); }

bool HasFreeSlot() {
    const auto& slots = BattleDataManager::Instance->data.listOrderSolidersInBattle;
    return std::ranges::find(slots, BattleData::kEmptySlot) != slots.end();
}

// Before that kind first joins the army, the button only flashes a refusal.
bool IsAutoOpen() {
    return BattleDataManager::Instance->data.listUpgradedSolidersLevel[BattleFieldUIManager::kSpecialAbilityKind] !=
           BattleData::kLocked;
}

}  // namespace

// The hands run a session frame through this callback, so the game moves on during a tap. The
// session is held by reference and must outlive the player.
AutoPlayer::AutoPlayer(pilot::Session& session) : hands_([&session] { session.Frame(); }) {}

bool AutoPlayer::TapOn(std::string_view target) const {
    std::string whyNot;
    const auto point = pilot::Sight().Aim(pilot::Target::From(target), whyNot);
    if (!point) return false;
    hands_.Tap(*point);
    return true;
}

// The lowest pair first, since its merge may make the next.
bool AutoPlayer::Merge() const {
    const SoldierBattleFieldManager& soldiers = *SoldierBattleFieldManager::Instance;
    for (int kind = 0; kind < SoldierBattleFieldManager::kKinds; ++kind) {
        if (!soldiers.IsUpgradeable(kind)) continue;
        // Empty places and soldiers that are not ready are passed over, and if a tap can't be
        // aimed the next soldier of that kind is tried.
        for (const Ref<SoliderBattleFieldControl>& soldier : soldiers.SolidersOf(kind))
            if (soldier && soldier->isReady && TapOn(PathOf(soldier->node()) + "/body")) return true;
    }
    return false;
}

bool AutoPlayer::Act() {
    // Returns whatever the tap gave, so while this panel shows nothing behind it is tried, even
    // when the tap fails.
    if (GetArmyPanel::Instance && GetArmyPanel::Instance->IsShowing()) return TapOn("NewArmy/bgGetCard");
    // A reward's cards, such as a companion's, wait for a tap each.
    if (GetCardPanel::Instance && GetCardPanel::Instance->IsShowing()) return TapOn("Reveal/bgGetCard");
    // A message takes its main answer; anything else, such as a companion that asks to join, is taken or closed.
    if (Dialog::Instance && Dialog::Instance->isOpenDialog) {
        const NormalSmallDialog* message = Dialog::NormalSmallDialogI.Get();
        if (message && message->node().IsActiveInHierarchy() && IsOffered(message->btn[NormalSmallDialog::kMain]))
            return TapOn(PathOf(message->btn[NormalSmallDialog::kMain]->node()));
        // The close button is tried only when the footer's can't be tapped.
        return TapOn("footer/btn") || TapOn("closeBtn");
    }
    if (!BattleFieldControl::isGameRunning || !BattleFieldUIManager::Instance || !SpawnSoldierManager::Instance)
        return false;
    BattleFieldUIManager& hud = *BattleFieldUIManager::Instance;
    // While this is set, merging is the one battle move left: speed is skipped here, and the
    // return below the merge cuts off the rest.
    const bool isGuiding = ResultBattleManager::Instance && ResultBattleManager::Instance->isBlackPanel;
    if (!isGuiding && !BattleFieldControl::IsSpeedUp() && TapOn("speedUpGameplayBtn")) return true;
    // Merging by hand stops once auto is on.
    if (!hud.isAuto && Merge()) return true;
    if (isGuiding) return false;
    // Without the IsAutoOpen test a refused tap would still count as a move, and Act would return
    // here each time without reaching the spawn below.
    if (!hud.isAuto && IsOffered(hud.autoPlayBtn) && IsAutoOpen() && TapOn("autoPlayBtn")) return true;
    if (hud.isAuto && IsOffered(hud.defenseBtn) && TapOn("defenseBtn")) return true;
    // Spawn and bonus both need an empty slot; with a full line-up neither is tapped, and Act can
    // end with false.
    if (SpawnSoldierManager::CurrentStackSoldier() > 0 && HasFreeSlot() && TapOn("spawnSoldierBtn")) return true;
    const int bonus = BattleDataManager::Instance->data.currentBonusSoldier;
    if (bonus >= SpawnSoldierManager::Instance->bonusSoldierSample && HasFreeSlot() && TapOn("bonusSoldierBtn"))
        return true;
    return false;
}

}  // namespace wk::balance
