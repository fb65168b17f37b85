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

// A prize that the lucky treasure drew and holds until the player takes one. Kinds 0 to 4 are tech cards of that kind,
// then a gold card (5) and a diamond card (6). Plain numbers, so that a damaged one costs only itself.
struct TreasurePrizeData {
    static constexpr int kKinds = kEnumCount<CardTechType> + 2;

    int kind = 0;
    int level = 0;
    float value = 0;
    int time = 0;  // a tech card's running time, in seconds

    bool IsCard() const;
    bool operator==(const TreasurePrizeData&) const = default;

    WK_FIELDS(TreasurePrizeData, kind, level, value, time)
};

// The cards are shared with the engines that run them and the views that show them.
struct TechsData {
    std::vector<std::shared_ptr<TechCardStore>> listCardBuffStore;
    std::vector<std::shared_ptr<TechCard>> listCurrentTech;
    int cooldownSpinMachineTime = 0;  // seconds to the next free turn
    int freeTurnsToSpin = 0;
    int numberSpinSlotMachine = 0;
    std::array<int, 2> cdPackageVR = {};                 // seconds until each video pack is offered again
    std::vector<TreasurePrizeData> luckyTreasurePrizes;  // by spinner; empty between spins

    void SetupDefault() { *this = {.cooldownSpinMachineTime = 900, .freeTurnsToSpin = 30}; }

    WK_FIELDS(TechsData, listCardBuffStore, listCurrentTech, cooldownSpinMachineTime, freeTurnsToSpin,
              numberSpinSlotMachine, cdPackageVR, luckyTreasurePrizes)
    bool AfterRead();
};

}  // namespace wk
