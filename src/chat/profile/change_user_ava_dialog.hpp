// Where the player picks the avatar that the profile, the city's header and their messages show.
#pragma once

#include <array>

#include "foundation/assets/load_source.hpp"
#include "ui/dialog/dialog_base.hpp"

namespace wk {

class ChangeUserAvaDialog : public DialogBase {
public:
    std::array<Ref<KitButton>, LoadSource::AvaCount> avaBtn;  // by avatar number
    Ref<KitButton> changeAvaBtn;
    int currentId = 0;

    void OnClickAvaBtn(int avaId);
    void OnClickChangeAvaBtn();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace wk
