// The saved companions, the counters that earn new ones, the gift stock and the date turns.
#pragma once

#include <memory>
#include <vector>

#include "companions/data/beauty_gift_card.hpp"
#include "engine/serial/describe.hpp"
#include "foundation/number/number.hpp"

namespace wk {

struct BeautyData {
    int id = 0;
    int skinId = 0;
    int level = 0;           // counted from 0
    Number currentExp = {};  // intimacy gathered within this level
    int tier = 0;            // extra copies obtained

    // The value of her buff, which grows with each level and tier.
    float GetAttribute() const;
    void SetBuff() const;

    WK_FIELDS(BeautyData, id, skinId, level, currentExp, tier)
};

struct BeautyGiftData {
    CardBeautyGiftType id = CardBeautyGiftType::redHeart;
    Number amount;

    WK_FIELDS(BeautyGiftData, id, amount)
};

// Counters that never fall below 0. A counter's order is its place among the fields.
class GetBeautyProcess {
public:
    enum Order {
        kTechSpined,
        kKillZombieBattle,
        kBoughtHouseResources,
        kBoughtWallResources,
        kBoughtHospitalResources,
        kBoughtTurbineResources,
        kBoughtGarageResources,
        kWinningSlotMachine,
        kGoldFactoryUpgrade,
        kRecruitTank,
        kSniperPvPHeadShot,
        kTankEvolve,
        kSoldierUpgrade,
        kCompletedDailyMission
    };
    static constexpr int kCounterCount = 14;

    static bool IsCounter(int order) { return order >= 0 && order < kCounterCount; }
    // An unknown order reads as 0 and changes nothing.
    int GetProcessValue(int order) const;
    void ChangeProcessValue(int order, int deltaValue);

    WK_FIELDS(GetBeautyProcess, techSpined, killZombieBattle, boughtHouseResources, boughtWallResources,
              boughtHospitalResources, boughtTurbineResources, boughtGarageResources, winningSlotMachine,
              goldFactoryUpgrade, recruitTank, sniperPvPHeadShot, tankEvolve, soldierUpgrade, completedDailyMission)
    bool AfterRead();

private:
    int techSpined = 0;
    int killZombieBattle = 0;
    int boughtHouseResources = 0;
    int boughtWallResources = 0;
    int boughtHospitalResources = 0;
    int boughtTurbineResources = 0;
    int boughtGarageResources = 0;
    int winningSlotMachine = 0;
    int goldFactoryUpgrade = 0;
    int recruitTank = 0;
    int sniperPvPHeadShot = 0;
    int tankEvolve = 0;
    int soldierUpgrade = 0;
    int completedDailyMission = 0;
};

struct BeautiesData {
    std::vector<std::shared_ptr<BeautyData>> listBeauties;  // in the order obtained
    GetBeautyProcess process;
    std::vector<BeautyGiftData> listBeautyGifts;
    int randomDate = 0;      // date turns available
    int randomDateTime = 0;  // seconds to the next one

    void SetupDefault() { *this = {.randomDate = 10}; }
    // Null when she is not owned.
    std::shared_ptr<BeautyData> GetBeauty(int id) const;
    Number GetItemAmount(CardBeautyGiftType giftType) const;

    WK_FIELDS(BeautiesData, listBeauties, process, listBeautyGifts, randomDate, randomDateTime)
};

}  // namespace wk
