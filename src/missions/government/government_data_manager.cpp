/*
 * Holds four stocks, counted in seconds, that run down by clock and set city buffs by the band
 * they are in. The question table fills a bag of indices; once the user data is ready, the saved
 * question is checked and the clocks start if the quiz has been introduced. An answer then shifts
 * the stocks, restarts their clocks, spends a turn and draws the next question. The `data` record
 * is the shared state: clocks and turn counter write their progress into it.
 */
#include "missions/government/government_data_manager.hpp"

#include <algorithm>
#include <numeric>

#include "city/buffs/buff_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

const std::vector<GovernmentQuesStats>& Questions() { return PullSourceManager::commonData.governmentQuesStats; }

// Society and environment both feed IncreaseFactorySpeed. UpdateEffect therefore puts the order
// into the source name, "government1" and "government3", or one would overwrite the other.
const std::vector<Buff*>& BuffsOf(int order) {
    static const std::array<std::vector<Buff*>, GovernmentData::kElementCount> buffs{{
        {&BuffManager::DecreaseArmyUpgradeMoney, &BuffManager::DecreaseFactoryUpgradeMoney},
        {&BuffManager::IncreaseFactorySpeed},
        {&BuffManager::IncreaseSoldierAttack, &BuffManager::IncreaseTankStats},
        {&BuffManager::IncreaseFactorySpeed},
    }};
    return buffs.at(order);
}

}  // namespace

void GovernmentDataManager::OnCreate() {
    // OnUserDataReady reads the question table and may draw from the bag, so the common data has
    // to arrive first.
    PullSourceManager::AfterPullCommonDataDone.Add(this, [this] { FillQuestionBag(); });
    PullSourceManager::AfterUserDataReady.Add(this, [this] { OnUserDataReady(); });
    turnDataControl.OnTimeChange.Add(this, [this](int seconds) { data.cooldownTime = seconds; });
    turnDataControl.OnTurnChange.Add(this, [this](int turns) { data.currentTask = turns; });
    GameController::OnBackToTheGame.Add(this, [this] {
        // Turns and cooldown go on from the recorded values, with the offline seconds passed
        // along. The stocks get no such catch-up here.
        turnDataControl.Resume(data.currentTask, data.cooldownTime, WorldClockManager::offlineSecond);
    });
}

void GovernmentDataManager::FillQuestionBag() {
    std::vector<int> all(Questions().size());
    std::iota(all.begin(), all.end(), 0);
    randomQuest = RandomNoRepeat(std::move(all));
}

void GovernmentDataManager::OnUserDataReady() {
    // The record may have been saved under a longer table.
    if (data.currentQuestion < 0 || data.currentQuestion >= std::ssize(Questions()))
        data.currentQuestion = randomQuest.Random();
    if (TutorialDataManager::Instance->CheckTut(TutorialData::introGovernmentQues)) RunGovernmentQues();
}

void GovernmentDataManager::RunGovernmentQues() {
    for (int order = 0; order < kElements; ++order) StartRunElement(order);
}

void GovernmentDataManager::StartRunElement(int order) {
    // The remaining time is recorded before the buffs and the event, because UpdateEffect and
    // ElementState read it from the record.
    const auto tick = [this, order](int seconds) {
        data.elementPoint[order] = seconds;
        UpdateEffect(order);
        OnElementTimeChange(order, seconds);
    };
    elementClocks[order].StartClockDown(std::max(data.elementPoint[order], 0), true, tick,
                                        [order] { OnElementDone(order); });
}

void GovernmentDataManager::UpdateEffect(int order) const {
    // A milestone belongs to the band above it: 1799 gives -1, 1800 gives 1 and 5400 gives 5. At
    // 7200 no milestone is greater, and the return keeps the index inside the three values.
    const auto band = std::ranges::upper_bound(elementPointMileStone, data.elementPoint[order]);
    if (band == elementPointMileStone.end()) return;
    const float value = ToFloat(effectBuffValue[band - elementPointMileStone.begin()]);
    const std::string source = "government" + std::to_string(order);
    // Every write has the mines and the army recomputed, and this runs each second.
    for (Buff* buff : BuffsOf(order))
        if (buff->GetBuffValue(source) != value) buff->SetBuffValue(source, value);
}

int GovernmentDataManager::ElementState(int order) {
    // Here a milestone belongs to the band that it ends: 1800 shows band 0, 1801 band 1 and 7200
    // band 2.
    const auto band = std::ranges::lower_bound(elementPointMileStone, Instance->data.elementPoint.at(order));
    return band == elementPointMileStone.end() ? 0 : static_cast<int>(band - elementPointMileStone.begin());
}

int GovernmentDataManager::ElementPoint(bool isAnswer1, int order) const {
    const GovernmentQuesStats& question = Questions().at(data.currentQuestion);
    return (isAnswer1 ? question.answer1Point : question.answer2Point).at(order);
}

int GovernmentDataManager::CharId() { return Questions().at(Instance->data.currentQuestion).characterId; }

void GovernmentDataManager::DoneTask(bool isAnswer1) {
    for (int order = 0; order < kElements; ++order) {
        int& stock = data.elementPoint[order];
        // Points may be negative. A stock of 7000 plus 600 stops at 7200, and 300 minus 600 stops
        // at 0. The next question is drawn only after this loop, since ElementPoint reads the
        // current one.
        stock = std::clamp(stock + ElementPoint(isAnswer1, order), 0, kFullStock);
        StartRunElement(order);
    }
    if (data.currentSuggestions > 0) --data.currentSuggestions;
    turnDataControl.RemoveTurn();
    data.currentQuestion = randomQuest.Random();
}

}  // namespace wk
