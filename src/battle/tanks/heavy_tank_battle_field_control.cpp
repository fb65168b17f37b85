/*
 * Fills a heavy tank's values from its line-up entry, picks its frames by direction and shows its
 * avatar for a short time. Two keys are in play: `dataListOrder` finds the owned tank's stats,
 * tier and level, while `id` finds the art of its kind. The avatar appears on arrival and again on
 * a tap.
 */
#include "battle/tanks/heavy_tank_battle_field_control.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/hud/battle_field_ui_manager.hpp"
#include "battle/tanks/heavy_tank_battle_field_manager.hpp"
#include "engine/core/delays.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/assets/load_source.hpp"

namespace wk {
namespace {

constexpr int kFramesPerDirection = 2;
constexpr float kAvatarSeconds = 3;

}  // namespace

void HeavyTankBattleFieldControl::SetupStat(int order) {
    dataListOrder = order;
    ArmiesBattleFieldControl::SetupStat(order);
    const auto& stats = BattleDataManager::Instance->GetHeavyTankStats(TankOrder{order});
    damage = stats.DamageAfterBuff();
    def = stats.DefAfterBuff();
    hp = stats.HpAfterBuff();
    // The entry must hold a tank; SpawnHeavyTank turns away empty and out-of-range orders before
    // it sets one up.
    const HeavyTankData& saved = *BattleDataManager::Instance->data.listHeavyTanksData[order];
    tier = saved.tier;
    level = saved.level;
}

void HeavyTankBattleFieldControl::SpawnArmyDone() {
    if (ava) ava->sprite = LoadSource::HeavyTanksAvaS(id);
    ShowAva();
}

void HeavyTankBattleFieldControl::ShowAva() {
    if (!ava) return;
    ava->node().SetActive(true);
    // The handle keeps one pending hide, so a tap during the three seconds starts the count again.
    Restart(hideAva_, CallAfterIE(kAvatarSeconds, WhileAlive(this, [this] { ava->node().SetActive(false); })));
}

int HeavyTankBattleFieldControl::GetAttackDir(float deltaAngle) const {
    if (deltaAngle < 11) return 0;
    if (deltaAngle < 33.5f) return 1;
    if (deltaAngle < 56) return 2;
    if (deltaAngle < 78.5f) return 3;
    return 4;
}

FrameList HeavyTankBattleFieldControl::GetListSprite(STATEARMY state, int typeSprite) {
    const auto* manager = HeavyTankBattleFieldManager::Instance.Get();
    if (!manager || id < 0 || id >= HeavyTankBattleFieldManager::kKinds) return {};
    const FrameList& sheet = manager->listHeavyTankSources[id];
    // Direction 3 starts at frame 6, and direction 4 ends the ten-frame sheet with frames 8 and 9.
    const int first = typeSprite * kFramesPerDirection;
    if (static_cast<int>(std::ssize(sheet)) < first + kFramesPerDirection) return {};
    // Idle holds the first frame of the pair; other states play both.
    return sheet.Slice(first, state == STATEARMY::IDLE ? 1 : kFramesPerDirection);
}

void HeavyTankBattleFieldControl::OnClickBody() {
    if (BattleFieldUIManager::Instance) BattleFieldUIManager::Instance->ViewHeavyTankProfile(*this);
    ShowAva();
}

}  // namespace wk
