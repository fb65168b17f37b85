// The login scene: decides whether the game may be played and by whom, fetches what it needs, and hands over.
#pragma once

#include "foundation/scenes/scene_name.hpp"
#include "services/sign_in/sign_in.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

class LoginDisplayManager : public Singleton<LoginDisplayManager> {
public:
    // A developer has loaded somebody else's record, which must never be pushed.
    static inline bool isUseTestLogin = false;

    // Starts over, from the maintenance and version check.
    void SetupLoginPanel();

private:
    void OnBuild() override;
    void BuildLoginPanel(Node& canvas);
    void BuildUpdatePanel(Node& canvas);
    void BuildTestLoginPanel(Node& canvas);
    void OnCreate() override;
    void OnStart() override { SetupLoginPanel(); }

    Task CheckIE();
    void ActionOnHaveUpdateVer();
    void ActionOnHaveMaintainGame();

    // `notice` is the key of a line that says why the player has to choose; empty for none.
    void ShowChoices(std::string_view notice);
    void ShowFailure(ServiceError error);
    void ShowStatus(std::string_view status);
    void InteractiveAllLoginBtns(bool isInteractive);
    void OnClickFbBtn();
    void OnClickAppleBtn();
    void OnClickGuestBtn();
    Task CredentialSignInIE(Future<std::optional<Credential>> asked);
    Task GuestSignInIE();
    Task TestSignInIE();

    Task EnterIE();
    TaskOf<bool> MayReplaceKeptGameIE();
    TaskOf<Result<>> PrepareGameIE();
    TaskOf<Result<>> EventCheckDeviceId();
    void EventOnCheckDeviceIdDone();
    void DoneLogin();

    Ref<Node> loginPanel;
    Ref<Node> noticePanel;
    Ref<ChangeTextLanguageControl> noticeText;
    Ref<KitButton> fbLoginBtn;
    Ref<KitButton> appleLoginBtn;
    Ref<KitButton> guestLoginBtn;
    Ref<Node> updatePanel;
    Ref<KitButton> updateGameBtn;
    Ref<ChangeTextLanguageControl> updateText;
    Ref<Node> testLoginPanel;
    Ref<Toggle> isRealUserToggle;
    Ref<KitButton> loginTestBtn;
    Ref<TextField> inputFieldId;

    SceneName nextScene = SceneName::MainMenu;
    TaskHandle road;  // only one is travelled at a time
};

}  // namespace wk
