/*
 * Turns player actions into progress on the current chapter's missions and keeps track of which
 * chapter is open. CountAction maps an action to a text key, and ActionOnChangeMainMissionValue
 * adds to the mission with that key, if the chapter has one, and announces progress and
 * completion. The chapter object is rebuilt from the index in the record when the user data is
 * ready and again after a chapter reward is claimed. The done flags live beside the record and
 * make sure a completion is announced once.
 */
#include "missions/progress/mission_data_manager.hpp"

#include "engine/math/scalar.hpp"
#include "foundation/app/game_controller.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_notice.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"

namespace wk {
namespace {

using Kind = MainMissionContent;

void Count(std::string_view key, int amount = 1) { MissionDataManager::ActionOnChangeMainMissionValue(key, amount); }
// The number is appended to the kind without a separator; kind "x" with 3 gives "x3". Kind::Split
// takes such a key apart again.
std::string Key(std::string_view kind, int number) { return fmt::format("{}{}", kind, number); }

const MainMissionChapterStats* CurrentStats() {
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    // The index has a row because GetMainMissionChapterScript opens no chapter without one. The
    // pointer leads into the shared table, so use it at once and do not store it.
    return chapter ? &PullSourceManager::commonData.mainMissionChapterStats[chapter->IdChapter()] : nullptr;
}

}  // namespace

void MissionDataManager::OnCreate() {
    PlayerActions::OnPlayerAction.Add(this, CountAction);
    PlayerActions::OnPlayerAction.Add(this, RecordManager::CountAction);
    GameController::OnResetLocalGame.Add(this, DropChapter);
    // The chapter index and the counters are in the player's record, so no chapter can be opened
    // before that is ready.
    PullSourceManager::AfterUserDataReady.Add(this, [this] { InitMainMissionSystem(); });
}

// A chapter whose own reward is still due stays open, so that neither the reward nor the story is lost: the city
// offers it again on its next entry.
void MissionDataManager::InitMainMissionSystem() { GetMissionChapter(); }

void MissionDataManager::BuyFactory(int factoryNumb) { Count(Kind::buildFactory, factoryNumb); }
void MissionDataManager::ExploitedDiamond(int diamondAmount) { Count(Kind::exploitDiamond, diamondAmount); }
void MissionDataManager::BuildTowerMission(BuildingType twType) { Count(Key(Kind::buildBuilding, Index(twType))); }
void MissionDataManager::WinSlotMachine() { Count(Kind::winSlotMachine); }
void MissionDataManager::SpinFreeTreasure(int spinAmount) { Count(Kind::spinFree, spinAmount); }
void MissionDataManager::UpgradeSolider(int upgradeAmount) { Count(Kind::upgradeSolidersInBarrack, upgradeAmount); }
void MissionDataManager::UpgradeHeavyTank(int upgradeAmount) { Count(Kind::upgradeHeavyTankInBarrack, upgradeAmount); }
void MissionDataManager::KillZombie(int zombieLevel) { Count(Key(Kind::killZombie, zombieLevel)); }
void MissionDataManager::HuntZombie() { Count(Kind::zombieHunt); }
void MissionDataManager::DateBeauty() { Count(Kind::dateBeauty); }
void MissionDataManager::GiftBeauty(int amount) { Count(Kind::giftBeauty, amount); }
void MissionDataManager::Rescue() { Count(Kind::rescue); }
void MissionDataManager::GovernmentQuestion() { Count(Kind::govQuestion); }
void MissionDataManager::StealSource() { Count(Kind::stealSource); }

void MissionDataManager::UpgradeFactoryTier(int tier, int factoryNumb) {
    // Tiers share the key kind with the upgrade details and are shifted by kFirstTierIndex to keep
    // apart: tier 2 counts under kFirstTierIndex + 2. IsExhausted in the main missions relies on
    // the same shift.
    Count(Key(Kind::upgradeFactoryIndex, Kind::kFirstTierIndex + tier), factoryNumb);
}

void MissionDataManager::UpgradeFactoryDetail(int upgradeType, int upgradeAmount) {
    // An upgradeType has to stay below kFirstTierIndex, or it would count for a tier mission.
    Count(Key(Kind::upgradeFactoryIndex, upgradeType), upgradeAmount);
}

void MissionDataManager::UpgradeConstruction(const ConstructionType& constructionType) {
    // Houses and buildings are numbered by separate enums, so the same index can occur in both;
    // the different kinds keep them apart.
    Count(constructionType.isResHouse ? Key(Kind::upgradeResHouse, Index(constructionType.houseType))
                                      : Key(Kind::upgradeBuilding, Index(constructionType.buildingType)));
}

void MissionDataManager::BuyResource(ResourceHouseType houseType, int amount) {
    Count(Key(Kind::buyResource, Index(houseType)), amount);
}

void MissionDataManager::CountAction(const PlayerAction& action) {
    using enum PlayerActionKind;
    switch (action.kind) {
        case upgradeFactoryLevels: return UpgradeFactoryDetail(action.detail, action.amount);
        case mineDiamonds: return ExploitedDiamond(action.amount);
        case winSlotMachine: return WinSlotMachine();
        case spinTreasure:
            // Only a spin with a nonzero detail counts, as the mission is about free ones.
            if (action.detail) SpinFreeTreasure(action.amount);
            return;
        case answerGovernmentQuiz: return GovernmentQuestion();
        case upgradeFactoryTier: return UpgradeFactoryTier(action.detail, 1);
        case buyFactory: return BuyFactory(1);
        case buildBuilding: return BuildTowerMission(static_cast<BuildingType>(action.detail));
        case upgradeBuilding: return UpgradeConstruction(static_cast<BuildingType>(action.detail));
        case upgradeResHouse: return UpgradeConstruction(static_cast<ResourceHouseType>(action.detail));
        case buyResource: return BuyResource(static_cast<ResourceHouseType>(action.detail), action.amount);
        case upgradeSoldierLevels: return UpgradeSolider(action.amount);
        // Upgrading and evolving a tank feed the same mission, each with its own amount.
        case upgradeTankLevels:
        case evolveTank: return UpgradeHeavyTank(action.amount);
        case stealSource: return StealSource();
        // The zombie's level is part of the key, so a win counts only for a mission that names
        // that level.
        case winZombieBattle: return KillZombie(action.detail);
        case winRescue: return Rescue();
        case startHunt: return HuntZombie();
        case dateBeauty: return DateBeauty();
        case giftBeauty: return GiftBeauty(action.amount);
        // Other actions, such as the claims of missions and chapters, count for nothing here.
        default: return;
    }
}

void MissionDataManager::ActionOnChangeMainMissionValue(std::string_view missionType, int valueChange) {
    const auto& chapter = currentMainMissionChapter;
    // Without an open chapter, or with a type that the chapter does not ask for, the action is
    // dropped and not saved up for later chapters.
    const int order = chapter ? chapter->CheckHasMission(missionType) : -1;
    if (order < 0) return;

    int& counter = Instance->mainData.currentMainMissionValue[order];
    // The sum is made in 64 bits and then limited, so a counter at the largest int stays there
    // instead of overflowing.
    counter = SaturateToInt(std::int64_t{counter} + valueChange);
    OnMainMissionChangeValue(order);

    // `chapter` refers to the static optional itself, and a listener of the event above could have
    // emptied it, hence the second test. The flag stops further counts past the milestone from
    // announcing the mission again.
    if (!chapter || !chapter->IsDoneMission(order) || isMainMissionDoneFlag[order]) return;
    // Set before the listeners run, so that a count made by one of them cannot announce the same
    // mission twice.
    isMainMissionDoneFlag[order] = true;
    // Until this tutorial step is done only the message is held back; the event below is sent in
    // either case.
    if (TutorialDataManager::Instance->CheckTut(TutorialData::upgradeFactory))
        FlashMissionComplete(chapter->DesText(order), counter, chapter->MileStone(order));
    OnSingleMainMissionDone(order);
}

// Changes the record alone. The open chapter object stays on the finished chapter until
// GetMissionChapter runs, so call that afterwards, as the chapter claim does.
void MissionDataManager::DoneMainMission() {
    mainData.ResetMainMission();
    ++mainData.currentMainMissionChapter;
}

void MissionDataManager::GetMissionChapter() {
    currentMainMissionChapter = GetMainMissionChapterScript(mainData.currentMainMissionChapter);
    // Missions already done when the chapter is loaded get their flag without an announcement.
    // This must precede the event, whose listener may complete more missions and depends on
    // correct flags.
    for (int order = 0; order < MainMissionData::kMissionCount; ++order)
        isMainMissionDoneFlag[order] = currentMainMissionChapter && currentMainMissionChapter->IsDoneMission(order);
    OnMainMissionChapterReady(currentMainMissionChapter.has_value());
}

std::optional<MainMissionChapterBase> MissionDataManager::GetMainMissionChapterScript(int order) {
    // A chapter needs both a row in the pulled table and an id below kChapterCount. With 12 rows
    // and a count of 10, for example, ids 10 and 11 give no chapter.
    const bool hasRow = order >= 0 && order < std::ssize(PullSourceManager::commonData.mainMissionChapterStats);
    if (!hasRow || order >= MainMissionChapterBase::kChapterCount) return std::nullopt;
    return MainMissionChapterBase(order);
}

// Sends no event. Until a chapter is loaded again, counts are ignored and both reward lists come
// back empty.
void MissionDataManager::DropChapter() {
    currentMainMissionChapter.reset();
    isMainMissionDoneFlag = {};
}

CardList MissionDataManager::GetInforRewards(int missionOrder) {
    const MainMissionChapterStats* stats = CurrentStats();
    // missionOrder is not checked here and must be a valid place in the chapter.
    return stats ? CardPackage::GetTotalCardsInPackages(stats->elementStats[missionOrder].rewards) : CardList{};
}

CardList MissionDataManager::GetDoneChapterRewards() {
    const MainMissionChapterStats* stats = CurrentStats();
    return stats ? CardPackage::GetTotalCardsInPackages(stats->completeMissionRewards) : CardList{};
}

}  // namespace wk
