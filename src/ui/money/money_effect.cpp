#include "ui/money/money_effect.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/platform/application.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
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
        emitter.SetActive(false);
        Call(onDone);
    });
}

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
    // That save may be the last. A save during play leaves the money to its coins, or the counter would move first.
    LocalDataManager::OnBeforeSaveLocalData.Add(this, [this] {
        if (!Application::HasFocus()) CreditPendingGrants();
    });
    LoadSceneManager::BeforeExitScene.Add(this, [this] {
        CreditPendingGrants();
        EndAllFlights();
    });
    // That money was the previous game's.
    GameController::OnResetLocalGame.Add(this, [this] { EndAllFlights(); });
}

void MoneyEffect::PlayMoneyEffect(Currency currency, Vec2 start, int totalEmission) {
    const CurrencyType type = currency.type;
    if (!CurrencyDes(type)) return UserAssetManager::Instance->AddCurrenciesUser(std::move(currency));

    PlayLaunchSound(type);
    ExplosiveObjectsEffect& emitter =
        Aim(start, CurrencyDes(type)->WorldPosition(), LoadSource::SmallIconCurrency(type));
    emitter.totalEmission = totalEmission;
    grantsInFlight.push_back({emitter, std::move(currency)});
    const auto onTime = [type, hasBegun = std::make_shared<bool>()] {
        if (!std::exchange(*hasBegun, true)) OnStartGetMoneyEffect(type);
        PlayArrivalSound();
    };
    Launch(emitter, onTime, [this, &emitter] { Land(emitter); });
}

void MoneyEffect::PlayCreditedMoneyEffect(const Currency& currency, Vec2 start, int totalEmission) {
    const CurrencyType type = currency.type;
    if (!CurrencyDes(type)) return;
    PlayLaunchSound(type);
    ExplosiveObjectsEffect& emitter =
        Aim(start, CurrencyDes(type)->WorldPosition(), LoadSource::SmallIconCurrency(type));
    emitter.totalEmission = totalEmission;
    const auto onTime = [type, hasBegun = std::make_shared<bool>()] {
        if (!std::exchange(*hasBegun, true)) OnStartGetMoneyEffect(type);
        PlayArrivalSound();
    };
    Launch(emitter, onTime, [currency] { OnDoneGetMoneyEffect(currency); });
}

void MoneyEffect::PlayEffect(Vec2 start, Vec2 end, Sprite icon, int totalEmission) {
    PlayArrivalSound();
    ExplosiveObjectsEffect& emitter = Aim(start, end, std::move(icon));
    emitter.totalEmission = totalEmission;
    Launch(emitter, PlayArrivalSound);
}

void MoneyEffect::PlayBeautyGiftEffect(CardBeautyGiftType giftType, const Number& amount, Vec2 start,
                                       int totalEmission) {
    BeautyDataManager::Instance->AddBeautyGift(giftType, amount);
    if (!beautyGiftDesTrans) return;
    ExplosiveObjectsEffect& emitter =
        Aim(start, beautyGiftDesTrans->WorldPosition(), LoadSource::BeautyGiftSprite(giftType));
    emitter.totalEmission = totalEmission;
    Launch(emitter);
}

void MoneyEffect::PlayBonusSoldierEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone) {
    ExplosiveObjectsEffect& emitter = Aim(start, end, std::move(icon));
    emitter.range = kUpAndRight;
    LaunchDelivery(emitter, std::move(onDone));
}

void MoneyEffect::PlaySnowFlakeEffect(Vec2 start, Vec2 end, Sprite icon, Action onDone) {
    LaunchDelivery(Aim(start, end, std::move(icon)), std::move(onDone));
}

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
    emitter.range = kEveryWay;
    emitter.startPos = ToCanvas(start);
    emitter.magnetPos = ToCanvas(end);
    return emitter;
}

Vec2 MoneyEffect::ToCanvas(Vec2 worldPosition) const {
    tempPos->SetWorldPosition(worldPosition);
    return tempPos->placement.position;
}

void MoneyEffect::Land(const ExplosiveObjectsEffect& emitter) {
    const auto found =
        std::ranges::find_if(grantsInFlight, [&](const Grant& grant) { return &*grant.emitter == &emitter; });
    const Grant grant = *found;
    grantsInFlight.erase(found);
    if (!grant.isCredited) UserAssetManager::Instance->AddCurrenciesUser(grant.currency);
    OnDoneGetMoneyEffect(grant.currency);
}

// The icons fly on, empty.
void MoneyEffect::CreditPendingGrants() {
    // By index, since whoever hears of the money may send more on its way.
    for (std::size_t i = 0; i < grantsInFlight.size(); ++i)
        if (!std::exchange(grantsInFlight[i].isCredited, true))
            UserAssetManager::Instance->AddCurrenciesUser(grantsInFlight[i].currency);
}

void MoneyEffect::EndAllFlights() {
    grantsInFlight.clear();
    for (const auto& emitter : emitters) emitter->SetActive(false);
}

}  // namespace wk
