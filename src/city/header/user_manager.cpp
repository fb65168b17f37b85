/*
 * Feeds the player's header from the asset, factory and battle managers. OnCreate subscribes to
 * their events and lends MoneyEffect two nodes as destinations, which OnDestroy takes back;
 * OnStart paints the first state without animation. Gained experience runs through two separate
 * paths: OnExpChange moves the bar, while MoneyEffect's start and end events drive the particles
 * and the "+amount" box.
 */
#include "city/header/user_manager.hpp"

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "chat/profile/user_profile_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/delays.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

// A speed, not a duration: filling a quarter of the bar takes a quarter of a second.
constexpr float kBarsASecond = 1;
// The "+amount" box opens over the army's power, stays and closes, in real time.
constexpr Vec2 kAddedShut{UserManager::kAddedWidth, 0};
// Shares its width with the shut size, so only the height changes, from 0 to 58.
constexpr Vec2 kAddedOpen{UserManager::kAddedWidth, UserManager::kAddedHeight};
constexpr float kAddedGrow = 0.2f;
constexpr float kAddedStay = 1;

}  // namespace

void UserManager::OnCreate() {
    UserAssetManager::OnUserUpLevel.Add(this, [this] { ShowLevel(); });
    UserAssetManager::OnExpChange.Add(this, [this](int levelsGained) { FillExp(levelsGained); });
    GoldFactoryDataManager::OnGoldMineCoeffChange.Add(this, [this] { ShowGoldMineCoeff(); });
    BattleDataManager::OnCollectHeavyTank.Add(this, [this](const auto&, auto) { ShowTeamPower(); });
    BattleDataManager::OnBuffTankChange.Add(this, [this] { ShowTeamPower(); });
    MoneyEffect::OnStartGetExpEffect.Add(this, [this] { PlayEarnEffect(); });
    MoneyEffect::OnDoneGetExpEffect.Add(this, [this](const Number& amount) { ShowAddedExp(amount); });
    // MoneyEffect must already exist here, as its instance is used unchecked.
    MoneyEffect::Instance->beautyGiftDesTrans = userAva->node();
    MoneyEffect::Instance->expDesTrans = levelProcessImage->node();
    avaBg->onClick.Add(this, [] { Dialog::Instance->OpenUserProfileDialog(); });
    PlayerActions::OnPlayerAction.Add(this, [this](const PlayerAction& action) {
        if (action.kind == PlayerActionKind::changeUserAva) ShowAva();
    });
    if (isInCity) powerTeamBg->onClick.Add(this, [] { BarrackUpgradeDisplay::OpenOn(false); });
}

void UserManager::OnDestroy() {
    // At teardown MoneyEffect may be gone first, and then there is nothing to clear.
    if (!MoneyEffect::Instance) return;
    MoneyEffect::Instance->beautyGiftDesTrans = nullptr;
    MoneyEffect::Instance->expDesTrans = nullptr;
}

void UserManager::OnStart() {
    ShowLevel();
    ShowGoldMineCoeff();
    ShowTeamPower();
    // Set directly, so the bar doesn't sweep up from empty when the header appears.
    levelProcessImage->fillAmount = UserAssetManager::expRate;
    ShowAva();
    if (isInCity) UserProfileDialog::notiControl.ShowOn(UserProfileDialog::kParentNote, avaBg->node());
}

void UserManager::ShowAva() const {
    // An id outside the avatar list falls back to the nearest end: -1 shows the first picture.
    userAva->sprite =
        LoadSource::ListAva(std::clamp(UserAssetManager::Instance->data.avaId, 0, LoadSource::AvaCount - 1));
}

void UserManager::ShowLevel() const {
    levelUserText->SetText("gold mine upgrade", "level", {std::to_string(UserAssetManager::Instance->data.level + 1)});
}

void UserManager::ShowGoldMineCoeff() const {
    goldmineCoeffText->SetText(std::to_string(GoldFactoryDataManager::Instance->GoldMineCoeff()));
}

void UserManager::ShowTeamPower() const {
    const BattleDataManager& army = *BattleDataManager::Instance;
    // Summed afresh on each call, and only over tanks whose position counts as in battle.
    Number power;
    for (const AllInforHeavyTank& tank : army.Tanks())
        if (BattleDataManager::CheckInBattle(army.PositionOf(tank.order))) power.AddNumberSelf(tank.Power);
    powerTeamText->SetText(power.DisplayNumber());
}

void UserManager::FillExp(int levelsGained) {
    Image& bar = *levelProcessImage;
    // Without this, an earlier fill, or the refill chained to it, would go on moving the bar
    // against the new one.
    Tweens::Kill(bar);
    if (levelsGained == 0) {
        DOTweenManager::TweenFillImageVelocity(bar, UserAssetManager::expRate, kBarsASecond);
        return;
    }
    // From 0.7 with one level gained and a new rate of 0.2, the bar fills to 1 in 0.3 seconds,
    // then runs from 0 to 0.2 in another 0.2. Several levels at once still wrap once. The rate is
    // read when the first part ends, so it is the latest.
    DOTweenManager::TweenFillImageVelocity(bar, 1, kBarsASecond).OnComplete([&bar] {
        DOTweenManager::TweenFillImageVelocity(bar, 0, UserAssetManager::expRate, kBarsASecond);
    });
}

void UserManager::PlayEarnEffect() {
    for (const Ref<ParticleSystem>& effect : earnPar) effect->Play();
}

void UserManager::ShowAddedExp(const Number& amount) {
    for (const Ref<ParticleSystem>& effect : earnPar) effect->Stop();
    addedMoneyText->SetLiteral("+" + amount.DisplayNumber());
    // Replaces a box still on display, so a second gain shows its full time with the new amount.
    Restart(addedExp, AddedExpIE());
}

Task UserManager::AddedExpIE() {
    Node& box = *addedMoneyBg;
    // The replaced run may have left a resize in progress, which would disturb this one.
    Tweens::Kill(box);
    box.SetActive(true);
    co_await DOTweenManager::TweenSizeDelta(box, kAddedShut, kAddedOpen, kAddedGrow);
    co_await RealSeconds(kAddedStay);
    // Given no starting size, unlike the opening. The whole show lasts 0.2 + 1 + 0.2 = 1.4
    // seconds.
    co_await DOTweenManager::TweenSizeDelta(box, kAddedShut, kAddedGrow);
    box.SetActive(false);
}

}  // namespace wk
