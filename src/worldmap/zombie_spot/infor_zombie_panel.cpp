/*
 * Fills the panel of a zombie spot and decides what its attack button does. SetupZombiePanel
 * stores the spot's order and level and settles two flags, hasRow and isAttackable, which the
 * button and the difficulty step then branch on. The shared BattleDataManager carries the chosen
 * round and difficulty between the steps, so the round is set there first, its figures are read
 * next and the difficulty is applied last. From there the button runs Attack, which checks,
 * executes and loads the battle scene, or GoToFrontier, or just shows a notice.
 */
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "battle/army/battle_data_manager.hpp"
#include "battle/data/zombies_stats.hpp"
#include "battle/results/attack_round.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scenes.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "worldmap/map/search_world_map_panel.hpp"
#include "worldmap/map/world_map_control.hpp"
#include "worldmap/map/world_map_markers.hpp"

namespace wk {
namespace {

constexpr std::array kOpenSounds{"click_zombie_02", "click_zombie_03", "battle_EnemyDeath_Germes_07",
                                 "zombie_through_the_wall", "zombie_out_the_building"};
constexpr float kBossFps = 10;

// The index of a row is the zombie level, counted from zero.
const std::vector<RoundData>& Rounds() { return PullSourceManager::commonData.listRoundData; }

}  // namespace

void InforZombiePanel::OnCreate() {
    closeBtn->onClick.Set(this, [this] { ClosePanel(); });
    for (int d = 0; d < kDifficulties; ++d) {
        // The difficulty is captured by value, so each button keeps its own number after the loop
        // variable is gone.
        levelOfDifficultBtns[static_cast<std::size_t>(d)]->onClick.Set(this, [this, d] {
            PlaySound("01_ClickNext");
            OnClickMultipleBtn(d);
        });
    }
}

void InforZombiePanel::OpenInforZombiePanel(int order, int level, Vec2 position) {
    PlaySound(kOpenSounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kOpenSounds.size())))]);
    zombieObjs->SetActive(true);
    rescueObjs->SetActive(false);
    huntZombieObjs->SetActive(false);
    // The content is filled before the panel opens, so the numbers of the previous spot are not
    // shown first.
    SetupZombiePanel(order, level, position);
    OpenPanel(true);
}

void InforZombiePanel::SetupZombiePanel(int order, int level, Vec2 position) {
    orderZombie = order;
    levelZombie = level;
    // With 40 rounds, levels 0 to 39 have a row, while -1 and 40 have none. Everything below that
    // indexes Rounds() relies on this flag.
    hasRow = level >= 0 && level < std::ssize(Rounds());
    // The order of the operands keeps IsAvailableAttack from being asked about a level without a
    // row.
    isAttackable = hasRow && BattleDataManager::IsAvailableAttack(level);
    BattleDataManager& army = *BattleDataManager::Instance;
    // Has to run before zombieAmount, rewards and zombiePower are read. Without a row the manager
    // is not told of this spot, so its figures may belong to another round and the texts show a
    // dash instead.
    if (hasRow) army.UpdateRoundDetailOnChoiceZombie(level);

    const BasicDataZombie boss = hasRow ? Rounds()[static_cast<std::size_t>(level)].bossData : BasicDataZombie{};
    SetZombieImage(boss.id);
    // Boss levels count from zero and are shown from one: a stored 4 reads "Lv.5".
    nameModeText->SetLiteral(fmt::format("{} (Lv.{})", ZombieName(boss.id), boss.level + 1));
    inforText[1]->SetLiteral(hasRow ? std::to_string(army.zombieAmount) : "-");
    // The casts cut towards zero: (1.237, -0.456) is shown as (123, -45).
    inforText[2]->SetLiteral(
        fmt::format("({}, {})", static_cast<int>(position.x * 100), static_cast<int>(position.y * 100)));
    // Straight distance from the map's origin, ten to a map unit: a marker at (3, 4) reads "50Km".
    inforText[3]->SetLiteral(
        fmt::format("{}Km", static_cast<int>(std::sqrt(position.x * position.x + position.y * position.y) * 10)));

    // The flags are read when the button is pressed, not captured here, so the press answers for
    // the spot that was set up last.
    attackBtn->onClick.Set(this, [this] {
        if (isAttackable) return Attack();
        if (hasRow) return GoToFrontier();
        NoticeText::Instance->ShowFlashText("battle field", "cannot attack");
        MusicGlobal::Instance->PlayCannotBuySound();
    });
    if (isAttackable) {
        cannotAttackTextObj->SetActive(false);
        rewardsGroup->SetActive(true);
        rewardsView->SetupRewards(army.rewards, false, true);
        attackBtn->SetTone(ButtonTone::Gold);
        attackBtn->label->SetText("UI", "attack");
    } else {
        cannotAttackTextObj->SetActive(true);
        rewardsGroup->SetActive(false);
        attackBtn->SetTone(ButtonTone::Red);
        attackBtn->label->SetText("UI", "active");
        auto& words = *cannotAttackTextObj->Get<ChangeTextLanguageControl>();
        // Past the last round there is no frontier to reach: the spot waits for rounds to come.
        if (hasRow)
            words.SetText("zombie spot", "locked round", {std::to_string(army.data.attackableZombie + 1)});
        else
            words.SetText("zombie spot", "no round");
    }
    // A locked round keeps a solid button because the press still leads to the frontier. It fades
    // only when there is no row.
    attackBtn->face->color.a = hasRow ? 1 : 0.5f;
    difficultGroup->SetActive(true);
    // Every setup falls back to the first difficulty. This comes after SetupRewards, since the
    // step rescales the rewards that the view already holds.
    OnClickMultipleBtn(0);
}

void InforZombiePanel::OnClickMultipleBtn(int difficulty) {
    BattleDataManager& army = *BattleDataManager::Instance;
    // Stored before the figures are asked for: EnergyForRound and RewardCoeff get no difficulty as
    // an argument, and Attack later reads it back from here.
    army.levelOfDifficult = difficulty;
    ChangeLevelOfDifficultDisplay(difficulty);
    if (!hasRow) {
        inforText[0]->SetLiteral("-");
        lostEnergyText->SetLiteral("-");
        return;
    }
    inforText[0]->SetLiteral(
        army.zombiePower.Multiply(ToFloat(BaseZombiesStats::PowerLevelCoeff(difficulty))).DisplayNumber());
    lostEnergyText->SetLiteral(std::to_string(army.EnergyForRound()));
    rewardsView->MultipleRewardValue(ToFloat(army.RewardCoeff()));
}

void InforZombiePanel::ChangeLevelOfDifficultDisplay(int difficulty) {
    for (int d = 0; d < kDifficulties; ++d)
        levelOfDifficultBtns[static_cast<std::size_t>(d)]->SetTone(d == difficulty ? ButtonTone::Green
                                                                                   : ButtonTone::Gray);
}

void InforZombiePanel::SetZombieImage(int zombieId) {
    // Stopped before the early return as well, so an old animation cannot go on changing the image
    // of a new spot.
    bossAnim.Stop();
    Image& boss = *zombieImage->Get<Image>();
    const WorldMapControl* map = WorldMapControl::Instance.Get();
    // An id outside the known kinds borrows the nearest one: -1 becomes 0, and kZombieKinds
    // becomes the last kind. This also keeps the array index below in range.
    const int kind = std::clamp(zombieId, 0, WorldMapControl::kZombieKinds - 1);
    if (!map || map->idleLeftBotZombie[static_cast<std::size_t>(kind)].empty()) {
        boss.SetActive(false);
        return;
    }
    boss.SetActive(true);
    bossAnim =
        Master::PlayAnimationFPS(boss, map->idleLeftBotZombie[static_cast<std::size_t>(kind)], kBossFps, true, *this);
}

void InforZombiePanel::Attack() {
    // A second press before the map has gone would pay for the battle again.
    if (LoadSceneManager::isLoading) return;
    const AttackRound action{.zombieLevel = levelZombie,
                             .levelOfDifficult = BattleDataManager::Instance->levelOfDifficult,
                             .spotOrder = orderZombie};
    // Asked before anything is executed. A locked round and a shortage have their own answers
    // below, ShowRefusal takes the other kinds, and a refusal that converts to false lets the
    // attack go on.
    const Refusal refusal = Check(action);
    // The battle ground is not built yet in every version of the game: without it the attack costs nothing.
    if (refusal.kind == Refusal::locked || !Scenes::Has(Index(SceneName::BattleField))) {
        NoticeText::Instance->ShowFlashText("battle field", "cannot attack");
        MusicGlobal::Instance->PlayCannotBuySound();
        return;
    }
    if (refusal.kind == Refusal::shortage) return UserAssetManager::BuyFullEnergy();
    if (refusal) return ShowRefusal(refusal);
    Execute(action);
    PlaySound("01_ClickNext");
    LoadSceneManager::LoadScene(SceneName::BattleField, true);
}

void InforZombiePanel::GoToFrontier() {
    ClosePanel();
    SearchWorldMapPanel& search = *SearchWorldMapPanel::Instance;
    // SearchZombie is given no level, so the slider has to be moved before it is called.
    search.levelSelectionSlider->SetValue(ToFloat(BattleDataManager::Instance->data.attackableZombie));
    search.SearchZombie();
}

void InforZombiePanel::ClosePanel() {
    FullSizePanel::ClosePanel();
    bossAnim.Stop();
    // The sprite is cleared after the animation has stopped, because a running one would set the
    // next frame again.
    if (Image* boss = zombieImage->Get<Image>()) boss->sprite = {};
}

}  // namespace wk
