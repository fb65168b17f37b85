// The Xmas event's wheel: ten sectors spun for snowflakes or diamonds, whose points fill a bar of five milestones.
#pragma once

#include <array>

#include "missions/events/event_data_manager.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class ProgressBar;

class NoelWheelEventDisplay : public Singleton<NoelWheelEventDisplay, FullSizePanel> {
public:
    using Noel = EventDataManager::NoelEventStats;
    static constexpr int kSectors = static_cast<int>(Noel::spinResult.size());
    static constexpr float kSectorDegrees = 360.0f / kSectors;
    static constexpr float kTurnsDegrees = 50400;  // 140 turns, about four seconds at 60 frames a second
    static constexpr int kMileStones = static_cast<int>(Noel::pointRewardMileStones.size());

    // Where the wheel comes to rest for a sector: the sector under the pointer.
    static float RestAngle(int sector) { return kSectorDegrees * static_cast<float>(sector + 1); }
    // The opposite turn, at which a sector is drawn on the wheel.
    static float SectorAngle(int sector) { return -RestAngle(sector); }

    bool isRotating = false;
    Ref<Node> spinRewardTrans;  // the wheel that turns, and where the snowflakes fly from
    Ref<Node> santaIcon;
    Sprite snowFlakeSprite;

    void OpenPanel(bool anim) override;
    void OnClickSpinBtn();
    void OnClickMileStone(int order);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void InitNote();
    void InitPanel();
    void InitEvent();
    void SetNotiReward(int order);
    void SetNotiSpin();
    void SetupInEvent();
    void SetupNotYetEvent();
    void OnTimeEventChange(int seconds);
    void UpdateSnowFlakeText();
    void UpdateSpinBtn();
    void OnNoelWheelTime(int seconds);
    void OnNoelWheelClockChange(bool isRun);
    void Spin(int sector, int points);
    Task RotateMachineIE(int sector, int points);
    void OnSpinShown(int points);
    void ShowBar(bool fromEmpty);
    void ShowPoint(int value);
    void ClaimMileStone(int order);
    void FitWheel();

    std::array<Ref<KitButton>, kMileStones> mileStones;
    std::array<Ref<Node>, kMileStones> mileStoneTicks;  // shown once taken
    Ref<ProgressBar> progressBar;
    Ref<Text> snowFlakesText;  // the points of the last spin
    Ref<Text> currentSnowFlakesText;
    Ref<ChangeTextLanguageControl> coolDownSnowFlakesText;
    Ref<ChangeTextLanguageControl> timeEventText;
    Ref<KitButton> spinBtn;
    Ref<Node> pointer;
    Ref<Node> stand;        // the wheel with its rim and pointer, grown to the room that a taller screen leaves
    int pendingPoints = 0;  // credited by spins whose snowflakes are still flying
    int ShownPoints() const;
    TaskHandle rotation;
};

}  // namespace wk
