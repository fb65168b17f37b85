// The game-table rows of the main and weekly missions, the records and the government quiz.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/bound.hpp"
#include "foundation/number/number.hpp"

namespace wk {

// Here and below, a reward is the position of a card package, which the whole set of tables checks.
inline constexpr int kMostMilestone = 1'000'000'000;
struct MainMissionChapterStats {
    struct MainMissionElementStats {
        int mileStones = 0;  // the target
        std::vector<int> rewards;

        WK_FIELDS(MainMissionElementStats, mileStones, rewards)
        bool AfterRead() {
            Bound(mileStones, 1, kMostMilestone);
            return true;
        }
    };

    std::vector<MainMissionElementStats> elementStats;
    std::vector<int> completeMissionRewards;

    WK_FIELDS(MainMissionChapterStats, elementStats, completeMissionRewards)
};

struct WeeklyMissionStats {
    int milestones = 0;  // the target
    int rewardId = 0;

    WK_FIELDS(WeeklyMissionStats, milestones, rewardId)
    bool AfterRead() {
        Bound(milestones, 1, kMostMilestone);
        return true;
    }
};

// Both arrays go by rank.
struct RecordsStats {
    std::array<ShortCutNumber, 8> mileStone;
    std::array<int, 8> idReward{};

    WK_FIELDS(RecordsStats, mileStone, idReward)
    // The tables hold whole coefficients only.
    bool AfterRead() const {
        return std::ranges::all_of(mileStone, [](ShortCutNumber at) { return at.coeff == std::trunc(at.coeff); });
    }
};

// Each answer adds seconds to, or takes them from, economy, society, army and environment.
struct GovernmentQuesStats {
    std::array<int, 4> answer1Point{};
    std::array<int, 4> answer2Point{};
    int characterId = 0;  // who asks

    WK_FIELDS(GovernmentQuesStats, answer1Point, answer2Point, characterId)
    bool AfterRead() {
        Bound(answer1Point, -kMostSeconds, kMostSeconds);
        Bound(answer2Point, -kMostSeconds, kMostSeconds);
        Bound(characterId, 0, kCouncil - 1);
        return true;
    }

private:
    static constexpr int kMostSeconds = 86'400;
    static constexpr int kCouncil = 5;  // who has a picture and a name
};

}  // namespace wk
