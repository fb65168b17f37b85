// The mission dialog's third tab: the four weekly coffers over the list of the twenty missions.
#pragma once

#include <array>

#include "missions/data/daily_reward_data.hpp"
#include "missions/data/weekly_mission_data.hpp"
#include "missions/views/chest_button.hpp"
#include "missions/views/mission_row.hpp"

namespace wk {

class WeeklyMissionObjs : public Component {
public:
    enum CofferImage { kClosed, kOpen, kWaiting };

    void SetCoeffImage(int cofferOrder, CofferImage imageOrder) const;
    // The fullest bar first, and the claimed rows last.
    void SortListElements() const;

    std::array<Ref<ChestButton>, DailyRewardData::kCofferCount> rewardCoffer;
    Ref<ChangeTextLanguageControl> timeResetText;
    std::array<Ref<MissionRow>, WeeklyMissionData::kMissionCount> weeklyMissionElement;  // by order

private:
    void OnBuild() override;
};

}  // namespace wk
