// The account dialog: a guest links or abandons the account; a linked player saves, starts over or logs out.
#pragma once

#include "remote/account/sign_in_dialog.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {

class LoginDialog : public DialogBase {
public:
    static constexpr int kLinkPackage = 51;

    Ref<RewardsView> rewards;

    void SetupDialog(bool ableLogout);
    // Pays the link reward that is still on show: a game that loses focus may never come back to its dialog.
    static void GrantWaitingLinkReward();

private:
    void OnBuild() override;
    void BuildGuestModePanel(Node& paper);
    void BuildNonGuestModePanel(Node& paper);
    void OnCreate() override;

    void UpdateBtnPanel(bool ableLogout);
    void InteractBtn(bool isInteractive);
    Task LinkIE(SignInDialog::Answer asked);
    static void LinkSuccessfully();
    static void LinkFail();
    static void ConfirmDeletion(Action onConfirm);

    Ref<Node> guestModePanel;
    Ref<KitButton> linkFbBtn;
    Ref<KitButton> linkAppleBtn;
    Ref<KitButton> guestLogoutBtn;
    Ref<Node> nonGuestModePanel;
    Ref<KitButton> saveDataBtn;
    Ref<KitButton> refreshDataBtn;
    Ref<KitButton> nonGuestLogoutBtn;
    Ref<Text> idText;
    bool isSetupReward = false;
    static inline bool isLinkRewardWaiting = false;
};

}  // namespace wk
