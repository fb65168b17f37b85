// Flies rewards across the screen to where they belong. Money is in the purse before it flies, and its counter
// catches up as the coins land.
#pragma once

#include <array>
#include <vector>

#include "companions/data/beauty_gift_card.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "foundation/number/currency.hpp"
#include "ui/money/held_money.hpp"

namespace wk {

class ExplosiveObjectsEffect;

// Every position is a world position.
class MoneyEffect : public Singleton<MoneyEffect> {
public:
    static inline Event<CurrencyType> OnStartGetMoneyEffect;    // the first icon has landed
    static inline Event<const Currency&> OnDoneGetMoneyEffect;  // the last icon has landed
    static inline Event<CurrencyType> OnHeldChange;             // a counter has more, or less, to show
    // Experience credited already, shown on its way to the player's level.
    static inline Event<> OnStartGetExpEffect;
    static inline Event<const Number&> OnDoneGetExpEffect;

    Ref<Node> beautyGiftDesTrans;  // the player's avatar, while the city shows one
    Ref<Node> expDesTrans;         // the player's level, while a header shows one

    void SetCurrencyDes(CurrencyType type, Node& trans) { CurrencyDes(type) = &trans; }
    void SetOffCurrencyDes(CurrencyType type) { CurrencyDes(type) = nullptr; }

    // Credits at once, and flies when the currency has a counter.
    void PlayMoneyEffect(Currency currency, Vec2 start, int totalEmission);
    // The same for money that the caller has credited already.
    void PlayCreditedMoneyEffect(const Currency& currency, Vec2 start, int totalEmission);
    // Credits at once, and keeps it off the counter until PlayHeldMoneyEffect flies it in.
    HeldMoney::Id CreditAndHold(Currency currency);
    // Nothing flies for a hold that a change of scene has let go of already.
    void PlayHeldMoneyEffect(HeldMoney::Id hold, Vec2 start, int totalEmission);
    // Grants nothing.
    void PlayEffect(Vec2 start, Vec2 end, Sprite icon, int totalEmission);
    // Experience credited already flies to the header, which hears of it as it leaves and as it lands.
    void PlayExpFlight(const Number& amount, Vec2 start, int totalEmission);
    // Grants the gifts first.
    void PlayBeautyGiftEffect(CardBeautyGiftType giftType, const Number& amount, Vec2 start, int totalEmission);
    // Gifts granted already.
    void PlayBeautyGiftFlight(CardBeautyGiftType giftType, Vec2 start, int totalEmission);
    // These two grant nothing themselves. `onDone` is dropped if the scene is left first.
    void PlayBonusSoldierEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone);
    void PlaySnowFlakeEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone);

    // What a counter shows: the balance less what is still on its way to it.
    Number ShownBalance(CurrencyType type) const;

private:
    void OnBuild() override;
    void OnCreate() override;

    Ref<Node>& CurrencyDes(CurrencyType type) { return currencyDesTrans[static_cast<std::size_t>(type)]; }
    HeldMoney::Id Hold(const Currency& currency);
    void LetGo(HeldMoney::Id hold);
    ExplosiveObjectsEffect& GetObjectPool();
    ExplosiveObjectsEffect& Aim(Vec2 start, Vec2 end, Sprite icon);
    Vec2 ToCanvas(Vec2 worldPosition) const;
    void EndAllFlights();

    std::array<Ref<Node>, kEnumCount<CurrencyType>> currencyDesTrans;
    Ref<Node> canvas;
    Ref<Node> tempPos;
    std::vector<Ref<ExplosiveObjectsEffect>> emitters;  // the inactive ones are free
    HeldMoney held;
};

}  // namespace wk
