/*
 * Draws a rival for a hunt camp and takes the player into the hunt. Setup stores the camp's order
 * and starts a draw that writes the competitor fields and shows them at each step. The hunt button
 * pays through EnterHunt, closes the dialog and loads the hunt scene, leaving the last rival in
 * those fields.
 */
#include "worldmap/hunt/flow/do_hunt_zombie_dialog.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/random.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/kit/buttons.hpp"
#include "worldmap/hunt/flow/enter_hunt.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {

void Dialog::OpenPvPSignalDialog(int order, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [order] { DoHuntZombieDialogI->Setup(order); };
    OpenDialog({DoHuntZombieDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void DoHuntZombieDialog::OnCreate() {
    loseEnergyText->SetLiteral(fmt::format("-{}", EnterHunt::kEnergy));
    huntZombieBtn->onClick.Set(this, [this] { OnClickHuntZombieBtn(); });
    // Shows the default rival until a draw replaces it.
    ShowCompetitor();
}

void DoHuntZombieDialog::Setup(int newOrder) {
    order = newOrder;
    RandomCompetitor();
}

void DoHuntZombieDialog::RandomCompetitor() {
    PlaySound("01_ClickNext");
    // Two draws at once would overwrite each other's rival.
    drawing.Stop();
    drawing = Start(DrawIE());
}

Task DoHuntZombieDialog::DrawIE() {
    for (int step = 0; step < kDrawSteps; ++step) {
        // The first face comes at once, so six faces take five waits, 1.5 s in all.
        if (step > 0) co_await RealSeconds(kDrawStepSeconds);
        competitorAva = Random::Range(0, kAvatars);
        competitorName = PlayerProfileManager::Instance->GetRandomNameId();
        // With a stored level of 5 the rival shows a level from 1 to 15.
        competitorLevel = Random::Range(0, UserAssetManager::Instance->data.level + 10) + 1;
        ShowCompetitor();
    }
}

void DoHuntZombieDialog::ShowCompetitor() {
    competitorAvaImage->sprite = LoadSource::ListAva(competitorAva);
    competitorNameText->SetLiteral(competitorName);
    competitorLevelText->SetInserts({std::to_string(competitorLevel)});
}

void DoHuntZombieDialog::OnClickHuntZombieBtn() {
    const EnterHunt enter{order};
    // A refusal leaves the dialog open and the draw running.
    if (Check(enter)) return UserAssetManager::BuyFullEnergy();
    // The rival is the one on show as the player goes in.
    drawing.Stop();
    Execute(enter);
    Dialog::Instance->OnClickCloseDialog();
    LoadSceneManager::LoadScene(SceneName::ZombieHunt, true);
}

}  // namespace wk
