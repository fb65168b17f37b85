#include "battle/results/result_battle_manager.hpp"

namespace wk {

void ResultBattleManager::OnBuild() {}
void ResultBattleManager::OnCreate() {}
void ResultBattleManager::SetBlackPanel(bool isOn) { isBlackPanel = isOn; }

}  // namespace wk
