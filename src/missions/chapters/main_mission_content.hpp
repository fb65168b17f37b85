// The kinds of main mission. A mission's key is one of these, followed by a number where it ends in a dash.
#pragma once

#include <string_view>

#include "city/data/construction_type.hpp"
#include "foundation/text/text_data.hpp"

namespace wk {

class MainMissionContent {
public:
    static constexpr std::string_view buildBuilding = "buildBuilding-";  // a BuildingType
    static constexpr std::string_view buildFactory = "buildFactory";
    // A factory property, or kFirstTierIndex plus the tier that a factory leaves.
    static constexpr std::string_view upgradeFactoryIndex = "upgradeFactoryIndex-";
    static constexpr std::string_view exploitDiamond = "exploitDiamond";
    static constexpr std::string_view winSlotMachine = "winSlotMachine";
    static constexpr std::string_view buyResource = "buyResource-";          // a ResourceHouseType
    static constexpr std::string_view upgradeBuilding = "upgradeBuilding-";  // a BuildingType
    static constexpr std::string_view upgradeResHouse = "upgradeResHouse-";  // a ResourceHouseType
    static constexpr std::string_view upgradeSolidersInBarrack = "upgradeSoliders";
    static constexpr std::string_view upgradeHeavyTankInBarrack = "upgradeHeavyTank";
    static constexpr std::string_view spinFree = "spinFree";
    static constexpr std::string_view govQuestion = "govQuestion";
    static constexpr std::string_view killZombie = "killZombie-";  // a zombie level, counted from 0
    static constexpr std::string_view zombieHunt = "zombieHunt";
    static constexpr std::string_view dateBeauty = "dateBeauty";
    static constexpr std::string_view giftBeauty = "giftBeauty";
    static constexpr std::string_view rescue = "rescue";
    static constexpr std::string_view stealSource = "stealSource";

    static constexpr int kFirstTierIndex = 10;

    struct Key {
        std::string_view kind;  // with its dash
        int number = 0;
    };

    static Key Split(std::string_view key);
    static TextData Describe(std::string_view key, int target);
    // Leads the player to where a mission with this key is done.
    static void GoTo(std::string_view key);

    // The go-tos that the daily and weekly missions share. All are for the city; one without its target does nothing.

    static void UpgradeAnyIndexGuide();
    static void UpgradeAnyTierGuide();
    static void UpgradeAnyConstructionGuide();
    static void BuyResourceGuide(ResourceHouseType resourceHouse);
    static void WinSlotMachineGuide();
    static void UpgradeSoldierGuide();
    static void UpgradeHeroGuide();
    static void CollectHeroGuide();
    static void SpinFreeTechGuide();
    static void SpinByDiamondTechGuide();
    static void SpinTechGuide();
    static void EarnFreeTurnGuide();
    static void GovQuestionGuide();
    static void KillZombiesGuide(int level);
    static void ZombieHuntGuide();
    static void RescueGuide();
    static void StealSourceGuide();
    static void DateBeautyGuide();
    static void GiftBeautyGuide1();
    static void GiftBeautyGuide2();
};

}  // namespace wk
