#include "balance/round_trial.hpp"

#include <memory>
#include <optional>

#include "balance/auto_player.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/wall/wall_battle_field_control.hpp"
#include "city/resources/resources_data_manager.hpp"
#include "engine/core/random.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk::balance {
namespace {

constexpr int kStartingStack = 10;
constexpr int kFirstTankR = 0;
constexpr double kMostOpeningSeconds = 60;
// Longer than any round's timetable: a wall that still stands then has held.
constexpr double kMostBattleSeconds = 900;
// A player glances at the battle a few times a second.
constexpr int kFramesBetweenLooks = 6;

void Arm(const Army& army) {
    BattleDataManager& manager = *BattleDataManager::Instance;
    BattleData& data = manager.data;
    data.listOrderSolidersInBattle.fill(BattleData::kEmptySlot);
    data.currentStackSoldier = kStartingStack;
    data.currentBonusSoldier = 0;
    if (army.soldierLevel >= 0) data.listUpgradedSolidersLevel.fill(army.soldierLevel);
    data.listHeavyTanksData.clear();
    data.listOrderHeavyTanksInBattle.clear();
    for (int order = 0; order < army.tanks; ++order) {
        data.listHeavyTanksData.push_back(std::make_shared<HeavyTankData>(HeavyTankData{.id = kFirstTankR}));
        data.listOrderHeavyTanksInBattle.push_back(order);
    }
    manager.InitStatsAllArmies();
    ResourcesDataManager& resources = *ResourcesDataManager::Instance;
    resources.SubtractIron(resources.TotalIron());
}

}  // namespace

Outcome FightRound(pilot::Session& session, int round, const Army& army) {
    // The same army in the same round fights the same battle, whatever was fought before it.
    Random::Seed(static_cast<std::uint64_t>(round) * 100'000 + static_cast<std::uint64_t>(army.soldierLevel + 1) * 10 +
                 static_cast<std::uint64_t>(army.tanks));
    Arm(army);
    BattleDataManager::Instance->zombieLevel = round;
    BattleDataManager::Instance->levelOfDifficult = 0;
    // What the city would have shown between two battles, such as a companion who comes to join, the player has
    // dealt with there.
    Dialog::Instance->CloseAllCurrentDialogs();
    const BattleFieldControl* before = BattleFieldControl::Instance.Get();
    LoadSceneManager::LoadScene(SceneName::BattleField, false);
    AutoPlayer player(session);
    const auto hasStarted = [before] {
        return BattleFieldControl::isGameRunning && BattleFieldControl::Instance &&
               BattleFieldControl::Instance.Get() != before;
    };
    // What the last battle left open waits for the player too.
    for (const double giveUpAt = Time::Real() + kMostOpeningSeconds; !hasStarted() && Time::Real() < giveUpAt;)
        if (!player.Act()) session.Frame();
    if (!hasStarted()) return {};

    std::optional<bool> end;
    BattleFieldControl::OnEndGame.Add(BattleFieldControl::Instance.Get(), [&end](bool isWin) {
        if (!end) end = isWin;
    });
    const double start = Time::Game();
    while (!end && Time::Game() - start < kMostBattleSeconds) {
        if (!player.Act())
            for (int frame = 0; frame < kFramesBetweenLooks; ++frame) session.Frame();
    }
    const WallBattleFieldControl* wall = WallBattleFieldControl::Instance.Get();
    Outcome outcome{.isWon = end.value_or(false),
                    .isDecided = end.has_value(),
                    .seconds = Time::Game() - start,
                    .wallLeft = wall && wall->Hp() > 0 ? wall->CurrentHp() / ToFloat(wall->Hp()) : 0};
    return outcome;
}

}  // namespace wk::balance
