/*
 * Runs the sheet where the player picks an amount for one house with a slider and pays gold for
 * it. Opening stores the house, resets the slider and subscribes to the house's clock and the
 * player's currencies; OnExit ends those subscriptions. Slider moves and clock updates both lead
 * to UpdatePrice, which derives amount, price and button state from the slider and the progress
 * bar. Buying goes through Check and Execute, and then the sheet closes.
 */
#include "city/resources/buy_resource_panel.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/resources/buy_resource.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/sheet/bot_view_panel.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/rig/rig_player.hpp"
#include "engine/widgets/slider.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/focus/focus_panel_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kReadSeconds = 3;
constexpr float kZoomSpeed = 40;

void PlayPurchaseSound(ResourceHouseType type) {
    if (type == ResourceHouseType::Security)
        PlaySound("attacking", {.ignoreIfPlaying = true});
    else
        PlaySound(type == ResourceHouseType::Turbine ? "sfx_lowvoltage" : "build_confirm");
}

}  // namespace

void BuyResourcePanel::OnCreate() {
    const auto stepBy = [this](float steps) {
        return [this, steps] { resAmountSelectionSlider->SetValue(resAmountSelectionSlider->Value() + steps); };
    };
    modifiedResAmountBtn[0]->onClick.Set(this, stepBy(-1));
    modifiedResAmountBtn[1]->onClick.Set(this, stepBy(1));
    resAmountSelectionSlider->onValueChanged.Set(this, [this](float) { UpdatePrice(); });
    buyBtn->onClick.Set(this, [this] { OnClickBuyBtn(); });
}

void BuyResourcePanel::OpenBuyResourcesPanel(ResourceHouseManagerBase& house) {
    resourceHouse = house;
    UpdateBeauties(house.houseType);
    BotViewPanel::Instance->titleText->SetText("UI", "additional funding resources");
    Restart(descriptions, RunListDesIE(house.ListDes()));
    icon->sprite = MainMenuControl::Instance->listResourceIcon[Index(ResourceOf(house.houseType))][1];
    // Silently, because onValueChanged would run UpdatePrice while the progress bar still shows
    // the previous state. UpdateTimeProgress sets the bar first and then the price.
    resAmountSelectionSlider->SetValueSilently(0);
    UpdateTimeProgress();

    house.UpdateTime.Add(this, [this] { UpdateTimeProgress(); });
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) { UpdateBtnColor(type); });
    BotViewPanel::OnExitPanel = WhileAlive(this, [this] { OnExit(); });
}

void BuyResourcePanel::OnExit() {
    descriptions.Stop();
    // Stopping the task ends the loop of texts; the fade it may be waiting for is a tween of its
    // own and is ended separately.
    Tweens::Kill(*descriptionText->text);
    resourceHouse->UpdateTime.Remove(this);
    UserAssetManager::OnChangeCurrencies.Remove(this);
    FocusPanelManager::Instance->SetOffFocusDarkPanel();
}

// The keeper of a house is the first companion whom buying there can win.
void BuyResourcePanel::UpdateBeauties(ResourceHouseType houseType) {
    const int id = BeautyDataManager::ListIdInProcess(BeautyDataManager::ProcessOfHouse(houseType)).front();
    beauty->SetRig("Rigs/Companions/" + std::to_string(id));
}

Task BuyResourcePanel::RunListDesIE(std::vector<TextData> listDes) {
    // Runs until stopped. Each text takes 0.5 + 3 + 0.5 = 4 seconds, and after the last one the
    // index wraps to 0, so the list must hold at least one text. It is taken by value and
    // therefore stays alive across the waits.
    for (std::size_t i = 0;; i = (i + 1) % listDes.size()) {
        descriptionText->SetText(listDes[i]);
        co_await DOTweenManager::TweenChangeAlpha(*descriptionText->text, 0, 1, kFadeSeconds);
        co_await RealSeconds(kReadSeconds);
        co_await DOTweenManager::TweenChangeAlpha(*descriptionText->text, 0, kFadeSeconds);
    }
}

void BuyResourcePanel::UpdateTimeProgress() {
    const ResourceHouseManagerBase& house = *resourceHouse;
    timeText->SetText("resources", "expandable time", {Master::ConvertSecond(house.resourceTime)});
    // A maxTime of 0 gives an empty bar instead of a division by zero. The clamp keeps the free
    // share that UpdatePrice computes, 1 - fillAmount, between 0 and 1.
    progressImage->fillAmount = house.maxTime > 0 ? Clamp01(ToFloat(house.resourceTime) / ToFloat(house.maxTime)) : 0;
    progressText->SetText(house.StatsBase().currentValue.DisplayNumber() + "/" + house.maxValue.DisplayNumber());
    UpdatePrice();
}

void BuyResourcePanel::UpdatePrice() {
    // The choice is capped at the free part of the house. With the bar at 0.7 and the slider at
    // 0.5, share is 0.3; a maxValue of 200 then gives 60, and the preview bar ends at full.
    const float share = std::min(resAmountSelectionSlider->Normalized(), 1 - progressImage->fillAmount);
    currentSelectedResource = resourceHouse->maxValue.Multiply(share);
    currentPrice = Offer(BuyResource{resourceHouse.Get(), currentSelectedResource}).amount;

    buyBtn->price->SetText(currentPrice.DisplayNumber());
    // Nothing chosen yet, or a full house: there is nothing to buy.
    buyBtn->SetInteractable(currentSelectedResource > Number());
    addedText->SetActive(currentSelectedResource > Number());
    addedText->SetText("+" + currentSelectedResource.DisplayNumber());
    nextValueImage->fillAmount = progressImage->fillAmount + share;
    // The price may have changed, so the colour is worked out again even though the player's gold
    // has not moved.
    UpdateBtnColor(CurrencyType::gold);
}

void BuyResourcePanel::UpdateBtnColor(CurrencyType type) {
    if (type != CurrencyType::gold) return;
    const bool canPay = UserAssetManager::Instance->CanPay({type, currentPrice});
    // A shortage changes only the colour; the button can still be pressed, and OnClickBuyBtn then
    // shows the refusal.
    buyBtn->face->color = canPay ? kWhite : GameController::notEnoughMoneyColorBtn;
}

// A copy of the selection: the house's new countdown makes the sheet choose anew.
void BuyResourcePanel::OnClickBuyBtn() {
    const BuyResource action{resourceHouse.Get(), currentSelectedResource};
    // Checked here as well as in Execute, which would return without a word and let the sounds and
    // the closing go ahead.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    PlayPurchaseSound(resourceHouse->houseType);
    BotViewPanel::Instance->OnClickCloseBotViewPanel();
    CameraController::ZoomCameraSize(ToFloat(CameraController::Instance->camZoomMax), kZoomSpeed);
}

}  // namespace wk
