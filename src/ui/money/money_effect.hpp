// Flies rewards across the screen to where they belong. Money is credited when its last icon lands.
#pragma once

#include <array>
#include <vector>

#include "companions/data/beauty_gift_card.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/core/node.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class ExplosiveObjectsEffect;

// Every position is a world position.
class MoneyEffect : public Singleton<MoneyEffect> {
public:
    static inline Event<CurrencyType> OnStartGetMoneyEffect;    // the first icon has landed
    static inline Event<const Currency&> OnDoneGetMoneyEffect;  // the money has been credited

    Ref<Node> beautyGiftDesTrans;  // the player's avatar, while the city shows one

    void SetCurrencyDes(CurrencyType type, Node& trans) { CurrencyDes(type) = &trans; }
    void SetOffCurrencyDes(CurrencyType type) { CurrencyDes(type) = nullptr; }

    // Credits at once when the currency has no counter. A flight cut short by a scene change or by going to the
    // background is still credited, once.
    void PlayMoneyEffect(Currency currency, Vec2 start, int totalEmission);
    // For money that is in the purse already.
    void PlayCreditedMoneyEffect(const Currency& currency, Vec2 start, int totalEmission);
    // Grants nothing.
    void PlayEffect(Vec2 start, Vec2 end, Sprite icon, int totalEmission);
    // Grants the gifts first.
    void PlayBeautyGiftEffect(CardBeautyGiftType giftType, const Number& amount, Vec2 start, int totalEmission);
    // These two grant nothing themselves. `onDone` is dropped if the scene is left first.
    void PlayBonusSoldierEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone);
    void PlaySnowFlakeEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone);

    // Before a save that may be the last. The icons fly on, empty.
    void CreditPendingGrants();

private:
    struct Grant {
        Ref<ExplosiveObjectsEffect> emitter;
        Currency currency;
        bool isCredited = false;
    };

    void OnBuild() override;
    void OnCreate() override;

    Ref<Node>& CurrencyDes(CurrencyType type) { return currencyDesTrans[static_cast<std::size_t>(type)]; }
    ExplosiveObjectsEffect& GetObjectPool();
    ExplosiveObjectsEffect& Aim(Vec2 start, Vec2 end, Sprite icon);
    Vec2 ToCanvas(Vec2 worldPosition) const;
    void EndAllFlights();
    void Land(const ExplosiveObjectsEffect& emitter);

    std::array<Ref<Node>, kEnumCount<CurrencyType>> currencyDesTrans;
    Ref<Node> canvas;
    Ref<Node> tempPos;
    std::vector<Ref<ExplosiveObjectsEffect>> emitters;  // the inactive ones are free
    std::vector<Grant> grantsInFlight;
};

}  // namespace wk
