/*
 * Shows a gift with a bobbing bubble, hidden from the start until its owner activates it, and
 * sends off its gold when collected.
 */
#include "city/surroundings/map_gift.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/scene/scenery.hpp"
#include "engine/core/time.hpp"
#include "engine/render/picking.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/kit/layers.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

constexpr float kGoldCoefficient = 15;
constexpr int kFlyingCoins = 15;
constexpr float kBubbleHeight = 0.85f;
constexpr float kBob = 0.07f;
constexpr double kBobRate = 4;

}  // namespace

void MapGift::OnBuild() {
    scenery::AddStanding(node(), "crate", {}, scenery::Picture("gift_crate"));
    bubble = node().AddChild("bubble");
    bubble->Add<SpriteRenderer>(scenery::Picture("gift_bubble"), OnLayer(Layer::WorldOverlay));
    node().Add<HitArea>(Rect{{-0.8f, -0.4f}, {0.8f, 2.3f}}, OnLayer(Layer::WorldOverlay));
    SetActive(false);
}

void MapGift::OnUpdate() {
    // Worked out afresh from the clock, so the bobbing cannot drift: the height stays between 0.78
    // and 0.92.
    bubble->SetLocalPosition({0, kBubbleHeight + kBob * static_cast<float>(std::sin(Time::Real() * kBobRate))});
}

void MapGift::Collect() {
    PlaySound("item_fly");
    // HelicopterEnvir reads this state to learn whether the gift is still waiting.
    SetActive(false);
    const Number gold = UserAssetManager::GetCurrenciesByCoeff(CurrencyType::gold, kGoldCoefficient);
    // The number of coins is fixed at 15 and does not follow the amount of gold.
    MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::gold, gold}, node().WorldPosition(), kFlyingCoins);
}

}  // namespace wk
