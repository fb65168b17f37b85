// Where the player picks a new name. The name is claimed on the host before anything is paid, so that two players
// who race for one name cannot both have it, and whoever loses pays nothing.
#pragma once

#include "engine/widgets/text_field.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class ChangeUserNameDialog : public DialogBase {
public:
    Ref<TextField> nameInputField;
    Ref<ChangeTextLanguageControl> checkNameText;
    Ref<KitButton> freeBtn;
    Ref<KitButton> diamondBtn;

    void SetupDialog();
    void UpdateChangeNameBtn();

private:
    void OnBuild() override;
    void OnCreate() override;

    void OnClickChange();
    void Lock(bool isLocked);
    void ShowRefusal(const char* key);
    Task ChangeNameIE(std::string name);

    bool isChanging = false;
};

}  // namespace wk
