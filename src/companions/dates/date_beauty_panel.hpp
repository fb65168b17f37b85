// A date: the companion on the whole screen, a love bar that a touch fills in three seconds, and friendship when
// it is full. She wears her second outfit from its level on, and changes into it on the spot when a date brings it.
#pragma once

#include "engine/input/event_trigger.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class RigPlayer;
struct BeautyData;

class DateBeautyPanel : public Singleton<DateBeautyPanel, FullSizePanel> {
public:
    static constexpr float kLoveBarWidth = 630;
    static constexpr float kFillSeconds = 3;

    Ref<EventTrigger> touchPanel;
    Ref<KitButton> backBtn;
    Ref<RigPlayer> currentAnim;
    int currentDateID = 0;
    int currentDateSkin = 0;

    // Paid for already; the caller opens the panel after it.
    void Date(int id);
    void SetLoveBarProgress(float value);
    float LoveBarProgress() const;

    void ShowPanel() override;
    void ClosePanel() override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnPointerEnter();
    Task UpLoveProgressIE();
    void OnBeautyLevelUp(const BeautyData& beauty);
    void OnClickBackBtn();
    void TurnOffAnim();
    void Dress(std::string name, const std::string& rig);  // named after what she wears

    Ref<Node> listBeautiesTrans;
    Ref<Image> loveBarProgressImage;
    Ref<Node> heartImage;
    TaskHandle loveProgressCorou;
    TaskHandle fingerBeautyCorou;
    TaskHandle voiceCorou;
};

}  // namespace wk
