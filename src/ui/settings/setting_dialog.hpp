// The settings, and the way to the account, the news and gift codes. The top bar and those features bind its controls.
#pragma once

#include <array>

#include "engine/widgets/slider.hpp"
#include "engine/widgets/toggle.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class SettingDialog : public DialogBase {
public:
    enum Volume { kMusic, kSound };

    // The first counts the other two.
    static constexpr char kSettingNote[] = "setting";
    static constexpr char kNewsNote[] = "news";
    static constexpr char kRedeemNote[] = "redeem";

    std::array<Ref<Slider>, 2> soundSlider;
    Ref<Toggle> inforFactoryToggle;  // level plates over the buildings
    Ref<KitButton> feedBackBtn;
    Ref<KitButton> languageBtn;
    Ref<KitButton> aboutUsBtn;
    Ref<KitButton> newsBtn;
    Ref<KitButton> loginBtn;
    Ref<KitButton> redeemBtn;
    NumberNotification notiControl;

    // Gift codes open with the reward of one chapter.
    void OnGetMainMissionDone(int chapter);
    void OpenRedeem(bool isOpen);
    // Without a community page its button is left out.
    void ShowCommunity(bool hasPage);

private:
    void OnBuild() override;
    void OnCreate() override;
    void AddNoteOn(const char* name, Node& button);
    void OnInitScene();
};

}  // namespace wk
