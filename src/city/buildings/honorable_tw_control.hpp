// The honour panel, which invites the player to the operators' page.
#pragma once

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class HonorableTwControl : public Singleton<HonorableTwControl, FullSizePanel> {
public:
    void OpenPanel(bool anim) override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    static void OnClickGoGoBtn();

    Ref<KitButton> gogoBtn;
    Ref<ChangeTextLanguageControl> invitationText;
};

}  // namespace wk
