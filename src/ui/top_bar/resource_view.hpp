// The counter of one currency. Flying money lands on its icon.
#pragma once

#include <array>

#include "engine/core/node.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class Button;
class Image;
class ParticleSystem;
class Text;

// parent.AddChild("goldView", at::Top(0, -65)).Add<ResourceView>(CurrencyType::gold); it has its own size.
class ResourceView : public Component {
public:
    explicit ResourceView(CurrencyType type) : type(type) {}

    const CurrencyType type;
    Ref<Image> moneyIcon;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True when it differs from what was on show.
    bool ShowAmount();
    void Blink();
    void ActionOnCurrenciesChange(CurrencyType changed);
    void OnStartGetMoneyEffect(CurrencyType currencyType);
    void OnDoneGetMoneyEffect(const Currency& currency);
    void OnLostCurrency(const Currency& currency);
    void ShowAddedMoney(const Number& amount, bool isPositive);

    Ref<Button> rec;
    Ref<Text> moneyText;
    Ref<Text> addedMoneyText;
    std::array<Ref<ParticleSystem>, 2> earnPar;
    TaskHandle animAddedMoney;
    Number shownAmount;
    bool isBalanceChanged = false;  // shown at the end of the frame, once whatever flies has been held back
};

}  // namespace wk
