// The player's balances, energy, level and VIP standing. Whatever costs or pays anything goes through here.
#pragma once

#include <span>

#include "city/data/user_asset_data.hpp"
#include "engine/core/component.hpp"

namespace wk {

class UserAssetManager : public Singleton<UserAssetManager> {
public:
    static constexpr int energyTimeCd = 180;  // ticks for one point of energy
    static constexpr int energyMaxBase = 100;
    static constexpr int baseExp = 150;
    static constexpr int changeNameDiamond = 1000;
    static constexpr int vipMax = 11;
    static inline const Number buyEnergyByDiamond = 20;

    static inline Event<CurrencyType> OnChangeCurrencies;
    static inline Event<const Currency&> OnLostCurrency;
    static inline Event<> AfterInitEnergyDone;    // an absence has been credited, which raises no other event
    static inline Event<int> OnEnergyTimeChange;  // ticks left to the next point
    static inline Event<int> OnExpChange;         // levels gained, maybe none
    static inline Event<> OnUserUpLevel;          // once for each level
    static inline Event<> OnVipPointChange;
    static inline Event<> OnVipUpLevel;  // once for each level
    static inline Event<> OnUserAssetDataReady;

    static inline int energyMax = 0;       // known once the clock is
    static inline Number totalExpAtLevel;  // to complete the current level
    static inline float expRate = 0;       // how much of that is gathered, from 0 to 1

    UserAssetData data;

    // Money

    std::span<const Number> Currencies() const { return data.listCurrency; }
    const Number& Balance(CurrencyType type) const { return data.listCurrency[static_cast<std::size_t>(type)]; }
    bool CanPay(const Currency& price) const { return Balance(price.type) >= price.amount; }
    // All or nothing.
    bool SubtractCurrenciesUser(Currency currency, bool isShowNotEnough, bool isPlaySound);
    bool SubtractCurrenciesUser(std::span<const Currency> currencies, bool isShowNotEnough, bool isPlaySound);
    // Energy stops at its ceiling.
    void AddCurrenciesUser(Currency currency);
    // What a reward is worth now: gold grows with the player's mines.
    static Number GetCurrenciesByCoeff(CurrencyType currencyType, float coeff);

    // Energy

    // Takes it silently, or else offers the refill.
    static bool CheckEnergy(const Number& amount);
    static void BuyFullEnergy();
    bool IsEnergyFull() const { return Balance(CurrencyType::energy) >= Number(energyMax); }
    bool IsIncreasingEnergy() const { return isIncreasingEnergy; }
    void IncreaseEnergy();
    void StopIncreaseEnergy();
    // Credits the absence that the clock has measured.
    void InitEnergy();

    // Experience and VIP

    void AddExp(Number amount);
    Number ExpAtCurrentLevel() const;
    void AddVipPoint(int addedPoint);
    // Shows the points that the table gives a granted item, and credits them as the view closes; an item without a
    // row brings none and shows nothing.
    void ShowAndAddVipPoint(std::string_view itemId);
    // To pass the current VIP level.
    static int VipPointToUpVip();
    void SetVipDailyRewardState(bool hasReward);
    void UpdateDataAfterGetVipReward();
    void UpdateVipBuff() const;

private:
    void OnCreate() override;
    void OnResetGame();

    Number& Purse(CurrencyType type) { return data.listCurrency[static_cast<std::size_t>(type)]; }
    void ActionOnChangeCurrency(CurrencyType type);
    void UpdateEnergyMax();
    Task IncreaseEnergyIE();
    void UpdateExpRate() const;
    int UpLevel(Number amount);
    void UpVip(int addedPoint);
    void InitVipDailyReward();

    TaskHandle energyCorou;
    bool isIncreasingEnergy = false;
};

}  // namespace wk
