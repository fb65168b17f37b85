/*
 * Gives a soldier its damage, its animation frames and its answer to a tap. The kind in `id` picks
 * the stats, the sheet kept by the soldier manager and the shot sound. A tap merges the soldier
 * when it is ready and its kind can be upgraded, and otherwise opens its profile.
 */
#include "battle/soldiers/solider_battle_field_control.hpp"

#include <array>

#include "battle/army/battle_data_manager.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/soldiers/soldier_battle_field_manager.hpp"
#include "foundation/audio/music_global.hpp"

namespace wk {
namespace {

constexpr int kFramesPerDirection = 16;
constexpr int kAttackFrames = 8;
constexpr std::array<std::string_view, SoldierBattleFieldManager::kKinds> kShotSounds{
    "shot_soldier1",           "shot_soldier2",         "shot_soldier2",
    "battle_shot_gatling",     "battle_shot_munroe_01", "battle_shot_m_rocket_01",
    "battle_shot_nitrogen_01", "battle_shot_munroe_01", "battle_shot_plazma_01"};

}  // namespace

void SoliderBattleFieldControl::OnCreate() {
    ArmiesBattleFieldControl::OnCreate();
    PrepareSounds(kShotSounds);
}

void SoliderBattleFieldControl::SetupStat(int dataListOrder) {
    ArmiesBattleFieldControl::SetupStat(dataListOrder);
    damage = BattleDataManager::Instance->GetSoliderStats(id).DamageAfterBuff();
}

int SoliderBattleFieldControl::GetAttackDir(float deltaAngle) const {
    // The upper bounds are exclusive: 22.4 gives 0, 22.5 gives 1 and 67.5 gives 2.
    if (deltaAngle < 22.5f) return 0;
    if (deltaAngle < 67.5f) return 1;
    return 2;
}

FrameList SoliderBattleFieldControl::GetListSprite(STATEARMY state, int typeSprite) {
    const auto* manager = SoldierBattleFieldManager::Instance.Get();
    if (!manager || id < 0 || id >= SoldierBattleFieldManager::kKinds) return {};
    const FrameList& sheet = manager->listSoliderSources[id];
    // Attack frames come before idle ones in each direction, so direction 1 at idle starts at 1 *
    // 16 + 8 = 24 and takes frames 24 to 31.
    const int first = typeSprite * kFramesPerDirection + (state == STATEARMY::ATTACK ? 0 : kAttackFrames);
    if (static_cast<int>(std::ssize(sheet)) < first + kAttackFrames) return {};
    // Asking for attack frames is what sounds the shot, so a call made for any other purpose would
    // be heard too.
    if (state == STATEARMY::ATTACK) PlaySound(kShotSounds[id], {.ignoreIfPlaying = true});
    return sheet.Slice(first, kAttackFrames);
}

void SoliderBattleFieldControl::OnClickBody() {
    SoldierBattleFieldManager& manager = *SoldierBattleFieldManager::Instance;
    if (isReady && manager.IsUpgradeable(id)) {
        manager.UpgradeSolider(*this, true);
        return;
    }
    if (BattleFieldUIManager::Instance) BattleFieldUIManager::Instance->ViewSoliderProfile(*this);
}

}  // namespace wk
