/*
 * Keeps the player's balances, energy, experience and VIP standing, and announces changes through
 * events. Payments and most gains pass through SubtractCurrenciesUser and AddCurrenciesUser, whose
 * change event also starts or stops the energy timer. Experience and VIP points share a pattern: a
 * loop spends the gain level by level, and a closing event follows once the totals are settled.
 * OnCreate ties the refills, resets and daily rewards to the game's clock and life cycle.
 */
#include "city/assets/user_asset_manager.hpp"

#include "city/assets/asset_messages.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/data/level_limit.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/normal_card.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

constexpr int kEnergyPerLevel = 3;
constexpr int kPointsAtTopVip = 10'000'000;
constexpr std::string_view kVipBuffSource = "vip";

const VIPReward& VipRow(int vip) {
    return PullSourceManager::commonData.vipRewardStats.at(std::clamp(vip, 0, UserAssetManager::vipMax));
}

void PayForFullEnergy() {
    UserAssetManager& assets = *UserAssetManager::Instance;
    // It may have filled up while the offer was open.
    if (!assets.IsEnergyFull()) {
        if (!assets.SubtractCurrenciesUser({CurrencyType::diamond, UserAssetManager::buyEnergyByDiamond}, true, true))
            return;
        // Adding a whole bar to what is left is fine, as AddCurrenciesUser caps the sum at
        // energyMax.
        assets.AddCurrenciesUser({CurrencyType::energy, UserAssetManager::energyMax});
    }
    Dialog::Instance->OnClickCloseDialog();
}

}  // namespace

void UserAssetManager::OnCreate() {
    // The maximum is static, so a value from an earlier instance would otherwise carry over.
    energyMax = 0;
    OnResetGame();
    PullSourceManager::AfterUserDataReady.Add(this, [this] {
        UpdateExpRate();
        OnUserAssetDataReady();
    });
    GameController::OnResetLocalGame.Add(this, [this] { OnResetGame(); });
    BuffManager::OnAllBuffsReady.Add(this, [this] { UpdateVipBuff(); });
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitVipDailyReward(); });
    WorldClockManager::OnEndDay.Add(this, [this] { SetVipDailyRewardState(true); });
    GameController::OnBackToTheGame.Add(this, [this] {
        // The maximum comes first, because InitEnergy fills up to it.
        UpdateEnergyMax();
        InitEnergy();
    });
    OnChangeCurrencies.Add(this, [this](CurrencyType type) { ActionOnChangeCurrency(type); });
}

void UserAssetManager::OnResetGame() {
    totalExpAtLevel.Reset();
    expRate = 0;
    StopIncreaseEnergy();
}

// Money

bool UserAssetManager::SubtractCurrenciesUser(Currency currency, bool isShowNotEnough, bool isPlaySound) {
    return SubtractCurrenciesUser(std::span(&currency, 1), isShowNotEnough, isPlaySound);
}

bool UserAssetManager::SubtractCurrenciesUser(std::span<const Currency> currencies, bool isShowNotEnough,
                                              bool isPlaySound) {
    // All prices are checked before any is taken, so a payment goes through whole or not at all.
    // An empty list counts as paid.
    for (const Currency& price : currencies) {
        if (CanPay(price)) continue;
        if (isShowNotEnough) NoticeText::Instance->ShowNotEnough(price.type);
        if (isPlaySound) MusicGlobal::Instance->PlayCannotBuySound();
        return false;
    }
    if (isPlaySound) MusicGlobal::Instance->PlayBuySound();
    // A copy, since listeners work their prices out anew as the balances change.
    for (const Currency& price : std::vector(currencies.begin(), currencies.end())) {
        // A price of zero passes the check but raises no events and is not reported as spending.
        if (price.amount == Number()) continue;
        Purse(price.type).SubtractSelf(price.amount);
        OnChangeCurrencies(price.type);
        OnLostCurrency(price);
        GAManager::SpendCurrency(price);
    }
    return true;
}

void UserAssetManager::AddCurrenciesUser(Currency currency) {
    const bool isEnergy = currency.type == CurrencyType::energy;
    if (isEnergy && IsEnergyFull()) return;
    Purse(currency.type).AddNumberSelf(currency.amount);
    // What goes beyond the bar is lost: with a maximum of 60, adding 10 to 58 leaves 60.
    if (isEnergy && IsEnergyFull()) Purse(currency.type) = energyMax;
    if (currency.type == CurrencyType::diamond || currency.type == CurrencyType::potion)
        GAManager::EarnCurrency(currency);
    OnChangeCurrencies(currency.type);
}

// Gold scales with the mine's coefficient, so the same coeff is worth more as the mine grows. For
// other currencies coeff is itself the amount, and a negative one gives 0.
Number UserAssetManager::GetCurrenciesByCoeff(CurrencyType currencyType, float coeff) {
    if (currencyType == CurrencyType::gold)
        return Number(GoldFactoryDataManager::Instance->GoldMineCoeff()).Multiply(coeff);
    return std::max(ToInt(coeff), 0);
}

// Energy

bool UserAssetManager::CheckEnergy(const Number& amount) {
    if (Instance->SubtractCurrenciesUser({CurrencyType::energy, amount}, false, false)) return true;
    BuyFullEnergy();
    return false;
}

void UserAssetManager::BuyFullEnergy() {
    Dialog::Instance->OpenNormalSmallDialog([] {
        NormalSmallDialog& offer = *Dialog::NormalSmallDialogI;
        SetupNotEnoughEnergy(offer, buyEnergyByDiamond);
        offer.btn[NormalSmallDialog::kPrice]->onClick.Set(&offer, PayForFullEnergy);
    });
}

void UserAssetManager::UpdateEnergyMax() { energyMax = data.level * kEnergyPerLevel + energyMaxBase; }

void UserAssetManager::ActionOnChangeCurrency(CurrencyType type) {
    if (type != CurrencyType::energy) return;
    // A change while the timer is running leaves it alone, so spending energy does not restart the
    // current second.
    if (IsEnergyFull())
        StopIncreaseEnergy();
    else if (!isIncreasingEnergy)
        IncreaseEnergy();
}

void UserAssetManager::IncreaseEnergy() {
    // Stopping first keeps it to one timer, however often this is called.
    StopIncreaseEnergy();
    if (IsEnergyFull()) return;
    isIncreasingEnergy = true;
    energyCorou = Start(IncreaseEnergyIE());
}

void UserAssetManager::StopIncreaseEnergy() {
    energyCorou.Stop();
    isIncreasingEnergy = false;
}

Task UserAssetManager::IncreaseEnergyIE() {
    // Ticks are measured from the planned end of the last one, not from when the task woke, so
    // small delays do not add up.
    for (double tickEnd = Time::Real(); !IsEnergyFull();) {
        while (data.energyTime > 0) {
            OnEnergyTimeChange(--data.energyTime);
            // The buff is a percentage of speed and is read anew for each tick: a total of 100
            // makes a tick last half a second.
            tickEnd += static_cast<double>(1 / (1 + BuffManager::IncreaseRegenEnergy.GetBuffTotal() / 100));
            co_await UntilRealTime(tickEnd);
        }
        // Reset before the point is added, since the change event may reach StopIncreaseEnergy and
        // stop this very task.
        data.energyTime = energyTimeCd;
        AddCurrenciesUser({CurrencyType::energy, 1});
    }
    isIncreasingEnergy = false;
}

void UserAssetManager::InitEnergy() {
    // Turns the time away into points. With a cooldown of 300, 100 seconds left on the timer and
    // 800 away, points fall due after 100, 400 and 700 seconds, and the last 100 bring the timer
    // down to 200. Once the bar is full, the remaining time is dropped.
    for (int seconds = WorldClockManager::offlineSecond; !IsEnergyFull();) {
        if (seconds < data.energyTime) {
            data.energyTime -= seconds;
            break;
        }
        // Added straight to the purse, so no change event is raised for each point;
        // AfterInitEnergyDone announces the result once.
        Purse(CurrencyType::energy).AddNumberSelf(1);
        seconds -= std::exchange(data.energyTime, energyTimeCd);
    }
    IncreaseEnergy();
    AfterInitEnergyDone();
}

// Experience

Number UserAssetManager::ExpAtCurrentLevel() const {
    // Levels are stored from 0, so level 4 asks for 5 * 5 * baseExp. The product is worked out in
    // 64 bits and then capped, so a high level cannot overflow.
    const std::int64_t shownLevel = data.level + 1;
    return SaturateToInt(shownLevel * shownLevel * baseExp);
}

void UserAssetManager::UpdateExpRate() const {
    totalExpAtLevel = ExpAtCurrentLevel();
    expRate = data.currentExp.PercentOf(totalExpAtLevel) / 100;
}

void UserAssetManager::AddExp(Number amount) {
    if (NoticeText::Instance) NoticeText::Instance->ShowGetExp(amount);  // the economy also runs without a screen
    PlaySound("item_fly");
    // Levels are settled before the rate, and the rate before the event, so listeners see the
    // final figures.
    const int levelsGained = UpLevel(std::move(amount));
    UpdateExpRate();
    OnExpChange(levelsGained);
}

int UserAssetManager::UpLevel(Number amount) {
    // With a baseExp of 100, level 1 asks for 400. Holding 300 and gaining 250, the player uses
    // 100 to reach level 2 and starts it with 150 of the 900 needed there. A gain that exactly
    // meets the need also raises the level.
    for (int levelsGained = 0;; ++levelsGained) {
        totalExpAtLevel = ExpAtCurrentLevel();
        const Number need = totalExpAtLevel.Subtract(data.currentExp);
        // The last level takes whatever is left, so no sum of experience can run the loop for long.
        if (amount < need || data.level >= kLevelLimit) {
            data.currentExp.AddNumberSelf(amount);
            return levelsGained;
        }
        ++data.level;
        // A higher maximum can turn a full bar into one with room, so the timer is started again
        // after it.
        UpdateEnergyMax();
        IncreaseEnergy();
        OnUserUpLevel();
        GAManager::LevelUp(data.level);
        amount.SubtractSelf(need);
        data.currentExp.Reset();
    }
}

// VIP

int UserAssetManager::VipPointToUpVip() {
    const int vip = Instance->data.vip;
    // This is the whole cost of the next level, not what is still missing. The top level has no
    // next row and uses a fixed figure.
    return vip < vipMax ? VipRow(vip + 1).points : kPointsAtTopVip;
}

void UserAssetManager::ShowAndAddVipPoint(std::string_view itemId) {
    const std::vector<VipPointStats>& rows = PullSourceManager::commonData.vipPointStats;
    const auto row = std::ranges::find(rows, itemId, &VipPointStats::itemId);
    // An item that is not in the table, or is worth no points, shows nothing.
    if (row == rows.end() || row->point <= 0) return;
    const CardList cards{
        std::make_shared<NormalCard>(LevelCard::COMMON, ToFloat(row->point), CardNormalType::vipPoint)};
    const auto offer = [this] {
        const RewardViewDialog& dialog = *Dialog::RewardViewDialogI;
        dialog.normalBtn->SetActive(true);
        dialog.normalBtn->onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
    };
    // However the view is closed, the points come with it.
    const int points = row->point;
    Dialog::Instance->OpenRewardViewDialog(cards, {{{"reward", "topic vip"}, {"reward", "description vip"}}},
                                           WhileAlive(this, offer),
                                           WhileAlive(this, [this, points] { AddVipPoint(points); }));
}

void UserAssetManager::AddVipPoint(int addedPoint) {
    PlaySound("item_fly");
    UpVip(addedPoint);
    OnVipPointChange();
}

void UserAssetManager::UpVip(int addedPoint) {
    // Worked out on each call, since both the level and the points change in the loop. If 40 of
    // 100 points are held, a gain of 200 uses 60 for the level and carries 140 over to the next.
    const auto need = [this] { return VipPointToUpVip() - data.currentVipPoint; };
    while (data.vip < vipMax && addedPoint >= need()) {
        // Must come before the level is raised, or the next level's cost would be taken instead.
        addedPoint -= need();
        ++data.vip;
        data.isGetVipReward = false;
        UpdateVipBuff();
        OnVipUpLevel();
        data.currentVipPoint = 0;
    }
    // Below the top level the remainder is already less than the need; at the top this stops the
    // points at the fixed figure.
    data.currentVipPoint += std::min(addedPoint, need());
}

void UserAssetManager::UpdateVipBuff() const {
    for (const BuffStats& stats : VipRow(data.vip).buffsStats)
        if (Buff* buff = BuffManager::GetBuff(stats.id)) buff->SetBuffValue(kVipBuffSource, stats.buffValue);
}

// The counter moves to the next reward, and the flag is set once it has passed the current level.
// At VIP 3, going from 2 to 3 leaves one reward to take; going to 4 leaves none.
void UserAssetManager::UpdateDataAfterGetVipReward() { data.isGetVipReward = ++data.currentVipReward > data.vip; }

void UserAssetManager::SetVipDailyRewardState(bool hasReward) { data.isGetVipDailyReward = !hasReward; }

void UserAssetManager::InitVipDailyReward() {
    // A reward not yet taken stays open, and one already taken opens again if at least a day has
    // gone by offline.
    SetVipDailyRewardState(!data.isGetVipDailyReward || WorldClockManager::offlineDay > 0);
}

}  // namespace wk
