/*
 * Shows one online box on a button and pays it out. The countdown and the table row live in
 * DailyRewardDataManager's record, so the widget can be rebuilt without losing them. OnCreate
 * registers the name and subscribes to the manager's events, and must run before InitOnlineReward
 * is called for this widget. A click opens the reward dialog, and both of its buttons end in
 * OnClickGetOnlRewardBtn, which starts the next countdown.
 */
#include "missions/rewards/online_reward_control.hpp"

#include "city/buffs/buff_manager.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

// Has to agree with the "claim x10" text on the video button.
constexpr int kVideoCoeff = 10;

DailyRewardDataManager& Boxes() { return *DailyRewardDataManager::Instance; }

}  // namespace

OnlineRewardControl::OnlineRewardControl(std::string rewardName, RewardType rewardType, KitButton& button)
    : rewardName(std::move(rewardName)), rewardType(rewardType), onlRewardBoxBtn(button) {}

void OnlineRewardControl::OnCreate() {
    Boxes().AddOnlRewardInstance(rewardName);
    // The events are shared by all boxes, so each handler first compares the name. The handler is
    // copied into the listener, which outlives this call.
    const auto follow = [this](Event<const std::string&>& event, Action handler) {
        event.Add(this, [this, handler](const std::string& name) {
            if (name == rewardName) handler();
        });
    };
    follow(DailyRewardDataManager::OnOnlRewardReady, [this] { InitOnlReward(); });
    follow(DailyRewardDataManager::OnOnlTimeChange, [this] { UpdateTime(); });
    follow(DailyRewardDataManager::OnHaveOnlineReward, [this] { SetRewardState(); });
    onlRewardBoxBtn->SetDisabledTint(kWhite);
    onlRewardBoxBtn->onClick.Add(this, [this] { OnClickClaimOnlRewardBtn(); });
}

void OnlineRewardControl::InitOnlReward() {
    onlRewardBoxBtn->SetActive(true);
    // The countdown may have ended while no widget was listening, so the state is taken from the
    // record and not from the event.
    if (Boxes().GetOnlReward(rewardName).currentTime <= 0)
        SetRewardState();
    else
        SetNoRewardState();
}

void OnlineRewardControl::UpdateTime() const {
    const int seconds = Boxes().GetOnlReward(rewardName).currentTime;
    onlRewardBoxBtn->label->SetText("general", "blank text", {Master::ConvertSecond(seconds)});
}

void OnlineRewardControl::SetRewardState() {
    isHasReward = true;
    onlRewardBoxBtn->SetInteractable(true);
    onlRewardBoxBtn->label->SetText("reward", "open gift");
    NoticeEffectManager::Instance->SetHighlight(onlRewardBoxBtn->node());
    // Siblings draw in order, so the label goes last to stay on top of the others.
    onlRewardBoxBtn->label->node().SetAsLastSibling();
    OnHasReward(true);
}

void OnlineRewardControl::SetNoRewardState() {
    onlRewardBoxBtn->SetInteractable(false);
    UpdateTime();
}

CardList OnlineRewardControl::GetOnlineReward() const {
    const OnlineRewardStats& row =
        PullSourceManager::commonData.listOnlineRewardStats.at(Boxes().GetOnlReward(rewardName).currentValue);
    // The buff total is a percentage: 100 gives a factor of 2.
    const float factor = 1 + BuffManager::IncreaseOnlineReward.GetBuffTotal() / 100;
    CardList cards{
        std::make_shared<CurrencyCard>(LevelCard::COMMON, factor * ToFloat(row.goldCoeff), CurrencyType::gold)};
    if (rewardType == RewardType::GoldAndExp)
        cards.push_back(
            std::make_shared<NormalCard>(LevelCard::COMMON, factor * ToFloat(row.exp), CardNormalType::exp));
    return cards;
}

void OnlineRewardControl::OnClickClaimOnlRewardBtn() {
    const auto offer = [this] {
        const RewardViewDialog& dialog = *Dialog::RewardViewDialogI;
        dialog.normalBtn->SetActive(true);
        dialog.normalBtn->onClick.Set(this, [this] { OnClickGetOnlRewardBtn(1); });
        dialog.adsBtn->SetActive(true);
        dialog.adsBtn->label->SetText("UI", "claim x10");
        dialog.adsBtn->onClick.Set(this, [this] {
            // The video ends some time later, when this widget may be gone, so the callback is
            // tied to its life.
            AdManager::ShowRewardAd(WhileAlive(this, [this] { OnClickGetOnlRewardBtn(kVideoCoeff); }));
        });
    };
    Dialog::Instance->OpenRewardViewDialog(
        GetOnlineReward(), {{{"reward", "topic online"}, {"reward", "description online"}}}, WhileAlive(this, offer));
}

void OnlineRewardControl::OnClickGetOnlRewardBtn(int coeff) {
    // Clearing the flag while testing it lets one claim through per countdown. A second click, or
    // a video that ends after a normal claim, stops here.
    if (!std::exchange(isHasReward, false)) return;
    // Closed first, or a dialog that the reward itself brings up would be closed in its place.
    Dialog::Instance->OnClickCloseDialog();
    Dialog::RewardViewDialogI->rewardsView->ClaimAllReward(coeff);
    NoticeEffectManager::Instance->SetOffHighlight(onlRewardBoxBtn->node());
    OnHasReward(false);
    SetNoRewardState();
    // The row moves on first, because RunOnlineReward reads the length of the next countdown from
    // it.
    Boxes().UpCurrentOnlValue(rewardName);
    Boxes().RunOnlineReward(Boxes().GetOnlReward(rewardName));
}

}  // namespace wk
