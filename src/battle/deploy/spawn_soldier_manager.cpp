/*
 * Runs the supply of soldiers in a battle. A refill loop adds to the saved stack in game time, and
 * a press of the spawn button, by the player or by auto play, turns one waiting soldier into one
 * on the field. Placed soldiers feed the saved bonus meter, and a full meter is exchanged for
 * extra soldiers, which join the stack once the icon effect ends. The loop begins with the
 * battle's start event and ends itself when the battle stops running. Stack and meter live in the
 * saved data, while the bonus price and the count towards the next point live in this object.
 */
#include "battle/deploy/spawn_soldier_manager.hpp"

#include <array>

#include <algorithm>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/battle_field_messages.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/assets/resources.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/delays.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/audio/music_global.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr float kCameraVelocity = 40;
constexpr float kEffectSeconds = 1;
constexpr std::string_view kBonusTutorial = "Bonus_Soldier";
constexpr std::string_view kSpawnSound = "spawn";
constexpr std::array<std::string_view, 2> kDeploySounds{"grenadier_deploy_01", "spacemarine_deploy_radio_02"};
constexpr std::array<std::string_view, 3> kSounds{kSpawnSound, kDeploySounds[0], kDeploySounds[1]};

// Needs a living HUD. Code that may run without one tests the instance first, as IsAuto does.
BattleFieldUIManager& Hud() { return *BattleFieldUIManager::Instance; }
bool IsAuto() { return BattleFieldUIManager::Instance && BattleFieldUIManager::Instance->isAuto; }
const BattleFieldStats& Stats() { return PullSourceManager::commonData.battleFieldStats; }
// A reference, so writes through it change the saved data directly.
BattleData& Saved() { return BattleDataManager::Instance->data; }

}  // namespace

int SpawnSoldierManager::CurrentStackSoldier() { return Saved().currentStackSoldier; }

// Clamps only from below: a bonus may lift the stack past maxStackSolider, and the label then
// shows a count above its limit.
void SpawnSoldierManager::SetCurrentStackSoldier(int value) {
    Saved().currentStackSoldier = std::max(value, 0);
    if (BattleFieldUIManager::Instance && Hud().numberSoldierText)
        Hud().numberSoldierText->SetLiteral(std::to_string(Saved().currentStackSoldier) + "/" +
                                            std::to_string(Stats().maxStackSolider));
}

void SpawnSoldierManager::OnCreate() {
    PrepareSounds(kSounds);
    BattleFieldControl::OnStartGame.Add(this, [this] { InitStackSoldier(); });
    SoldierBattleFieldManager::OnChangeSoliderNumber.Add(this, [this](int number) { UpdateNumberSoldierView(number); });
    OnBonusSoldierDone.Add(this, [this] { ActionOnEffectBonusSoldierDone(); });
}

void SpawnSoldierManager::OnStart() {
    Hud().spawnSoldierBtn->onClick.Set(this, [this] { OnClickSpawnSoldierBtn(); });
    Hud().bonusSoldierBtn->onClick.Set(this, [this] { OnClickBonusSoldierBtn(); });
    UpdateNumberSoldierView(0);
    // Writes the saved value back to itself, for the sake of drawing the label.
    SetCurrentStackSoldier(CurrentStackSoldier());
    InitBonusSoldier();
}

void SpawnSoldierManager::InitStackSoldier() {
    timer_ = 0;
    Start(RefillIE());
    Hud().InitTutorial();
}

// Advances once a frame until the battle stops. The timer returns to zero instead of keeping the
// overshoot, so a long frame yields one soldier at most.
Task SpawnSoldierManager::RefillIE() {
    for (;;) {
        co_await NextFrame();
        if (!BattleFieldControl::isGameRunning) co_return;
        timer_ += Time::GameDelta() * ToFloat(Hud().speedUpCoeff);
        if (Hud().fillSpawnBtnImage) Hud().fillSpawnBtnImage->fillAmount = RefillProgress();
        if (timer_ < Stats().timeCooldownStackSolider) continue;
        timer_ = 0;
        if (CurrentStackSoldier() < Stats().maxStackSolider) SetCurrentStackSoldier(CurrentStackSoldier() + 1);
        // Stands outside the limit test, so auto play goes on placing soldiers once a cooldown
        // even when the stack is full.
        if (IsAuto()) OnClickSpawnSoldierBtn();
    }
}

float SpawnSoldierManager::RefillProgress() const {
    return std::clamp(timer_ / Stats().timeCooldownStackSolider, 0.0f, 1.0f);
}

// A soldier leaves the stack only if the field took it, so a full field costs nothing. With an
// empty stack the press ends after its sound, before any event is sent.
void SpawnSoldierManager::OnClickSpawnSoldierBtn() {
    PlaySound(kSpawnSound, {.ignoreIfPlaying = true});
    if (CurrentStackSoldier() <= 0) return;
    if (SoldierBattleFieldManager::Instance->SpawnSolider()) {
        SetCurrentStackSoldier(CurrentStackSoldier() - 1);
        PlaySpawnEffect();
        if (!IsAuto()) CameraController::MoveCam({}, kCameraVelocity, true);
        // The tenth soldier placed brings the count to maxStackBonus, adds one meter point and
        // starts the count again. Auto play tries to spend the point at once.
        if (++stackBonus >= maxStackBonus) {
            stackBonus = 0;
            ++Saved().currentBonusSoldier;
            if (IsAuto()) OnClickBonusSoldierBtn();
        }
        UpdateViewBonusSoldier();
    } else if (!IsAuto()) {
        PlaySound("05_BackButton");
        NoticeText::Instance->ShowFlashText("battle field", "full solider slot");
    }
    // Listeners also hear of a press that found the field full.
    OnClickSpawnSoldier();
}

void SpawnSoldierManager::SpawnAllSoldier() {
    // The count is taken before the loop because each placement shrinks the stack. Tested against
    // the live value, a stack of 10 would stop at 5, where i and the remainder meet.
    const int count = CurrentStackSoldier();
    for (int i = 0; i < count; ++i) OnClickSpawnSoldierBtn();
}

// Does nothing while the meter is below the price. The first use ever goes through the guide: it
// is marked done before this method is called again, so the repeat passes this branch and pays.
// Auto play skips the dialog and repeats at once; otherwise the payment is left to the dialog's
// second callback.
void SpawnSoldierManager::OnClickBonusSoldierBtn() {
    if (Saved().currentBonusSoldier < bonusSoldierSample) return;
    if (!TutorialDataManager::Instance->CheckTut(kBonusTutorial)) {
        TutorialDataManager::Instance->AddDoneTut(std::string(kBonusTutorial));
        NoticeEffectManager::Instance->SetOffFingerPointerCV(Hud().bonusSoldierBtn->node());
        if (IsAuto()) {
            OnClickBonusSoldierBtn();
            return;
        }
        Dialog::Instance->OpenNormalSmallDialog(
            WhileAlive(this,
                       [this] {
                           SetupBonusSoldierGuide(*Dialog::NormalSmallDialogI);
                           Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(
                               this, [] { Dialog::Instance->OnClickCloseDialog(); });
                       }),
            WhileAlive(this, [this] { OnClickBonusSoldierBtn(); }));
        return;
    }
    // The soldiers come when the icons land, at the price then in force: the doubled one.
    Saved().currentBonusSoldier -= bonusSoldierSample;
    // Doubled before the view is refreshed, so the label and bar already measure the remaining
    // points against the next price. With 5 points and a price of 2, the label goes from 5/2 to
    // 3/4.
    bonusSoldierSample *= 2;
    UpdateViewBonusSoldier();
    MoneyEffect::Instance->PlayBonusSoldierEffect(
        Hud().bonusSoldierBtn->node().WorldPosition(), Hud().spawnSoldierBtn->node().WorldPosition(),
        Resources::LoadSprite("Textures/Battle/HUD/bonus_icon"), [] { OnBonusSoldierDone(); });
}

// At the first price of 2, the meter pays 2 points, the price becomes 4, and 4 soldiers arrive
// here. In auto play they are placed at once and the next bonus is tried, a chain that ends when
// the meter no longer covers the price.
void SpawnSoldierManager::ActionOnEffectBonusSoldierDone() {
    SetCurrentStackSoldier(CurrentStackSoldier() + bonusSoldierSample);
    if (!IsAuto()) return;
    SpawnAllSoldier();
    OnClickBonusSoldierBtn();
}

void SpawnSoldierManager::UpdateNumberSoldierView(int numberSolider) {
    if (!Hud().slotSoldierView) return;
    Node& view = *Hud().slotSoldierView;
    // The first numberSolider children are lit: 3 switches on children 0 to 2 and the rest off.
    for (int i = 0; i < view.ChildCount(); ++i) view.Child(i).SetActive(i < numberSolider);
}

void SpawnSoldierManager::UpdateViewBonusSoldier() {
    const int meter = Saved().currentBonusSoldier;
    if (Hud().numberBonusSoldierText)
        Hud().numberBonusSoldierText->SetLiteral(std::to_string(meter) + "/" + std::to_string(bonusSoldierSample));
    // Only sets the bar's target, which OnUpdate then approaches. 3 points at a price of 4 give
    // 0.75, and a meter above the price stays at a full bar.
    bonusFill_ = std::clamp(ToFloat(meter) / ToFloat(std::max(bonusSoldierSample, 1)), 0.0f, 1.0f);
    Hud().SetBonusReady(meter >= bonusSoldierSample);
}

// The price starts over while the saved meter is kept. The bar is set straight to its target, so
// it does not sweep up when the battle opens.
void SpawnSoldierManager::InitBonusSoldier() {
    bonusSoldierSample = kFirstBonusPrice;
    UpdateViewBonusSoldier();
    if (Hud().fillBonusSoldierImage) Hud().fillBonusSoldierImage->fillAmount = bonusFill_;
}

void SpawnSoldierManager::OnUpdate() {
    // The bar fills and drains at a whole bar a second, in real time, so that a point won or spent is seen.
    Image* fill = BattleFieldUIManager::Instance ? Hud().fillBonusSoldierImage.Get() : nullptr;
    // Exact comparison works here because the min and max below land on the target itself.
    if (!fill || fill->fillAmount == bonusFill_) return;
    const float step = Time::RealDelta();
    fill->fillAmount = fill->fillAmount < bonusFill_ ? std::min(fill->fillAmount + step, bonusFill_)
                                                     : std::max(fill->fillAmount - step, bonusFill_);
}

void SpawnSoldierManager::PlaySpawnEffect() {
    Node& pool = *Hud().listAvailableSpawnEff;
    // Presses a second apart each get their own flash and sound, not only the first.
    if (pool.ChildCount() == 0) kit::Picture(pool, "spawnEffect", at::Centre(0, 0, 340, 340), "Battle/HUD/spawn_flash");
    Node& effect = pool.Child(0);
    // Moving the effect out of the pool keeps the next press from taking it while it still plays.
    effect.SetParent(Hud().spawnSoldierBtn->node());
    effect.SetLocalPosition({});
    effect.SetActive(true);
    PlaySound(kDeploySounds[static_cast<std::size_t>(Random::Range(0, 2))], {.ignoreIfPlaying = true});
    for (ParticleSystem* particles : effect.GetAllInChildren<ParticleSystem>()) particles->Play();
    Ref<Node> back = &effect;
    Start(CallAfterIE(kEffectSeconds, WhileAlive(this, [back] {
                          // The node or the HUD may be gone by the time the wait ends.
                          if (!back || !BattleFieldUIManager::Instance) return;
                          back->SetActive(false);
                          back->SetParent(*BattleFieldUIManager::Instance->listAvailableSpawnEff);
                      })));
}

}  // namespace wk
