// The sheet on which the player types a name and a passphrase: the sign-in page of either provider.
#pragma once

#include "services/sign_in/sign_in.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/kit/controls.hpp"

namespace wk {

class SignInDialog : public DialogBase {
public:
    // Nothing when the player closes the sheet.
    using Answer = Future<std::optional<Credential>>;

    // Opens the sheet for a provider.
    static Answer Ask(std::string provider);
    // The key, in the category "login", of the line that explains a failed sign-in.
    static std::string_view FailureWord(ServiceError error);

private:
    void OnBuild() override;
    void OnCreate() override;
    void Reset();
    void ShowPassphrase(bool isShown);
    void Submit();

    Ref<TextField> nameField;
    Ref<TextField> passphraseField;
    Ref<Toggle> showToggle;
    Ref<ChangeTextLanguageControl> hintText;
    Ref<KitButton> submitBtn;
    std::optional<Credential> entered;
};

}  // namespace wk
