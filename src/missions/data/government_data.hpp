// The saved state of the government quiz.
#pragma once

#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

struct GovernmentData {
    static constexpr std::size_t kElementCount = 4;

    std::vector<int> elementPoint = std::vector<int>(kElementCount);  // seconds in stock
    int currentQuestion = 0;
    int currentTask = 0;   // turns available
    int cooldownTime = 0;  // seconds to the next turn
    int currentSuggestions = 0;

    void SetupDefault() { *this = {.elementPoint = std::vector<int>(kElementCount, 5400), .currentTask = 10}; }

    WK_FIELDS(GovernmentData, elementPoint, currentQuestion, currentTask, cooldownTime, currentSuggestions)

    // The stored list may have any length, but the quiz indexes all four elements.
    bool AfterRead() {
        if (elementPoint.size() < kElementCount) elementPoint.resize(kElementCount);
        return true;
    }
};

}  // namespace wk
