#include "city/offline/normal_reward_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/offline/offline_dialog.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/rewards/reward_obj.hpp"

namespace wk {
namespace {

constexpr int kShortestAbsence = 60;  // only a longer one pays
constexpr int kLongestAbsence = 86400;
constexpr float kSecondsPerCoeff = 100;  // divided by: times 0.01f, 305 gold would round down to 304
constexpr float kVideoFactor = 10;
constexpr int kFlyingCoins = 15;
constexpr int kEventsChapter = 5;  // the events dialog greets a player past it

void OpenEventsDialog() {
    if (OnlEventsManager::Instance->NumberEventActive() > 0 &&
        MissionDataManager::Instance->mainData.currentMainMissionChapter > kEventsChapter)
        Dialog::Instance->OpenEventsDialog();
}

}  // namespace

void NormalRewardControl::OnCreate() {
    // Kept, because a trip to the background before the city opens measures a new, short absence.
    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] {
        secondsAway = WorldClockManager::offlineSecond;
        isFirstEntry = true;
    });
}

Number NormalRewardControl::GetOffRewardValues(float second) {
    return UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, second).Divide(kSecondsPerCoeff);
}

void NormalRewardControl::ShowOfflineReward() {
    if (AdManager::isRewardedVideoRunning) return;
    // Once a sign-in, after the earnings of the absence if there are any.
    const Action greet = std::exchange(isFirstEntry, false) && greetsWithEvents ? Action{OpenEventsDialog} : Action{};
    const int seconds = std::min(std::exchange(secondsAway, 0), kLongestAbsence);
    offlineReward = seconds > kShortestAbsence ? GetOffRewardValues(ToFloat(seconds)) : Number();
    if (offlineReward == Number()) return Call(greet);
    isUnpaid = true;
    Dialog::Instance->OpenOffRewardDialog([this, seconds] { SetupOffRewardDialog(seconds); },
                                          [this, greet] {
                                              Pay(offlineReward);
                                              Call(greet);
                                          });
}

void NormalRewardControl::SetupOffRewardDialog(int seconds) {
    OfflineDialog& dialog = *Dialog::OfflineDialogI;
    dialog.reward->SetCurrency(Currency{CurrencyType::gold, offlineReward});
    dialog.x10Reward->SetCurrency(Currency{CurrencyType::gold, offlineReward.Multiply(kVideoFactor)});
    dialog.timeText->SetText("offline", "time away", {Master::ConvertSecondWithPara(seconds)});
    dialog.collectBtn->onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
    dialog.collectX10Btn->onClick.Set(this, [this] { OnClickCollectX10(); });
}

void NormalRewardControl::OnClickCollectX10() {
    AdManager::ShowRewardAd([this] {
        Pay(offlineReward.Multiply(kVideoFactor));
        if (Dialog::CheckOpeningDialog(*Dialog::OfflineDialogI)) Dialog::Instance->OnClickCloseDialog();
    });
}

// Whichever comes first, the video or the closing of the dialog, pays.
void NormalRewardControl::Pay(Number gold) {
    if (!std::exchange(isUnpaid, false)) return;
    const Vec2 start = Dialog::OfflineDialogI->rewardBg->WorldPosition();
    MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::gold, std::move(gold)}, start, kFlyingCoins);
}

}  // namespace wk
