// The betting arena: open three hours a day by the server's clock, where the player and the rival agree on a share of
// the player's gold, diamonds and potions, and a won match pays it.
#pragma once

#include <array>

#include "engine/core/component.hpp"
#include "foundation/number/currency.hpp"
#include "foundation/time/clock_manager.hpp"
#include "foundation/time/date.hpp"

namespace wk {

class ZombieHuntBetPanel;

enum class BetOptionStatus { Ready, NoBet, Cancel, PlayNow };

// On a node of the hunt scene that stays active, so its clock runs while the panels are hidden. It lays the four
// stakes out in the hunt canvas's bet panel, and brings the quick and practice matches along.
class ZombieHuntBetArenaControl : public Singleton<ZombieHuntBetArenaControl> {
public:
    static constexpr int kOptions = 4;
    static constexpr const char* kCategory = "hunt arena";  // of the arena's words
    static constexpr int energyBetArena = 20;
    static constexpr std::array<float, kOptions> rewardPercentage{0.1f, 0.2f, 0.5f, 0.8f};
    // Opening hours of the server's day, [start, end).
    static constexpr std::array<std::array<int, 2>, 3> availableTimeMileStones{{{6, 7}, {14, 15}, {22, 23}}};

    static inline Event<> OnStartBet;
    static inline Event<int> OnUserChooseReward;
    static inline Event<> OnUserCancelChoice;

    std::array<BetOptionStatus, kOptions> betOptionStatus{};
    std::array<std::array<Currency, 3>, kOptions> rewardValues{};  // gold, diamonds, potions
    int rewardOrder = 0;
    ClockManager betArenaClock{*this};

    // Whether the arena is open at `now`, and the whole seconds to the next opening or closing: never below 1, so a
    // count-down begun in the last second before a boundary still waits for it.
    struct Opening {
        bool isOpen = false;
        int seconds = 1;
    };
    static Opening OpeningAt(DateTime now);

    void InitTime();
    // Gold and "until end event" while open, gray and "until start event" while closed; `onDone` at the boundary.
    void SetBetArenaText(bool isAvailable, int time, Action onDone);
    void OnClickAvailableArenaBtn();
    void CalculateValues();
    void OnClickBetBtn(int order);
    void PressReadyBtn(int order);
    void PressCancelBtn();
    // The rival's proposal: that option is the player's to take, the others stay open.
    void CompetitorPropose(int order);
    // By the player's press or the rival's acceptance; the first one counts. Takes the arena's energy.
    void ChooseRewardDone(int order);
    bool IsAgreed() const { return isAgreed; }
    // The agreed stake, raised by the victory buff.
    std::array<Currency, 3> RewardAfterBuff() const;
    void EndGame(bool isWin);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void SetOptionStatus(int order, BetOptionStatus status);
    Task StartAgreedMatchIE();

    Ref<ZombieHuntBetPanel> betPanel;
    bool isAgreed = false;
};

}  // namespace wk
