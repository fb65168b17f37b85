#include "rescue/ui/do_rescue_dialog.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "rescue/scene/enter_rescue.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {

void Dialog::OpenRescueSignalDialog(int order, Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    const auto setup = [order] { DoRescueDialogI->Setup(order); };
    OpenDialog({DoRescueDialogI, Both(setup, onSetupDialog), onCloseDialog});
}

void DoRescueDialog::OnCreate() {
    rescueBtn->onClick.Set(this, [this] { OnClickRescueBtn(); });
    loseEnergyText->SetLiteral("-" + std::to_string(EnterRescue::kEnergy));
}

void DoRescueDialog::OnClickRescueBtn() {
    const EnterRescue action{order};
    if (const Refusal refusal = Check(action)) {
        if (refusal.kind == Refusal::shortage) UserAssetManager::BuyFullEnergy();
        return;
    }
    Execute(action);
    Dialog::Instance->OnClickCloseDialog();
    LoadSceneManager::LoadScene(SceneName::HeroRescue, true);
}

}  // namespace wk
