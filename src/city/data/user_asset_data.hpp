// The player's saved balances, level, VIP standing and account details.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/serial/describe.hpp"
#include "foundation/number/currency.hpp"
#include "foundation/time/date.hpp"

namespace wk {

struct GiftCodeData {
    std::string code;
    Date exchangeTime;

    WK_FIELDS(GiftCodeData, code, exchangeTime)
};

struct UserAssetData {
    std::array<Number, kEnumCount<CurrencyType>> listCurrency = {};
    int energyTime = 0;           // seconds to the next energy point
    int level = 0;                // counted from 0; screens show one more
    Number currentExp;            // gathered within this level
    std::string lastVer;          // the app version whose news were last seen
    int changeUserNameTimes = 0;  // free renames left
    int avaId = 0;
    bool isNoAds = false;  // video offers are paid with diamonds instead
    int assistantBeautyId = 0;
    bool unavailableAccount = false;  // a guest gave this account up
    int vip = 0;
    int currentVipPoint = 0;  // gathered within this VIP level
    bool isGetVipDailyReward = false;
    int currentVipReward = 0;     // the VIP level whose one-time reward is next
    bool isGetVipReward = false;  // no such reward is waiting
    std::vector<GiftCodeData> listExchangedGiftCode;

    void SetupDefault() {
        *this = {.listCurrency = {10000, 0, 100, 100},
                 .energyTime = 180,
                 .lastVer = "unknow",
                 .changeUserNameTimes = 1,
                 .isNoAds = true,
                 .assistantBeautyId = 31};
    }

    WK_FIELDS(UserAssetData, listCurrency, energyTime, level, currentExp, lastVer, changeUserNameTimes, avaId, isNoAds,
              assistantBeautyId, unavailableAccount, vip, currentVipPoint, isGetVipDailyReward, currentVipReward,
              isGetVipReward, listExchangedGiftCode)
    // Brings every count within what the game can work with and show.
    bool AfterRead();
};

}  // namespace wk
