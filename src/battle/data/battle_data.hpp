// The saved army: soldier levels, heavy tanks, line-ups, steal turns and radar signals.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

WK_ENUM(SignalType, Battle, Pvp, Rescue)

// An owned tank's index in the saved list, by which the line-up and the battle know it. Only a fusion changes it.
enum class TankOrder : int {};
// Its index in the list that the panels show, strongest first. Every sort changes it.
enum class TankPosition : int {};

struct HeavyTankData {
    int id = 0;
    int level = 0;  // counted from 0
    int tier = 0;
    bool isNew = false;                            // not yet looked at in the barrack
    std::array<Number, 3> totalUpgradeMoney = {};  // gold, potions and diamonds spent; refunded on a reset or fusion

    WK_FIELDS(HeavyTankData, id, level, tier, isNew, totalUpgradeMoney)
};

struct BattleData {
    struct SignalData {
        bool isDone = false;  // won; its reward waits on the radar
        SignalType type = SignalType::Battle;
        int diffLevel = 0;   // rarity, 0 to 2
        int orderOnMap = 0;  // the world-map object it points at

        WK_FIELDS(SignalData, isDone, type, diffLevel, orderOnMap)
    };

    static constexpr int kLocked = -1;
    static constexpr int kEmptySlot = -1;

    int slotHeavyTanks = 0;
    std::array<int, 9> listUpgradedSolidersLevel = {};               // by soldier id, or kLocked
    std::vector<std::shared_ptr<HeavyTankData>> listHeavyTanksData;  // a tank's index here is its order
    std::array<int, 12> listOrderSolidersInBattle = {};              // a soldier id, or kEmptySlot
    std::vector<int> listOrderHeavyTanksInBattle;
    int currentBonusSoldier = 0;
    int currentStackSoldier = 0;
    int tankRecruited = 0;
    float luckyPoint = 0;
    int currentSteal = 0;
    int currentStealCd = 0;
    int totalPassedRescue = 0;
    int attackableZombie = 0;  // the highest round that may be attacked
    int radarLevel = 0;
    int radarProcess = 0;  // signals done at this radar level
    int currentSignalTurn = 0;
    int currentSignalCd = 0;
    std::vector<std::shared_ptr<SignalData>> signalDatas;

    void SetupDefault();

    WK_FIELDS(BattleData, slotHeavyTanks, listUpgradedSolidersLevel, listHeavyTanksData, listOrderSolidersInBattle,
              listOrderHeavyTanksInBattle, currentBonusSoldier, currentStackSoldier, tankRecruited, luckyPoint,
              currentSteal, currentStealCd, totalPassedRescue, attackableZombie, radarLevel, radarProcess,
              currentSignalTurn, currentSignalCd, signalDatas)
};

}  // namespace wk
