/*
 * Holds the rules that differ between kinds of daily task: the target, the text, the picture and
 * the way to the place where the task is done. The functions keep no state of their own; the
 * caller passes in the kind, level, target and zombie level. Some targets and guides also look at
 * the player's gold factories, so the same arguments can give another result later. Purchases are
 * treated as one group, found by their position in the enum.
 */
#include "missions/daily/daily_task.hpp"

#include <fmt/format.h>

#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/table_name.hpp"
#include "missions/chapters/main_mission_content.hpp"

namespace wk::daily_task {
namespace {

using enum DailyMissionName;
using Content = MainMissionContent;

// Indexed by the number of the kind, so the entries must follow the order of DailyMissionName. A
// new kind needs its picture at the same position: a missing entry still compiles and leaves an
// empty name at the end.
constexpr std::array<std::string_view, kEnumCount<DailyMissionName>> kPictures{"Mine/factory1",
                                                                               "Overlay/research",
                                                                               "Overlay/research",
                                                                               "Card/XGold_green",
                                                                               "Card/UpgradeCost_green",
                                                                               "Card/WorkingSpeed_green",
                                                                               "Card/CollectDiamond_green",
                                                                               "Card/XDiamond_green",
                                                                               "Card/large_gold",
                                                                               "Card/large_diamond",
                                                                               "Card/large_diamond",
                                                                               "Card/large_technology_box",
                                                                               "Overlay/slots",
                                                                               "Resource/food_heap",
                                                                               "Resource/electric_heap",
                                                                               "Resource/oil_heap",
                                                                               "Resource/blood_heap",
                                                                               "Resource/iron_heap",
                                                                               "Overlay/army",
                                                                               "Overlay/world",
                                                                               "Overlay/hunt",
                                                                               "Overlay/companions",
                                                                               "Overlay/rescue",
                                                                               "Overlay/quiz",
                                                                               "Overlay/radar"};

// Relies on the purchase kinds standing side by side from buyFood to buyIron; a kind put between
// them would be taken for a purchase.
bool IsPurchase(DailyMissionName mission) { return mission >= buyFood && mission <= buyIron; }
// Valid for purchases only. The offset from buyFood is the house number, so buyFood gives 0 and
// the houses must keep the same order as the purchase kinds.
ResourceHouseType HouseOf(DailyMissionName purchase) {
    return static_cast<ResourceHouseType>(Index(purchase) - Index(buyFood));
}

void OpenLastFactory() {
    const int slot = GoldFactoryDataManager::Instance->NumberFactory() - 1;
    // Without a factory the slot is -1, and without a mine control there is nothing to ask for the
    // factory; the guide then does nothing.
    if (slot < 0 || !GoldMineControl::Instance) return;
    GoldMineUpgradeDisplay::Instance->OpenGoldFactoryUpgrade(GoldMineControl::Instance->GetFactory(slot), true);
}

}  // namespace

int GetMilestone(DailyMissionName mission, int level) {
    // Levels 0, 1 and 2 become steps 1, 2 and 3, so a purchase task asks for 1000, 2000 or 3000
    // and an upgrade task for 10, 20 or 30.
    const int step = level + 1;
    if (IsPurchase(mission)) return 1000 * step;
    switch (mission) {
        case upgradeLevel:
        case upgradeSoldier: return 10 * step;
        case spinFree:
        case spinByDiamond: return 2 * step;
        // Grows with the mine: at level 1 with four factories it is 2 * 2 * 4 = 16. A factory
        // bought during the task changes the result, which is why a finished task has its stored
        // value raised.
        case farmDiamond: return 2 * step * GoldFactoryDataManager::Instance->NumberFactory();
        // This target and the single win, hunt or date below stay the same at every level.
        case earnFreeSpin: return 3;
        case killZombie:
        case huntZombie:
        case dateBeauty: return 1;
        default: return step;
    }
}

TextData Describe(DailyMissionName mission, int target, int zombieLevel) {
    // All purchases share the text numbered after buyFood; the name of the house, added as a
    // second word below, tells them apart.
    TextData words{"mission", fmt::format("mission description {}", Index(IsPurchase(mission) ? buyFood : mission))};
    // A zombie task names its level in place of the target, which is 1 at any difficulty. Levels
    // count from 0 in code and from 1 on screen, so 9 is shown as 10.
    words.listSt.push_back(std::to_string(mission == killZombie ? zombieLevel + 1 : target));
    if (IsPurchase(mission)) words.listSt.push_back(TableName(resourceHouseNames[Index(HouseOf(mission))]));
    return words;
}

Sprite Picture(DailyMissionName mission) { return LoadSource::LoadSprite(kPictures[Index(mission)]); }

// Must agree with DoGuideMission, where farmDiamond is the one kind that leads nowhere.
bool HasGuide(DailyMissionName mission) { return mission != farmDiamond; }

// Leads the player to the place where the task is done. The switch has a case for each kind and no
// default, so a new kind needs its own line here or its guide does nothing.
void DoGuideMission(DailyMissionName mission, int zombieLevel) {
    switch (mission) {
        case upgradeLevel: return OpenLastFactory();
        case spinFree: return Content::SpinFreeTechGuide();
        case spinByDiamond: return Content::SpinByDiamondTechGuide();
        case cardMultipleGold:
        case cardDecreaseUpgradeMoney:
        case cardDecreaseFactoryTime:
        case cardIncreaseDiamondPercentage:
        case cardIncreaseDiamondValue:
        case cardGold:
        case cardDiamond: return Content::SpinTechGuide();
        case farmDiamond: return;
        case earnFreeSpin: return Content::EarnFreeTurnGuide();
        case winSlotMachine: return Content::WinSlotMachineGuide();
        case buyFood:
        case buyElectric:
        case buyOil:
        case buyBlood:
        case buyIron: return Content::BuyResourceGuide(HouseOf(mission));
        case upgradeSoldier: return Content::UpgradeSoldierGuide();
        // Passed on counted from 0, without the 1 that Describe adds for the screen.
        case killZombie: return Content::KillZombiesGuide(zombieLevel);
        case huntZombie: return Content::ZombieHuntGuide();
        case dateBeauty: return Content::DateBeautyGuide();
        case rescue: return Content::RescueGuide();
        case governmentQues: return Content::GovQuestionGuide();
        case stealSource: return Content::StealSourceGuide();
    }
}

}  // namespace wk::daily_task
