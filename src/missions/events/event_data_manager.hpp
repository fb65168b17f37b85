// The Noel wheel's snowflakes and odds, and the missions of the monthly companion event.
#pragma once

#include "engine/core/component.hpp"
#include "foundation/time/clock_manager.hpp"
#include "missions/data/event_data.hpp"
#include "missions/data/weekly_mission_data.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

// Rewards are positions of card packages, and rates are percentages.
class EventDataManager : public Singleton<EventDataManager> {
public:
    struct NoelEventStats {
        static constexpr int timeCooldownSnow = 180;
        static constexpr int snowPerSpin = 5;
        static constexpr int diamondPerSpin = 50;
        static constexpr int snowFlakePointsMax = 15;
        static constexpr int pointMax = 1000;
        static constexpr std::array pointRewardMileStones{200, 400, 600, 800, 1000};
        static constexpr std::array rewardIds{2, 38, 22, 10};  // of all milestones but the last, which is drawn
        static constexpr std::array lastRewardIds{3, 13, 23, 39, 44, 45, 46, 47, 48};
        static constexpr auto lastRateRewardIds = std::to_array<float>({24, 24, 24, 24, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
        static constexpr std::array spinResult{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
        static constexpr auto spinRates = std::to_array<float>({30, 20, 15, 10, 10, 5, 4, 3, 2, 1});

        static CardList RewardCards(int mileStone);
        static CardList LastRewardCards();  // all that could be drawn
    };

    struct BeautyMonthlyStats {
        // By kind of weekly mission.
        static constexpr std::array<int, WeeklyMissionData::kMissionCount> missionMileStones{
            30, 30, 30, 6000, 6000, 6000, 6000, 6000, 10, 15, 30, 150, 30, 3, 15, 30, 1, 30, 30, 30};
        static constexpr std::array rewardProgressIds{66, 66, 69, 70};
        static constexpr std::array rewardMissionIds{55, 23, 66};  // every mission pays all of them

        // Both pass the slot.
        static inline Event<int> OnMissionChangeValue;
        static inline Event<int> OnMissionDone;

        static TextData Describe(int missionOrder);
        static CardList RewardProgress(int step);
        static CardList RewardMission();
    };

    static inline Event<int> OnNoelWheelTimeChange;  // seconds to the next snowflake
    static inline Event<> OnChangeSnowFlakePoints;
    static inline Event<bool> OnNoelWheelClockChange;

    EventData data;
    ClockManager noelWheelClock{*this};

    void ChangeSnowFlakes(int delta);
    static int RandomSpin();  // a position in `spinResult`
    static CardList RandomLastReward();

    // `missionOrder` is a kind of weekly mission, and `beautyMissionOrder` one of the event's five slots.
    static void ActionOnBeautyMonthlyEventChangeValue(int missionOrder, int valueChange);
    static int GetBeautyEventMissionOrder(int missionOrder);  // -1 when no slot has that kind
    static bool CheckDoneMission(int missionOrder, int beautyMissionOrder);
    // The schedule has worked out which window is running.
    void OnInitBeautyMonthlyEventDone(bool isNewWindow);

private:
    void OnCreate() override;
    void CatchUpSnowFlakes();
    void CooldownSnowFlakes(int second);
    void SetOffCooldown();
    void RedrawUnknownMissions();

    std::array<bool, EventData::BeautyMonthlyData::kSlotCount> isMissionDoneFlag = {};  // announced in this run
};

}  // namespace wk
