// The government quiz's four draining stocks, the buffs that they set, and the tasks that refill them.
#pragma once

#include <array>

#include "foundation/time/cooldown_turn.hpp"
#include "foundation/util/random_no_repeat.hpp"
#include "missions/data/government_data.hpp"

namespace wk {

// An element's `order`: economy, society, army, environment.
class GovernmentDataManager : public Singleton<GovernmentDataManager> {
public:
    static constexpr int kElements = GovernmentData::kElementCount;
    static constexpr int maxTask = 10;
    static constexpr int taskTimeCooldown = 180;
    static constexpr int buyTaskDiamond = 10;  // the suggestions cost the same
    static constexpr int suggestionsBuy = 10;
    // Where each band ends, in seconds of stock, and its buff in percent.
    static constexpr std::array elementPointMileStone{1800, 5400, 7200};
    static constexpr std::array effectBuffValue{-1, 1, 5};
    static constexpr int kFullStock = elementPointMileStone.back();

    static inline Event<int, int> OnElementTimeChange;  // the order and the seconds left
    static inline Event<int> OnElementDone;

    GovernmentData data;
    CooldownTurn turnDataControl{maxTask, taskTimeCooldown, *this};

    // The stocks drain from now on, but only while the game runs.
    void RunGovernmentQues();
    void DoneTask(bool isAnswer1);

    // The band that is shown.
    static int ElementState(int order);
    // The seconds that an answer to the current question adds, or takes away.
    int ElementPoint(bool isAnswer1, int order) const;
    static int CharId();

private:
    void OnCreate() override;
    void FillQuestionBag();
    void OnUserDataReady();
    void StartRunElement(int order);
    void UpdateEffect(int order) const;

    std::array<ClockManager, kElements> elementClocks{ClockManager(*this), ClockManager(*this), ClockManager(*this),
                                                      ClockManager(*this)};
    RandomNoRepeat<int> randomQuest;
};

}  // namespace wk
