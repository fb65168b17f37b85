/*
 * Spends one council task on an answer, provided that a task is left.
 */
#include "missions/government/answer_government_quiz.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "missions/government/government_data_manager.hpp"

namespace wk {
namespace {

constexpr int kExpPerTask = 100;

}  // namespace

Refusal Check(const AnswerGovernmentQuiz&) {
    return GovernmentDataManager::Instance->data.currentTask > 0 ? Refusal() : Refusal::locked;
}

void Execute(const AnswerGovernmentQuiz& action) {
    // Checked again here, so a call without a task pays no experience.
    if (Check(action)) return;
    // Needs the current question still in place, as the answer's points belong to it.
    GovernmentDataManager::Instance->DoneTask(action.isAnswer1);
    UserAssetManager::Instance->AddExp(kExpPerTask);
    PlayerActions::Tell({PlayerActionKind::answerGovernmentQuiz});
}

}  // namespace wk
