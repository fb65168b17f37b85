// The monthly companion event: five missions drawn for a three-day window, four progress rewards over them and, once
// all five are claimed, the window's companion herself. Open it with `Instance->OpenPanel(true)`.
#pragma once

#include <array>

#include "missions/data/event_data.hpp"
#include "ui/notice/number_notification.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class MissionRow;
class ProgressBar;

class BeautyMonthlyEventManager : public Singleton<BeautyMonthlyEventManager, FullSizePanel> {
public:
    static constexpr int kSlots = EventData::BeautyMonthlyData::kSlotCount;
    static constexpr int kProgressSteps = 4;

    NumberNotification notifControl;  // used while no events panel stands
    NumberNotification* notes = &notifControl;

    void ShowPanel() override;
    void HidePanel() override;
    // For the window that runs now.
    void UpdatePanel();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void InitNote();
    void InitPanel();
    void UpdateProgress();
    void SetInforMissionElement(int slot);
    void UpdateProcess(int slot);
    void UpdateActiveBtn(int slot);
    void OnResetTimeChange(int seconds);
    void OnClickGetMissionRewardBox(int slot);
    void OnClickProgress(int step);
    void ClaimProgress(int step);
    void ClaimMission(int slot);
    void ShowModel();

    Ref<Node> beautyModelTrans;
    Ref<Node> canvasUI;
    Ref<ChangeTextLanguageControl> resetTimeText;
    Ref<ChangeTextLanguageControl> nextBeautyNameText;
    Ref<KitButton> nextBeautyBtn;
    Ref<ProgressBar> progressBarImage;
    std::array<Ref<KitButton>, kProgressSteps> points;
    Ref<KitButton> rewardBeautyBtn;
    std::array<Ref<MissionRow>, kSlots> missionElements;
};

}  // namespace wk
