/*
 * Claims come in pairs: Check tells whether one is allowed and changes nothing, and Execute asks
 * Check again and returns silently on a refusal. Both rest on the mission record and the current
 * chapter held by MissionDataManager.
 */
#include "missions/main/claim_main_mission.hpp"

#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

MainMissionData& Record() { return MissionDataManager::Instance->mainData; }

}  // namespace

Refusal Check(const ClaimMainMission& action) {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    if (!chapter || action.order < 0 || action.order >= MainMissionData::kMissionCount) return Refusal::locked;
    if (Record().isGetMainMissionReward[action.order]) return Refusal::maxed;
    return chapter->IsDoneMission(action.order) ? Refusal() : Refusal::locked;
}

void Execute(const ClaimMainMission& action) {
    if (Check(action)) return;
    // Marked before the cards are shown, so that a second claim during the reveal is refused as
    // maxed.
    Record().isGetMainMissionReward[action.order] = true;
    GetCardPanel::Instance->ShowCard(MissionDataManager::GetInforRewards(action.order));
    PlayerActions::Tell({PlayerActionKind::claimMainMission, action.order});
}

Refusal Check(const ClaimChapter&) {
    return MissionDataManager::Instance->IsChapterRewardDue() ? Refusal() : Refusal::locked;
}

void Execute(const ClaimChapter& action) {
    if (Check(action)) return;
    MissionDataManager& missions = *MissionDataManager::Instance;
    // The id is read now because GetMissionChapter replaces the chapter below. The rewards too
    // must be fetched before that, since they are looked up by the current chapter.
    const int chapter = MissionDataManager::currentMainMissionChapter->IdChapter();
    for (const CardPtr& card : MissionDataManager::GetDoneChapterRewards()) card->AchiveCard(1, action.from);
    missions.DoneMainMission();
    MainMission::OnGetRewardDoneChapter(chapter);
    missions.GetMissionChapter();
    PlayerActions::Tell({PlayerActionKind::claimChapter, chapter});
}

}  // namespace wk
