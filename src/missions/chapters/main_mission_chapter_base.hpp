// One chapter of the main missions: what its eight missions ask for, and how far the player is with each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/text/text_data.hpp"
#include "missions/data/main_mission_data.hpp"

namespace wk {

// A mission's `order` is its place in the chapter.
class MainMissionChapterBase {
public:
    static constexpr int kChapterCount = 19;
    using Keys = std::array<std::string_view, MainMissionData::kMissionCount>;

    explicit MainMissionChapterBase(int idChapter);

    Keys missionType;

    int IdChapter() const { return idChapter; }
    // The order of the mission with this key, or -1.
    int CheckHasMission(std::string_view missionName) const;
    TextData DesText(int order) const;
    int MileStone(int order) const;
    bool IsDoneMission(int order) const;
    std::string ProcessMission(int order) const;  // "3/5"

private:
    int idChapter;
};

}  // namespace wk
