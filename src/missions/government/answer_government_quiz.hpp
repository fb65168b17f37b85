// The player answers the council's current question, which moves the four stocks and uses up a task.
#pragma once

#include "foundation/actions/player_action.hpp"

namespace wk {

struct AnswerGovernmentQuiz {
    bool isAnswer1 = true;  // or the second answer
};

// Locked while no task is left.
Refusal Check(const AnswerGovernmentQuiz& action);
// Applies the answer, draws the next question and pays the experience.
void Execute(const AnswerGovernmentQuiz& action);

}  // namespace wk
