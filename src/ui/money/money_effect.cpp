/*
 * Credits rewards and flies icons from where they were earned to the counter or target that shows
 * them. Money goes through a hold: the amount is noted in `held`, then released share by share as
 * coins land, while ShownBalance subtracts whatever is still held and OnHeldChange tells counters
 * to read it again. Each flight borrows an emitter through Aim, and Launch gives it back by making
 * it inactive. Leaving the scene or resetting the local game stops the flights and drops the holds
 * together.
 */
#include "ui/money/money_effect.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/data/normal_card.hpp"
#include "ui/kit/basics.hpp"
#include "ui/money/explosive_objects_effect.hpp"

namespace wk {
namespace {

constexpr Rect kEveryWay{{-1, -1}, {1, 1}};
constexpr Rect kUpAndRight{{0, 0}, {1, 1}};

void PlayLaunchSound(CurrencyType type) {
    if (type == CurrencyType::gold || type == CurrencyType::diamond) PlaySound("gem_fly_1");
    if (type == CurrencyType::potion) PlaySound("item_fly");
}

void PlayArrivalSound() { MusicGlobal::Instance->PlayRewardEffectSound(); }

// The last arrival frees the emitter before anyone hears of it.
void Launch(ExplosiveObjectsEffect& emitter, Action onTime = {}, Action onDone = {}) {
    emitter.Play(std::move(onTime), [&emitter, onDone = std::move(onDone)] {
        // An inactive emitter is a free one, so a flight started from `onDone` can take this same
        // emitter again instead of building another.
        emitter.SetActive(false);
        Call(onDone);
    });
}

// For flights that sound once, when the last icon is in, rather than at each landing.
void LaunchDelivery(ExplosiveObjectsEffect& emitter, Action onDone) {
    Launch(emitter, {}, [onDone = std::move(onDone)] {
        PlaySound("item_fly");
        Call(onDone);
    });
}

}  // namespace

void MoneyEffect::OnBuild() {
    canvas = kit::ScreenCanvas(node(), "FlyingIcons", Layer::FlyingIcons);
    tempPos = canvas->AddChild("tempPos");
}

void MoneyEffect::OnCreate() {
    // Money was credited before it flew, so cutting a flight short costs the show and not the
    // reward.
    LoadSceneManager::BeforeExitScene.Add(this, [this] { EndAllFlights(); });
    // That money was the previous game's.
    GameController::OnResetLocalGame.Add(this, [this] { EndAllFlights(); });
}

void MoneyEffect::PlayMoneyEffect(Currency currency, Vec2 start, int totalEmission) {
    // Without a counter there is nothing to fly to, so the money is credited below with no hold
    // and OnHeldChange is not raised.
    if (CurrencyDes(currency.type))
        return PlayHeldMoneyEffect(CreditAndHold(std::move(currency)), start, totalEmission);
    UserAssetManager::Instance->AddCurrenciesUser(std::move(currency));
    LocalDataManager::SaveSoon();
}

// The balance includes this amount already, so the hold lowers ShownBalance until the coins bring
// it back. With no counter, no hold is made.
void MoneyEffect::PlayCreditedMoneyEffect(const Currency& currency, Vec2 start, int totalEmission) {
    if (CurrencyDes(currency.type)) PlayHeldMoneyEffect(Hold(currency), start, totalEmission);
}

HeldMoney::Id MoneyEffect::CreditAndHold(Currency currency) {
    UserAssetManager& purse = *UserAssetManager::Instance;
    // Copied out because `currency` is moved away by the credit below, and the type is still
    // needed after it.
    const CurrencyType type = currency.type;
    // Has to be read before the credit, since the difference afterwards is what got past the
    // ceiling. With 95 energy, a ceiling of 100 and a reward of 20, the balance grows by 5, the
    // hold is trimmed from 20 to 5, and the counter still shows 95.
    const Number before = purse.Balance(type);
    // Held before it is credited, so that the counter does not move with the credit.
    const HeldMoney::Id hold = held.Hold(currency);
    purse.AddCurrenciesUser(std::move(currency));
    // Energy stops at its ceiling, and only what came in is to show.
    if (type == CurrencyType::energy) held.Trim(hold, purse.Balance(type).Subtract(before));
    // Raised after the trim, so that a counter reading ShownBalance now gets the settled figure.
    OnHeldChange(type);
    LocalDataManager::SaveSoon();
    return hold;
}

void MoneyEffect::PlayHeldMoneyEffect(HeldMoney::Id hold, Vec2 start, int totalEmission) {
    if (!held.Has(hold)) return;
    // Kept as a copy, because the last callback still reports it after the hold has been let go.
    const Currency currency = held.Of(hold);
    const CurrencyType type = currency.type;
    // The counter may have gone since the hold was made. Letting go at once keeps the amount from
    // staying hidden from the next counter of this currency.
    if (!CurrencyDes(type)) return LetGo(hold);

    PlayLaunchSound(type);
    ExplosiveObjectsEffect& emitter =
        Aim(start, CurrencyDes(type)->WorldPosition(), LoadSource::SmallIconCurrency(type));
    emitter.totalEmission = totalEmission;
    // A `totalEmission` of zero or less still counts as one coin here, so the countdown starts
    // from at least one.
    const int coins = std::max(totalEmission, 1);
    // The count sits behind a shared pointer, so copies of this callback count down together. With
    // three coins, LetGoShare is given 3, 2 and 1, and the start event goes out at 3, before the
    // first share is released.
    const auto onTime = [this, hold, type, coins, coinsToCome = std::make_shared<int>(coins)] {
        if (*coinsToCome == coins) OnStartGetMoneyEffect(type);
        held.LetGoShare(hold, (*coinsToCome)--);
        OnHeldChange(type);
        PlayArrivalSound();
    };
    Launch(emitter, onTime, [this, hold, currency] {
        // Takes whatever the shares have left, so the counter can show the full balance by the
        // time OnDoneGetMoneyEffect is heard.
        LetGo(hold);
        OnDoneGetMoneyEffect(currency);
    });
}

Number MoneyEffect::ShownBalance(CurrencyType type) const {
    return UserAssetManager::Instance->Balance(type).Subtract(held.Held(type));
}

HeldMoney::Id MoneyEffect::Hold(const Currency& currency) {
    const HeldMoney::Id hold = held.Hold(currency);
    OnHeldChange(currency.type);
    return hold;
}

void MoneyEffect::LetGo(HeldMoney::Id hold) {
    // Read first, since the hold is what knows its currency and the next line gives it up.
    const CurrencyType type = held.Of(hold).type;
    held.LetGo(hold);
    OnHeldChange(type);
}

void MoneyEffect::PlayEffect(Vec2 start, Vec2 end, Sprite icon, int totalEmission) {
    PlayArrivalSound();
    ExplosiveObjectsEffect& emitter = Aim(start, end, std::move(icon));
    emitter.totalEmission = totalEmission;
    Launch(emitter, PlayArrivalSound);
}

void MoneyEffect::PlayExpFlight(const Number& amount, Vec2 start, int totalEmission) {
    // With no header to fly to, neither experience event is raised.
    if (!expDesTrans) return;
    ExplosiveObjectsEffect& emitter =
        Aim(start, expDesTrans->WorldPosition(), LoadSource::NormalCardSprite_S(CardNormalType::exp));
    emitter.totalEmission = totalEmission;
    OnStartGetExpEffect();
    // `amount` is captured by copy, as the caller's number may be gone when the icons land.
    Launch(emitter, PlayArrivalSound, [amount] { OnDoneGetExpEffect(amount); });
}

void MoneyEffect::PlayBeautyGiftEffect(CardBeautyGiftType giftType, const Number& amount, Vec2 start,
                                       int totalEmission) {
    // Granted and saved before the flight, which does nothing when no avatar is on show.
    BeautyDataManager::Instance->AddBeautyGift(giftType, amount);
    LocalDataManager::SaveSoon();
    PlayBeautyGiftFlight(giftType, start, totalEmission);
}

void MoneyEffect::PlayBeautyGiftFlight(CardBeautyGiftType giftType, Vec2 start, int totalEmission) {
    if (!beautyGiftDesTrans) return;
    ExplosiveObjectsEffect& emitter =
        Aim(start, beautyGiftDesTrans->WorldPosition(), LoadSource::BeautyGiftSprite(giftType));
    emitter.totalEmission = totalEmission;
    Launch(emitter);
}

void MoneyEffect::PlayBonusSoldierEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone) {
    ExplosiveObjectsEffect& emitter = Aim(start, end, std::move(icon));
    // Set after Aim, which puts the range back to kEveryWay.
    emitter.range = kUpAndRight;
    LaunchDelivery(emitter, std::move(onDone));
}

void MoneyEffect::PlaySnowFlakeEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone) {
    LaunchDelivery(Aim(start, end, std::move(icon)), std::move(onDone));
}

// Reuses the first idle emitter and adds one when all are busy, so the pool grows to the largest
// number of flights at once. The reference is to the emitter and not to its slot in the vector, so
// it outlasts later growth.
ExplosiveObjectsEffect& MoneyEffect::GetObjectPool() {
    for (const auto& emitter : emitters) {
        if (emitter->IsActive()) continue;
        emitter->SetActive(true);
        return *emitter;
    }
    return *emitters.emplace_back(canvas->AddChild("emitter").Add<ExplosiveObjectsEffect>());
}

ExplosiveObjectsEffect& MoneyEffect::Aim(Vec2 start, Vec2 end, Sprite icon) {
    ExplosiveObjectsEffect& emitter = GetObjectPool();
    emitter.spriteParticle = std::move(icon);
    // A reused emitter may still have the narrower range of a bonus soldier flight.
    emitter.range = kEveryWay;
    emitter.startPos = ToCanvas(start);
    emitter.magnetPos = ToCanvas(end);
    return emitter;
}

Vec2 MoneyEffect::ToCanvas(Vec2 worldPosition) const {
    // `tempPos` is a child of the canvas, so giving it a world position and reading its placement
    // converts between the two. It is scratch: each call overwrites the last position.
    tempPos->SetWorldPosition(worldPosition);
    return tempPos->placement.position;
}

void MoneyEffect::EndAllFlights() {
    for (const auto& emitter : emitters) emitter->SetActive(false);
    held.LetGoAll();
    // Clearing the holds tells nobody, so each currency is announced here, after the clearing, and
    // counters read the full balance. The loop relies on CurrencyType running from zero without
    // gaps.
    for (std::size_t type = 0; type < kEnumCount<CurrencyType>; ++type) OnHeldChange(static_cast<CurrencyType>(type));
}

}  // namespace wk
