// The mission dialog's second tab: the day's chests along a bar, and the task at hand with its reward.
#pragma once

#include <array>

#include "missions/data/daily_mission_data.hpp"
#include "missions/views/chest_button.hpp"

namespace wk {

class ProgressBar;
class RewardsView;

class DailyMissionObjs : public Component {
public:
    void SetDoneAllMissions(bool isDoneAll) const;
    void SetMissionAmount(int claimed, int total) const;
    void SetTask(Sprite picture, const TextData& description) const;
    void SetProgress(int value, int target) const;
    void SetTime(int secondsLeft);
    // For a task still under way; the go button shows only if hasGoTo is set.
    void SetupNormalMission(bool hasGoTo) const;
    void SetupSuccessMission() const;
    void SetFridayEvent(bool isInEvent) const;

    // These are filled in by the build methods, so they must not be used before OnBuild has run.
    Ref<ChangeTextLanguageControl> timeResetText;
    Ref<ChangeTextLanguageControl> tipText;
    // In order along the bar, the first chest leftmost.
    std::array<Ref<ChestButton>, DailyMissionData::kChestCount> rewardMileStonesBtns;
    Ref<RewardsView> rewardsView;
    Ref<KitButton> goBtn;
    Ref<KitButton> adsBtn;
    Ref<KitButton> claimBtn;

private:
    void OnBuild() override;
    void BuildChests();
    // The board lies inside missionContent, so whatever is built on it disappears when all
    // missions are done.
    void BuildTask(Node& board);
    void BuildReward(Node& board);
    void OnUpdate() override;
    void SetButtons(bool isDone, bool hasGoTo) const;
    void ShowTime();

    // This node and the next share one place, and SetDoneAllMissions shows just one of them.
    Ref<Node> missionContent;
    Ref<Node> doneAllMissionsText;
    Ref<ChangeTextLanguageControl> missionAmountText;
    Ref<ProgressBar> progressRewardImage;
    Ref<Image> taskImage;
    Ref<Node> doneMark;
    Ref<ChangeTextLanguageControl> desText;
    Ref<ProgressBar> progress;
    Ref<Node> timePlate;
    Ref<Text> timeMissionText;
    Ref<Node> rewardHeading;
    Ref<Node> fridayEvent;
    std::array<Ref<Node>, 2> eventBanner;
    // The last value passed to SetTime; isTimeDue stays true until ShowTime has written it.
    int timeSecondsLeft = 0;
    bool isTimeDue = false;
};

}  // namespace wk
