/*
 * Keeps one currency's number in step with the balance, less whatever MoneyEffect still holds
 * back. A balance change only sets a flag, which OnLateUpdate turns into a new number and a blink.
 * Flying money starts the glow, and its landing stops it, blinks the number and shows the gain.
 * The events are raised for all currencies, so the handlers first compare the type.
 */
#include "ui/top_bar/resource_view.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/palette.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr float kAddedMoneySeconds = 1.5f;

}  // namespace

void ResourceView::OnCreate() {
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType changed) { ActionOnCurrenciesChange(changed); });
    UserAssetManager::OnLostCurrency.Add(this, [this](const Currency& lost) { OnLostCurrency(lost); });
    MoneyEffect::OnStartGetMoneyEffect.Add(this, [this](CurrencyType coming) { OnStartGetMoneyEffect(coming); });
    MoneyEffect::OnDoneGetMoneyEffect.Add(this, [this](const Currency& gained) { OnDoneGetMoneyEffect(gained); });
    MoneyEffect::OnHeldChange.Add(this, [this](CurrencyType changed) {
        if (changed == type) ShowAmount();
    });
    rec->onClick.Add(this, [this] { NoticeText::Instance->ShowCurrencies(type); });
    addedMoneyText->SetActive(false);
    moneyIcon->sprite = LoadSource::SmallIconCurrency(type);
}

void ResourceView::OnStart() {
    // Tells the effect where this currency's coins fly to; OnDestroy withdraws it.
    MoneyEffect::Instance->SetCurrencyDes(type, moneyIcon->node());
    // The result is ignored, so the first number appears without a blink.
    ShowAmount();
}

// The task that would have hidden it ends here.
void ResourceView::OnDisable() { addedMoneyText->SetActive(false); }

void ResourceView::OnDestroy() {
    // The effect may already be gone when the scene is torn down.
    if (MoneyEffect::Instance) MoneyEffect::Instance->SetOffCurrencyDes(type);
}

// Money still in the air shows as it lands.
bool ResourceView::ShowAmount() {
    Number amount = MoneyEffect::Instance->ShownBalance(type);
    moneyText->SetText(amount.DisplayNumber());
    // Compares the numbers and not their texts, so a change too small to alter the text still
    // counts. It has to come before the amount is moved away.
    const bool isChanged = amount != shownAmount;
    shownAmount = std::move(amount);
    return isChanged;
}

void ResourceView::Blink() {
    Tweens::Kill(moneyText->node());
    DOTweenManager::ScaleBlinkEffect(moneyText->node());
}

// A credit whose coins are yet to land changes nothing on show. Its coins may be sent on their way after the credit,
// in the same frame, so the counter waits for the frame's end.
void ResourceView::ActionOnCurrenciesChange(CurrencyType changed) {
    if (changed == type) isBalanceChanged = true;
}

void ResourceView::OnLateUpdate() {
    // The flag is cleared as it is read, so several changes in one frame blink once. If 50 is
    // added to 100 but all of it is still held back, the shown 100 stays and nothing blinks.
    if (std::exchange(isBalanceChanged, false) && ShowAmount()) Blink();
}

void ResourceView::OnStartGetMoneyEffect(CurrencyType currencyType) {
    if (currencyType != type) return;
    for (const auto& glow : earnPar) glow->Play();
}

void ResourceView::OnDoneGetMoneyEffect(const Currency& currency) {
    if (currency.type != type) return;
    for (const auto& glow : earnPar) glow->Stop();
    Blink();
    ShowAddedMoney(currency.amount, true);
}

void ResourceView::OnLostCurrency(const Currency& currency) {
    if (currency.type == type) ShowAddedMoney(currency.amount, false);
}

void ResourceView::ShowAddedMoney(const Number& amount, bool isPositive) {
    // A counter that is not running could not run the task that hides the text again, so none is
    // shown.
    if (!IsRunning()) return;
    addedMoneyText->SetText((isPositive ? "+" : "-") + amount.DisplayNumber());
    addedMoneyText->color = isPositive ? palette::kGreen : palette::kRed;
    addedMoneyText->SetActive(true);
    // Restarting replaces the earlier wait: a second change after 1 second keeps the text until
    // 2.5 seconds, instead of losing it at 1.5.
    Restart(animAddedMoney, Master::WaitAndDoIE(kAddedMoneySeconds, [this] { addedMoneyText->SetActive(false); }));
}

}  // namespace wk
