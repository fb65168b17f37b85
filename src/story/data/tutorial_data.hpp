// The saved names of the tutorials and story steps that the player has finished.
#pragma once

#include <string>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

// Pairs fixed step names with the list of those already finished. The constants are static, so the
// list is all that an instance holds. What gets stored is the text, not the constant's name:
// renaming a constant leaves old saves readable, while changing its text makes a finished step
// look undone to a comparison.
struct TutorialData {
    // One-time hints.
    static constexpr char cultureAndLanguage[] = "Language_Region";
    static constexpr char bonusSoldier[] = "Bonus_Soldier";
    static constexpr char introSlotMachine[] = "Intro_Slot_Machine";
    static constexpr char introMainBuilding[] = "Intro_Main_Building";
    static constexpr char introHouse[] = "Intro_House";
    static constexpr char introGarage[] = "Intro_Garage";
    static constexpr char introHospital[] = "Intro_Hospital";
    static constexpr char introTurbine[] = "Intro_Turbine";
    static constexpr char introBarrier[] = "Intro_Barrier";

    // The story, in order.
    static constexpr char buildMainBuilding[] = "Build_Main_Building";
    static constexpr char buildBarrack[] = "Build_Barrack";
    static constexpr char buildFirstFactory[] = "Build_First_Factory";
    static constexpr char upgradeFactory[] = "Upgrade_Factory";
    static constexpr char buildSecondFactory[] = "Build_Second_Factory";
    static constexpr char introHeroRescue[] = "Intro_Hero_Rescue";
    static constexpr char introBeauty[] = "Intro_Beauty";
    static constexpr char buildGiftStore[] = "Build_Gift_Store";
    static constexpr char changeHeroTeam[] = "Change_Hero_Team";
    static constexpr char firstBattle[] = "First_Battle";
    static constexpr char firstSteal[] = "First_Steal";
    static constexpr char upgradeStarHero[] = "Upgrade_Star_Hero";
    static constexpr char buildTechBuilding[] = "Build_Tech_Building";
    // The text does not follow the constant's name, so look for "Auto_Focus" in a save.
    static constexpr char introAutoCollect[] = "Auto_Focus";
    // Comparing strings is case-sensitive: "Ssr" here does not match the "SSR" of the constant's
    // name.
    static constexpr char introSSRTechCard[] = "Intro_Ssr_Tech_Card";
    static constexpr char rescueDialogue[] = "Rescue_Dialogue";
    static constexpr char buildBenefitBuilding[] = "Build_Benefit_Building";
    static constexpr char introGovernmentQues[] = "Intro_Gov_Ques";
    static constexpr char introPvP[] = "Intro_PvP";

    // A plain vector keeps the order but not uniqueness: a name added twice is held twice.
    std::vector<std::string> listDoneTut;  // in the order finished

    // An empty list means that no step is finished.
    void SetupDefault() { listDoneTut.clear(); }

    // Names the one instance field; the static constants are not listed.
    WK_FIELDS(TutorialData, listDoneTut)
};

}  // namespace wk
