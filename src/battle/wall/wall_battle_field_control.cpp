/*
 * Keeps the wall's hit points, its display and its repairs, and raises its pieces during the
 * opening. InitWall must run before the battle starts, as it sets the limits that damage and
 * repair work within. Hits and repairs both go through SetCurrentHp, which refreshes the display
 * through `onChangeHp` and ends the game at zero. Repairs run as a task between the start and end
 * events, and their iron is charged at the end.
 */
#include "battle/wall/wall_battle_field_control.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/camera_battle_field.hpp"
#include "city/buildings/build_construction_control.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

// A piece's site waits this long before its hammer falls.
constexpr float kSiteSeconds = 0.5f;

}  // namespace

void WallBattleFieldControl::OnCreate() {
    onChangeHp.Add(this, [this] { UpdateHp(); });
    for (const Text* text : {hpText.Get(), armorText.Get(), recoveryHpText.Get()})
        if (text) CameraBattleField::PrepareText(*text, text->node().LocalToWorld().yAxis.Length());
    BattleFieldControl::OnStartGame.Add(this, [this] { OnStartGame(); });
    BattleFieldControl::OnEndGame.Add(this, [this](bool isWin) { OnEndGame(isWin); });
}

// The repair task works on this wall's fields, so it must not outlast it.
void WallBattleFieldControl::OnDestroy() { recovery.Stop(); }

void WallBattleFieldControl::InitWall(WallTankShare tanks) {
    const WallStats& stats = BattleDataManager::Instance->wallStats;
    hp = stats.HpAfterBuff() + tanks.hp;
    armor = stats.armor + tanks.def;
    recoveryHpPerSecond = stats.HealRecoveryAfterBuff();
    // This has to be cleared before SetCurrentHp, which ignores every value while the wall counts
    // as broken.
    isBrokenWall = false;
    SetCurrentHp(ToFloat(hp));
    // The repair budget is the iron held at this moment; iron gained later in the battle does not
    // raise it.
    totalRecoveryHp = ResourcesDataManager::Instance ? ResourcesDataManager::Instance->TotalIron() : 0;
    recoveryHp = 0;
    InitWallInfor();
}

void WallBattleFieldControl::InitWallInfor() {
    if (fillHpImage) fillHpImage->fillAmount = 1;
    UpdateHp();
    if (recoveryHpText) recoveryHpText->SetText("+" + std::to_string(recoveryHpPerSecond));
    if (armorText) armorText->SetText(std::to_string(armor));
}

void WallBattleFieldControl::SetCurrentHp(float value) {
    if (isBrokenWall) return;
    if (value <= 0) {
        // The flag is raised before EndGame, so a hit that lands during that call is turned away
        // and the defeat is not announced twice.
        isBrokenWall = true;
        value = 0;
        recovery.Stop();
        BattleFieldControl::EndGame(false);
    }
    currentHp = value;
    onChangeHp();
}

void WallBattleFieldControl::UpdateHp() {
    // Before InitWall `hp` is 0, and the test keeps that from becoming a division by zero.
    const float fraction = hp > 0 ? std::clamp(currentHp / ToFloat(hp), 0.0f, 1.0f) : 0;
    if (fillHpImage) fillHpImage->fillAmount = fraction;
    if (hpText) {
        // Every hit changes it, so it is put together on the stack.
        std::array<char, 32> text;
        // Two ints and the slash need at most 23 characters, so 32 are enough. No terminator is
        // written, which is why the length is passed along.
        const auto written = fmt::format_to_n(text.data(), text.size(), "{}/{}", ToInt(currentHp), hp);
        hpText->SetText({text.data(), static_cast<std::size_t>(written.out - text.data())});
    }
    // The cracks come one by one as the wall goes down.
    const int marks = static_cast<int>(listDamageMarks.size());
    for (int i = 0; i < marks; ++i) {
        if (!listDamageMarks[i]) continue;
        // The thresholds split the bar evenly. With six marks the first shows below 6/7 of the
        // health and the last below 1/7, so none shows on a full wall.
        const float threshold = 1 - ToFloat(i + 1) / ToFloat(marks + 1);
        listDamageMarks[i]->node().SetActive(fraction < threshold);
    }
}

void WallBattleFieldControl::BeAttack(int damage) {
    if (isBrokenWall) return;
    // Armour never stops a hit entirely: with 4 armour, 10 damage costs 6 and 3 damage still costs
    // 1.
    const int loss = damage > armor ? damage - armor : 1;
    SetCurrentHp(currentHp - ToFloat(loss));
}

bool WallBattleFieldControl::RepairOnce() {
    if (isBrokenWall) return false;
    if (currentHp < ToFloat(hp)) {
        // The last tick may be smaller: at 5 per second with 98 of 100 iron spent, it heals 2.
        const int heal = std::min(recoveryHpPerSecond, totalRecoveryHp - recoveryHp);
        // Only the missing health is charged. At 97 of 100 with a heal of 5, the cost is 3 and the
        // wall stops at 100.
        recoveryHp += std::min(heal, ToInt(ToFloat(hp) - currentHp));
        SetCurrentHp(std::min(currentHp + ToFloat(heal), ToFloat(hp)));
        // The budget is tested only after a repair; a full wall returns true, so the task keeps
        // ticking until there is damage to mend.
        if (recoveryHp >= totalRecoveryHp) return false;
    }
    return true;
}

Task WallBattleFieldControl::RecoveryHealthIE() {
    while (RepairOnce()) co_await GameSeconds(1);
}

void WallBattleFieldControl::OnStartGame() { recovery = Start(RecoveryHealthIE()); }

void WallBattleFieldControl::OnEndGame(bool /*isWin*/) {
    recovery.Stop();
    // The iron leaves the player's store here in one sum, and the reset below keeps a second end
    // event from charging it again.
    if (recoveryHp > 0 && ResourcesDataManager::Instance) ResourcesDataManager::Instance->SubtractIron(recoveryHp);
    recoveryHp = 0;
}

void WallBattleFieldControl::BuildPiece(SpriteRenderer& piece, int strokes, Action onDone) {
    // With no construction sites to play, the piece appears at once and `onDone` still runs, so
    // the opening can go on.
    if (!BuildConstructionControl::Instance) {
        piece.SetEnabled(true);
        Call(onDone);
        return;
    }
    AnimBuildTwControl& site = BuildConstructionControl::Instance->SetAnimBuild(piece.node(), piece.sorting.order);
    // The piece may go away while the hammer works, so the callback holds a reference it can test.
    Ref<SpriteRenderer> shown(piece);
    Start(Master::WaitAndDoIE(kSiteSeconds, WhileAlive(&site, [&site, shown, strokes, onDone] {
                                  site.AnimBuild(strokes, [shown, onDone] {
                                      if (shown) shown->SetEnabled(true);
                                      Call(onDone);
                                  });
                              })));
}

void WallBattleFieldControl::BuildTheFirstClass(Action onDone) {
    const auto& pieces = listEffectObj[0].listObj;
    if (pieces.empty()) return Call(onDone);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i]) continue;
        // All pieces of the group are built side by side; only the first carries `onDone`, so it
        // cannot run once per piece.
        BuildPiece(*pieces[i], kFirstStrokes, i == 0 ? WhileAlive(this, onDone) : Action{});
    }
}

void WallBattleFieldControl::EffectBuildClass(int order) {
    // Orders outside the 12 groups are ignored, so a caller can count past the last one.
    if (order < 0 || order >= kGroups) return;
    for (const Ref<SpriteRenderer>& piece : listEffectObj[order].listObj)
        if (piece) BuildPiece(*piece, 0, {});
}

}  // namespace wk
