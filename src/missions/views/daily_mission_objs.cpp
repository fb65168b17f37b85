/*
 * Puts the values that the owner passes in onto the daily mission tab. The setters write straight
 * to the nodes, so the tab must be built before they are called. Only the time is stored, because
 * it may arrive while the text is hidden; OnUpdate then writes it once the text runs again.
 */
#include "missions/views/daily_mission_objs.hpp"

#include <cmath>

#include "foundation/util/master.hpp"
#include "ui/kit/controls.hpp"

namespace wk {

void DailyMissionObjs::OnUpdate() {
    constexpr float kThrobSpeed = 4;
    constexpr float kThrobDepth = 0.06f;
    const auto time = static_cast<float>(Time::Real());
    // The scale swings between 0.94 and 1.06, and one throb takes 2 * pi / 4, about 1.6 seconds.
    for (const Ref<Node>& banner : eventBanner) banner->SetScale(1 + kThrobDepth * std::sin(kThrobSpeed * time));
    if (isTimeDue && timeMissionText->IsRunning()) ShowTime();
}

void DailyMissionObjs::SetDoneAllMissions(bool isDoneAll) const {
    missionContent->SetActive(!isDoneAll);
    doneAllMissionsText->SetActive(isDoneAll);
}

void DailyMissionObjs::SetMissionAmount(int claimed, int total) const {
    missionAmountText->SetText("mission", "tasks today", {std::to_string(claimed), std::to_string(total)});
    // The total divides, so it must be above zero; 3 of 10 fills the bar to 0.3.
    progressRewardImage->SetFraction(ToFloat(claimed) / ToFloat(total));
}

void DailyMissionObjs::SetTask(Sprite picture, const TextData& description) const {
    taskImage->sprite = std::move(picture);
    desText->SetText(description);
}

void DailyMissionObjs::SetProgress(int value, int target) const { progress->SetCount(value, target); }

// The task's clock ticks behind a closed dialog too: a hidden time is written as it shows.
void DailyMissionObjs::SetTime(int secondsLeft) {
    timeSecondsLeft = secondsLeft;
    isTimeDue = true;
    if (timeMissionText->IsRunning()) ShowTime();
}

void DailyMissionObjs::ShowTime() {
    constexpr int kHurrySeconds = 30;
    isTimeDue = false;
    timeMissionText->SetText("(" + Master::ConvertSecond(timeSecondsLeft) + ")");
    // The limit is included: 30 seconds is red, 31 still white.
    timeMissionText->color = timeSecondsLeft <= kHurrySeconds ? palette::kRed : kWhite;
}

void DailyMissionObjs::SetupNormalMission(bool hasGoTo) const { SetButtons(false, hasGoTo); }
void DailyMissionObjs::SetupSuccessMission() const { SetButtons(true, false); }

// Sets every part that differs between the two states, so nothing is left over from the task
// before. The video button stays in both and only changes its text.
void DailyMissionObjs::SetButtons(bool isDone, bool hasGoTo) const {
    goBtn->SetActive(hasGoTo);
    claimBtn->SetActive(isDone);
    adsBtn->label->SetText("UI", isDone ? "claim x10" : "collect now");
    progress->SetTone(isDone ? BarTone::Green : BarTone::Blue);
    doneMark->SetActive(isDone);
    timePlate->SetActive(!isDone);
}

void DailyMissionObjs::SetFridayEvent(bool isInEvent) const {
    rewardHeading->SetActive(!isInEvent);
    fridayEvent->SetActive(isInEvent);
    // The banners are siblings of fridayEvent, not its children, so they have to be switched
    // separately.
    for (const Ref<Node>& banner : eventBanner) banner->SetActive(isInEvent);
}

}  // namespace wk
