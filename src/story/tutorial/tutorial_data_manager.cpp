#include "story/tutorial/tutorial_data_manager.hpp"

#include <algorithm>

#include "foundation/analytics/ga_manager.hpp"
#include "foundation/save/local_data_manager.hpp"

namespace wk {
namespace {

constexpr std::string_view kStoryOrder[] = {
    TutorialData::buildMainBuilding, TutorialData::buildBarrack,         TutorialData::buildFirstFactory,
    TutorialData::upgradeFactory,    TutorialData::buildSecondFactory,   TutorialData::introHeroRescue,
    TutorialData::introBeauty,       TutorialData::buildGiftStore,       TutorialData::changeHeroTeam,
    TutorialData::firstBattle,       TutorialData::firstSteal,           TutorialData::upgradeStarHero,
    TutorialData::buildTechBuilding, TutorialData::introAutoCollect,     TutorialData::introSSRTechCard,
    TutorialData::rescueDialogue,    TutorialData::buildBenefitBuilding, TutorialData::introGovernmentQues,
    TutorialData::introPvP,
};

}  // namespace

bool TutorialDataManager::CheckTut(std::string_view tutName) const {
    return std::ranges::find(data.listDoneTut, tutName) != data.listDoneTut.end();
}

void TutorialDataManager::AddDoneTut(const std::string& tutName) {
    if (CheckTut(tutName)) return;
    data.listDoneTut.push_back(tutName);
    // Each entry into the city starts the step after the last flag, so a kill before the next periodic save would
    // play a finished step again.
    LocalDataManager::SaveSoon();
    AfterDoneTut(tutName);
    GAManager::LogEvent(tutName);
}

std::string_view TutorialDataManager::LastStoryNotDoneYet() const {
    std::size_t next = std::size(kStoryOrder);
    while (next > 0 && !CheckTut(kStoryOrder[next - 1])) --next;
    return next < std::size(kStoryOrder) ? kStoryOrder[next] : "";
}

}  // namespace wk
