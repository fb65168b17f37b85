// The saved tech cards, stored and running, and the research machine's turns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/data/tech_card.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

struct TechCardStore {
    bool isSeen = false;
    std::shared_ptr<TechCard> techData;

    WK_FIELDS(TechCardStore, isSeen, techData)
};

// The cards are shared with the engines that run them and the views that show them.
struct TechsData {
    std::vector<std::shared_ptr<TechCardStore>> listCardBuffStore;
    std::vector<std::shared_ptr<TechCard>> listCurrentTech;
    int cooldownSpinMachineTime = 0;  // seconds to the next free turn
    int freeTurnsToSpin = 0;
    int numberSpinSlotMachine = 0;
    std::array<int, 2> cdPackageVR = {};  // seconds until each video pack is offered again

    void SetupDefault() { *this = {.cooldownSpinMachineTime = 900, .freeTurnsToSpin = 30}; }

    WK_FIELDS(TechsData, listCardBuffStore, listCurrentTech, cooldownSpinMachineTime, freeTurnsToSpin,
              numberSpinSlotMachine, cdPackageVR)
    bool AfterRead();
};

}  // namespace wk
