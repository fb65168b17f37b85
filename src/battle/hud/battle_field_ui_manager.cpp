/*
 * Runs the battle screen's controls: the sliding panels, the timed boosts, the profile board and
 * the guides of the first battles. OnCreate subscribes to battle events and sets the special
 * buttons by what is unlocked; OnStart wires the other buttons and parks the panels outside until
 * AnimShowAllUI slides them in. Auto play and the gun are tied by isAuto, as the gun opens only
 * while auto runs. The guides answer soldier and tank events and share the black panel and two
 * finger flags, which the end of the game clears.
 */
#include "battle/hud/battle_field_ui_manager.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/get_army_panel.hpp"
#include "battle/deploy/spawn_soldier_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/battle_field_messages.hpp"
#include "battle/results/result_battle_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "battle/soldiers/solider_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_control.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "battle/weapons/gun_defense_control.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "battle/zombies/zombie_battle_field_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/number/number.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr float kCameraVelocity = 40;
constexpr float kReadyAlpha = 1;
constexpr float kNotReadyAlpha = 0.5f;
constexpr float kNormalSpeedAlpha = 0.7f;  // the game-speed button is dimmer at x1
// While this kind is locked, the first guide keeps asking the player to spawn soldiers for a
// merge.
constexpr int kFirstMergeKind = 1;
constexpr int kLastKind = SoldierBattleFieldManager::kLastKind;
constexpr std::string_view kBonusTutorial = "Bonus_Soldier";
constexpr std::array<int, 4> kPanelKinds{1, 2, 3, 4};

// A reference to the live levels, so an unlock is seen by the very next IsUnlocked.
std::array<int, 9>& SoldierLevels() { return BattleDataManager::Instance->data.listUpgradedSolidersLevel; }
// Every level but kLocked counts as unlocked. The index is not checked: kind must lie from 0 to 8.
bool IsUnlocked(int kind) { return SoldierLevels()[static_cast<std::size_t>(kind)] != BattleData::kLocked; }

// The CanvasGroup is added on first use, so a node need not be built with one.
void SetAlpha(Node& node, float alpha) { node.GetOrAdd<CanvasGroup>().alpha = alpha; }

// Moves at a constant speed by deriving the time from the distance: twice the distance takes twice
// as long, and a panel already in place gets a time of zero. The other axis is left alone.
void Slide(Node& panel, tween::Axis axis, float to) {
    const Vec2 at = tween::PositionOf(panel, tween::Space::Anchored);
    const float from = axis == tween::Axis::X ? at.x : at.y;
    tween::Move(panel, tween::Space::Anchored, axis, to, std::abs(to - from) / BattleFieldUIManager::kSlideSpeed)
        .SetEase(Ease::Linear);
}

// A slide still running would carry the panel off again, so it is stopped before the position is
// set.
void Place(Node& panel, Vec2 anchored) {
    Tweens::Kill(panel);
    tween::SetPosition(panel, tween::Space::Anchored, anchored);
}

std::string Seconds(int seconds) { return std::to_string(seconds) + "s"; }

// A timer sits in a badge of its own on its button's top edge.
void ShowTimer(Text& timer, bool isShown) { timer.node().Parent()->SetActive(isShown); }

// Empty references in the list are not counted, so the result can be smaller than the list's size.
int SoldiersOnField(int kind) {
    const auto& list = SoldierBattleFieldManager::Instance->SolidersOf(kind);
    return static_cast<int>(std::ranges::count_if(list, [](const auto& s) { return bool(s); }));
}

// Without a result manager the panel reads as off, and SetBlackPanel does nothing.
bool IsBlackPanel() { return ResultBattleManager::Instance && ResultBattleManager::Instance->isBlackPanel; }
void SetBlackPanel(bool isOn) {
    if (ResultBattleManager::Instance) ResultBattleManager::Instance->SetBlackPanel(isOn);
}

}  // namespace

void BattleFieldUIManager::OnCreate() {
    // OnClickDefenseBtn hides the bottom panel for as long as the gun has bullets; this brings it
    // back.
    GunDefenseControl::OnRunOutOfBullet.Add(this, [this] { SetOffGunDefense(); });
    // A guide's finger would point through the result at a button that no longer does anything.
    BattleFieldControl::OnEndGame.Add(this, [this](bool) {
        for (Node* button : {spawnSoldier.Get(), &bonusSoldierBtn->node(), &autoPlayBtn->node(), &defenseBtn->node()})
            NoticeEffectManager::Instance->SetOffFingerPointerCV(*button);
        // Cleared along with the fingers, so that a later press of auto or the gun does not carry
        // the guide on.
        isFingerOnAuto_ = isFingerOnDefense_ = false;
        // Nor may the two soldiers that the merge guide lifted stand over the result.
        if (!IsBlackPanel()) return;
        SetBlackPanel(false);
        // Which soldiers were lifted is not remembered, so every kind is gone through and each
        // soldier is put back.
        for (int kind = 0; kind <= kLastKind; ++kind)
            for (const Ref<SoliderBattleFieldControl>& solider : SoldierBattleFieldManager::Instance->SolidersOf(kind))
                if (solider) SoldierBattleFieldManager::Instance->SetArmiesGuideOrder(*solider, false);
    });
    // The ready handler also performs the unlock of a new kind, so these subscriptions do more
    // than guide. Once the last kind is open there is nothing left to unlock and they are not
    // made.
    if (!IsUnlocked(kLastKind)) {
        SoldierBattleFieldManager::OnSoliderReady.Add(this, [this](int id) { ActionOnSoldierReadyGuide(id); });
        SoldierBattleFieldManager::OnSoliderSpawn.Add(this, [this](int id) { ActionOnSoldierSpawnGuide(id); });
        HeavyTankBattleFieldManager::OnRandomNewTank.Add(this, [this](int id) { ActionOnHeavyTankRandomGuide(id); });
    }
    // A hidden portrait means that no unit has been viewed yet; OnClickProfileCharacter relies on
    // it.
    avaImage->node().SetActive(false);
    inforBoard->SetActive(false);
    SetStateSpecialFeature(IsUnlocked(kSpecialAbilityKind));
}

void BattleFieldUIManager::OnStart() {
    pauseBtn->onClick.Set(this, [this] {
        PlaySound("01_ClickNext");
        // The exit button is wired in the setup callback, after SetupExitBattleScene has prepared
        // the dialog it belongs to.
        Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
            SetupExitBattleScene(*Dialog::NormalSmallDialogI);
            Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [this] { ExitBattle(); });
        }));
    });
    speedUpGameplayBtn->onClick.Set(this, [] { BattleFieldControl::ChangeSpeed(!BattleFieldControl::IsSpeedUp()); });
    speedUpBtn->onClick.Set(this, [this] { OnClickSpeedUpBtn(); });
    profileBtn->onClick.Set(this, [this] { OnClickProfileCharacter(); });
    ShowTimer(*timeSpeedUpText, false);
    ShowTimer(*timeAutoPlayText, false);
    HideAllUI();
}

// Stops slides that would otherwise outlive the screen. A panel that is already gone is skipped.
void BattleFieldUIManager::OnDestroy() {
    for (Node* panel : {top.Get(), right.Get(), left.Get(), bot.Get()})
        if (panel) Tweens::Kill(*panel);
}

// The speed is polled because it changes from more than one place: the speed button toggles it and
// auto play turns it on. The label and the button are touched only when the value differs from the
// one last shown.
void BattleFieldUIManager::OnLateUpdate() {
    const int speed =
        BattleFieldControl::IsSpeedUp() ? BattleFieldControl::kFastSpeed : BattleFieldControl::kNormalSpeed;
    if (speed == shownSpeed_) return;
    shownSpeed_ = speed;
    speedText->SetLiteral("x" + std::to_string(speed));
    speedUpGameplayBtn->face->color.a = speed == BattleFieldControl::kFastSpeed ? 1 : kNormalSpeedAlpha;
}

void BattleFieldUIManager::ExitBattle() { LoadSceneManager::LoadScene(SceneName::WorldMap, true); }

// The panels

void BattleFieldUIManager::HideAllUI() {
    // Each panel is parked at the negative of the offset that AnimShowAllUI slides it to, so a
    // slide covers twice its constant. The side panels keep their own height.
    Place(*top, {0, kPanelTop});
    Place(*right, {kPanelSide, tween::PositionOf(*right, tween::Space::Anchored).y});
    Place(*left, {-kPanelSide, tween::PositionOf(*left, tween::Space::Anchored).y});
    Place(*bot, {0, -kPanelBottom});
}

void BattleFieldUIManager::AnimShowAllUI() {
    Slide(*top, tween::Axis::Y, -kPanelTop);
    Slide(*right, tween::Axis::X, -kPanelSide);
    Slide(*left, tween::Axis::X, kPanelSide);
    Slide(*bot, tween::Axis::Y, kPanelBottom);
    // Only players who have the special ability but not yet the last kind are shown the finger
    // here. Those who earn the ability during the battle get it from ActionOnSoldierReadyGuide.
    if (IsUnlocked(kSpecialAbilityKind) && !IsUnlocked(kLastKind)) IntroAutoAndDefenseGuide();
}

// While locked, the two buttons are dimmed but can still be pressed, so that a press can answer
// with a notice. This runs again when the ability is unlocked mid-battle, and the real actions
// then have to take the place of that notice.
void BattleFieldUIManager::SetStateSpecialFeature(bool isReady) {
    SetAlpha(defenseBtn->node(), isReady ? kReadyAlpha : kNotReadyAlpha);
    SetAlpha(autoPlayBtn->node(), isReady ? kReadyAlpha : kNotReadyAlpha);
    if (isReady) {
        defenseBtn->onClick.Set(this, [this] { OnClickDefenseBtn(); });
        autoPlayBtn->onClick.Set(this, [this] { OnClickAutoBtn(); });
    } else {
        defenseBtn->onClick.Set(this, [this] { OnClickUnuseableBtn(); });
        autoPlayBtn->onClick.Set(this, [this] { OnClickUnuseableBtn(); });
    }
}

void BattleFieldUIManager::SetBonusReady(bool isReady) {
    bonusImage->sprite = kit::Art(isReady ? "Battle/HUD/bonus_1" : "Battle/HUD/bonus_0");
}

void BattleFieldUIManager::UpdateBossStatusText(int time) {
    timeBossComming->SetCountdown("battle field", "boss comming", time);
}

void BattleFieldUIManager::UpdateZombieAmountText() {
    // Without a zombie manager the count reads 0.
    const int remaining = ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->ZombieAmount() : 0;
    // Counted down at every kill, so written in place.
    std::array<char, 32> count{};
    // The format call writes no more than the buffer holds and returns where it stopped, which
    // ends the text. With 7 left of 40 that is the four characters 7/40, and no string is
    // allocated.
    const auto written =
        fmt::format_to_n(count.data(), count.size(), "{}/{}", remaining, BattleDataManager::Instance->zombieAmount);
    zombieNumber->SetLiteral({count.data(), written.out});
}

// The spawn speed-up, paid by a video

void BattleFieldUIManager::OnClickSpeedUpBtn() {
    PlaySound("01_ClickNext");
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        SetupSpeedUpSpawnArmies(*Dialog::NormalSmallDialogI);
        // Three steps follow one another: the dialog opens, its video button starts the ad, and
        // the boost is given in the ad's own callback, not at the press.
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kVideo]->onClick.Set(this, [this] {
            PlaySound("01_ClickNext");
            AdManager::ShowRewardAd(WhileAlive(this, [this] {
                // Stays off until SpeedUpIE ends, so this button cannot start a second boost on
                // top of the first.
                speedUpBtn->SetInteractable(false);
                RunSpeedUp(PullSourceManager::commonData.battleFieldStats.speedUpSpawnAdsCoeff);
                Dialog::Instance->OnClickCloseDialog();
            }));
        });
    }));
}

// Multiplies rather than assigns, so a factor already in force is kept. SpeedUpIE gets the same
// coeff in order to divide it out again.
void BattleFieldUIManager::RunSpeedUp(int coeff) {
    speedUpCoeff *= coeff;
    ShowTimer(*timeSpeedUpText, true);
    Start(SpeedUpIE(coeff));
}

Task BattleFieldUIManager::SpeedUpIE(int coeff) {
    // Shows the time left before each wait: a time of 30 reads from 30s down to 1s. With zero or
    // less the loop is skipped and the boost ends at once.
    for (int left = PullSourceManager::commonData.battleFieldStats.speedUpTime; left > 0; --left) {
        timeSpeedUpText->SetLiteral(Seconds(left));
        co_await GameSeconds(1);
    }
    speedUpBtn->SetInteractable(true);
    // Undoes RunSpeedUp: a factor of 1 raised by 2 becomes 2, and 2 / 2 is 1 again. The inner max
    // prevents a division by zero, and the outer one keeps the factor from staying at 0 after a
    // coeff of 0.
    speedUpCoeff = std::max(speedUpCoeff / std::max(coeff, 1), 1);
    ShowTimer(*timeSpeedUpText, false);
}

// Auto play and the gun

void BattleFieldUIManager::OnClickAutoBtn() {
    PlaySound("01_ClickNext");
    // AutoIE turns the button on again, so one press cannot overlap another's countdown.
    autoPlayBtn->SetInteractable(false);
    RunAuto();
    BattleFieldControl::ChangeSpeed(true);
    // The guide goes on to its second step: the finger leaves auto for the gun, which can be
    // opened now that isAuto is set. It is not shown if the gun has already been used.
    if (isFingerOnAuto_) {
        NoticeEffectManager::Instance->SetOffFingerPointerCV(autoPlayBtn->node());
        isFingerOnAuto_ = false;
        if (!isDefenseUsed_) {
            NoticeEffectManager::Instance->SetFingerPointerCV(defenseBtn->node());
            isFingerOnDefense_ = true;
        }
    }
}

void BattleFieldUIManager::RunAuto() {
    // Set before the spawning calls, so that whatever they set off already finds auto running.
    // OnClickSpawnBtnGuide2, for one, then shows no finger.
    isAuto = true;
    SpawnSoldierManager::Instance->SpawnAllSoldier();
    SpawnSoldierManager::Instance->OnClickBonusSoldierBtn();
    SoldierBattleFieldManager::Instance->UpgradeAllAvailableSoliders();
    ShowTimer(*timeAutoPlayText, true);
    Start(AutoIE());
}

Task BattleFieldUIManager::AutoIE() {
    for (int left = PullSourceManager::commonData.battleFieldStats.autoPlayTime; left > 0; --left) {
        timeAutoPlayText->SetLiteral(Seconds(left));
        co_await GameSeconds(1);
    }
    autoPlayBtn->SetInteractable(true);
    // From here on a press of the gun is answered with the explaining dialog again.
    isAuto = false;
    ShowTimer(*timeAutoPlayText, false);
}

// Opens the gun while auto runs, and explains the condition in a dialog otherwise. The auto test
// comes first and leaves isDefenseUsed_ untouched, so a press made too early does not use up the
// one chance.
void BattleFieldUIManager::OnClickDefenseBtn() {
    if (!isAuto) {
        Dialog::Instance->OpenNormalSmallDialog(
            WhileAlive(this, [] { SetupCannotOpenDefense(*Dialog::NormalSmallDialogI); }));
        return;
    }
    if (isDefenseUsed_) return;
    isDefenseUsed_ = true;
    GunDefenseControl::Instance->SetupGunDefense();
    defenseBtn->SetInteractable(false);
    SetAlpha(defenseBtn->node(), kNotReadyAlpha);  // once a battle
    // Hidden while the gun is in use; SetOffGunDefense shows it again when the bullets run out.
    bot->SetActive(false);
    if (isFingerOnDefense_) {
        NoticeEffectManager::Instance->SetOffFingerPointerCV(defenseBtn->node());
        isFingerOnDefense_ = false;
    }
}

void BattleFieldUIManager::OnClickUnuseableBtn() {
    PlaySound("05_BackButton");
    NoticeText::Instance->ShowFlashText("battle field", "unuseable btn");
}

void BattleFieldUIManager::SetOffGunDefense() { bot->SetActive(true); }

// The board

void BattleFieldUIManager::SetupArmiesProfile(const std::string& name, int damage, int attackSpeed, float critRate,
                                              float critCoeff) {
    // Fills what soldiers and tanks have in common. The caller adds the portrait, stars and level
    // afterwards, and may then override the tier badge that is turned on here.
    avaImage->node().SetActive(true);
    nameText->SetLiteral(TableName(name));
    tierBg->SetActive(true);
    statsCharacterText[0]->SetLiteral(Number(damage).DisplayNumber());
    statsCharacterText[1]->SetLiteral(std::to_string(attackSpeed));
    statsCharacterText[2]->SetLiteral(fmt::format("{}%", critRate));  // a soldier's may have a fraction
    statsCharacterText[3]->SetLiteral(fmt::format("x{}", critCoeff));
    // The last two rows hold a zombie's health and armour. The board is shared, so they are hidden
    // each time in case a zombie was viewed before.
    for (int i = 4; i < 6; ++i) statsCharacterText[static_cast<std::size_t>(i)]->node().Parent()->SetActive(false);
    ShowBoard(kBoardHeightOfUnit);
}

// Changes the height alone; the width stays as laid out.
void BattleFieldUIManager::ShowBoard(float height) {
    inforBoard->SetSize({inforBoard->Size().x, height});
    inforBoard->SetActive(true);
}

void BattleFieldUIManager::ViewSoliderProfile(SoliderBattleFieldControl& solider) {
    SetupArmiesProfile(solider.nameArmy, solider.damage, solider.attackSpeed, solider.critRate, solider.critCoeff);
    avaImage->sprite = LoadSource::AvaSoliders(solider.id);
    const auto [levelStar, star] = BattleDataManager::StarUnit(solider.id);
    SetStar(levelStar, star);
    // Ids count from 0 and shown tiers from 1, so soldier 0 reads as tier 1.
    tierText->SetInserts({std::to_string(solider.id + 1)});
    // A negative stored level is raised to 0 first, so the board shows at least 1; a stored 3
    // reads 4.
    levelText->SetInserts({std::to_string(std::max(SoldierLevels()[static_cast<std::size_t>(solider.id)], 0) + 1)});
}

void BattleFieldUIManager::ViewHeavyTankProfile(HeavyTankBattleFieldControl& tank) {
    SetupArmiesProfile(tank.nameArmy, tank.damage, tank.attackSpeed, tank.critRate, tank.critCoeff);
    avaImage->sprite = LoadSource::HeavyTanksAvaS(tank.id);
    const auto [levelStar, star] = BattleDataManager::StarUnit(tank.tier);
    SetStar(levelStar, star);
    // Has to follow SetupArmiesProfile, which turns the badge on.
    tierBg->SetActive(false);
    levelText->SetInserts({std::to_string(tank.level + 1)});
}

// Only the soldiers' boards wait for auto to end; a zombie's opens whenever it is tapped.
void BattleFieldUIManager::ViewZombieProfile(ZombieBattleFieldControl& zombie) {
    avaImage->node().SetActive(true);
    // Null when there is no zombie manager; the portrait then falls back to an empty sprite.
    const WarZombieSource* source =
        ZombieBattleFieldManager::Instance ? ZombieBattleFieldManager::Instance->GetZombieSource(zombie.Id()) : nullptr;
    // The list of frames is tested first, since front() on an empty vector is undefined.
    avaImage->sprite =
        source && !source->spriteData.idleLeftBot.empty() ? source->spriteData.idleLeftBot.front() : Sprite{};
    // Sizes are spread three apart on the scale that soldiers use by id: a size of value 2 gets
    // the stars of id 6.
    const auto [levelStar, star] = BattleDataManager::StarUnit(static_cast<int>(zombie.Size()) * 3);
    SetStar(levelStar, star);
    levelText->SetInserts({std::to_string(zombie.Level() + 1)});
    tierBg->SetActive(false);
    // Zombies are named in the player's language as on the map, the table's name standing in for a missing word.
    nameText->SetLiteral(
        LanguageManager::GetWord("zombie names", fmt::format("zombie {}", zombie.Id())).value_or(zombie.NameZombie()));
    statsCharacterText[0]->SetLiteral(Number(zombie.Damage()).DisplayNumber());
    statsCharacterText[1]->SetLiteral(std::to_string(zombie.AttackSpeed()));
    statsCharacterText[2]->SetLiteral(fmt::format("{}%", zombie.CritRate()));
    statsCharacterText[3]->SetLiteral(fmt::format("x{}", zombie.CritCoeff()));
    statsCharacterText[4]->SetLiteral(Number(zombie.TotalHp()).DisplayNumber());
    statsCharacterText[5]->SetLiteral(std::to_string(zombie.Armor()));
    // Turned on here because a soldier's or tank's board leaves these two rows hidden.
    for (int i = 4; i < 6; ++i) statsCharacterText[static_cast<std::size_t>(i)]->node().Parent()->SetActive(true);
    ShowBoard(kBoardHeight);
}

// Uses the star nodes already there: with five children and a star of 2, the first two show and
// three are hidden. A star above the child count shows them all and adds none.
void BattleFieldUIManager::SetStar(int levelStar, int star) {
    const Sprite sprite = LoadSource::StarTierSprite(levelStar);
    for (int i = 0; i < listStarTrans->ChildCount(); ++i) {
        Node& child = listStarTrans->Child(i);
        child.SetActive(i < star);
        if (auto* image = child.Get<Image>()) image->sprite = sprite;
    }
}

// Opens or closes the board with its last content. The portrait is turned on by the first profile
// viewed, and until then a press does nothing.
void BattleFieldUIManager::OnClickProfileCharacter() {
    if (avaImage->node().IsActive()) inforBoard->SetActive(!inforBoard->IsActive());
}

// The guides of the first battles

void BattleFieldUIManager::InitTutorial() {
    // The spawn guide is for players without the first merged kind, and is left out if kind 0 can
    // already be merged.
    if (!IsUnlocked(kFirstMergeKind) && !SoldierBattleFieldManager::Instance->IsUpgradeable(0)) {
        SetPointerSpawn();
        SpawnSoldierManager::OnClickSpawnSoldier.Add(this, [this] { OnClickSpawnBtnGuide1(); });
    }
    // Independent of the guide above: both can listen to the same press, each with its own button
    // to point at.
    if (!TutorialDataManager::Instance->CheckTut(kBonusTutorial))
        SpawnSoldierManager::OnClickSpawnSoldier.Add(this, [this] { OnClickSpawnBtnGuide2(); });
}

// A finger alone: a dark focus round the button would take the very press it asks for.
void BattleFieldUIManager::SetPointerSpawn() { NoticeEffectManager::Instance->SetFingerPointerCV(*spawnSoldier); }

// The finger is taken off at each press and put back only while a merge still lacks soldiers: with
// one of kind 0 on the field it returns, with two it stays away.
void BattleFieldUIManager::OnClickSpawnBtnGuide1() {
    NoticeEffectManager::Instance->SetOffFingerPointerCV(*spawnSoldier);
    if (!IsUnlocked(kFirstMergeKind) && SoldiersOnField(0) <= 1) SetPointerSpawn();
}

// Points at the bonus button once the counter reaches the sample: with a sample of 10, nothing
// happens at 9 and the finger appears at 10. Auto play presses that button itself, so no finger is
// shown during it.
void BattleFieldUIManager::OnClickSpawnBtnGuide2() {
    if (isAuto || !SpawnSoldierManager::Instance) return;
    if (BattleDataManager::Instance->data.currentBonusSoldier >= SpawnSoldierManager::Instance->bonusSoldierSample)
        NoticeEffectManager::Instance->SetFingerPointerCV(bonusSoldierBtn->node());
}

// Lifts the black panel when the first soldier of a locked kind appears, which is what the merge
// hint asked for. It depends on the spawn event coming before the ready event, where the kind is
// unlocked and this test would fail. The range is tested first because IsUnlocked does not check
// its index.
void BattleFieldUIManager::ActionOnSoldierSpawnGuide(int id) {
    if (id <= kLastKind && !IsUnlocked(id) && SoldiersOnField(id) == 1) SetBlackPanel(false);
}

// Handles two cases. A soldier of a locked kind unlocks it, with a greeting and perhaps the
// special ability, and ends there. A soldier of a known kind may instead start the hint to merge
// two into the next kind.
void BattleFieldUIManager::ActionOnSoldierReadyGuide(int id) {
    if (!IsUnlocked(id)) {
        BattleDataManager::Instance->UnlockSoldier(id);
        // Runs after the unlock, so that the stats are set up with the new kind included.
        BattleDataManager::Instance->InitStatsAllArmies();
        if (std::ranges::find(kPanelKinds, id) != kPanelKinds.end()) {
            NoticeText::Instance->OffText();  // the merge hint is done with, and would sit over the greeting
            GetArmyPanel::Instance->ShowArmy(ShowedCardData(id));
        }
        if (id == kSpecialAbilityKind)
            Dialog::Instance->OpenNormalSmallDialog(
                WhileAlive(this,
                           [this] {
                               SetupOpenAutoAndDefenseBattleField(*Dialog::NormalSmallDialogI);
                               Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(
                                   this, [] { Dialog::Instance->OnClickCloseDialog(); });
                           }),
                WhileAlive(this, [this] {
                    // OnCreate wired both buttons for the locked state, so they are switched over
                    // here without waiting for the next battle.
                    SetStateSpecialFeature(true);
                    IntroAutoAndDefenseGuide();
                }));
        return;
    }
    // Hints only while the next kind is locked, at least two of this kind are on the field and no
    // hint is showing. Two soldiers of kind 0 with kind 1 locked start it; with kind 1 unlocked
    // they do not. Testing id first also keeps id + 1 from being looked up for the later kinds.
    if (id > kSpecialAbilityKind || IsUnlocked(id + 1) || SoldiersOnField(id) <= 1 || IsBlackPanel()) return;
    NoticeText::Instance->ShowFlashText("tutorial", "merge solider");
    SetBlackPanel(true);
    const auto& list = SoldierBattleFieldManager::Instance->SolidersOf(id);
    // Lifts the soldiers in the first two entries over the black panel. Empty entries are skipped
    // and not replaced by later ones, and a shorter list simply ends sooner.
    for (int i = 0; i < std::min(static_cast<int>(std::ssize(list)), 2); ++i)
        if (list[static_cast<std::size_t>(i)])
            SoldierBattleFieldManager::Instance->SetArmiesGuideOrder(*list[static_cast<std::size_t>(i)], true);
    CameraController::MoveCam({}, kCameraVelocity, true);
}

// Acts while the saved list of tanks is still empty, so it lifts the panel for a first tank and
// leaves it alone for players who already own one.
void BattleFieldUIManager::ActionOnHeavyTankRandomGuide(int /*id*/) {
    if (BattleDataManager::Instance->data.listHeavyTanksData.empty()) SetBlackPanel(false);
}

void BattleFieldUIManager::IntroAutoAndDefenseGuide() {
    NoticeEffectManager::Instance->SetFingerPointerCV(autoPlayBtn->node());
    // Remembers that the finger is up, so that OnClickAutoBtn knows to remove it and go on to the
    // gun.
    isFingerOnAuto_ = true;
}

}  // namespace wk
