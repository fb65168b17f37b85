// The mission dialog's first tab: the chapter's title over the list of its eight missions.
#pragma once

#include <array>

#include "missions/data/main_mission_data.hpp"
#include "missions/views/mission_row.hpp"

namespace wk {

class ScrollView;

class MainMissionObjs : public Component {
public:
    static constexpr int kRowsInView = 5;

    void SetHasChapter(bool hasChapter) const;
    void SetTitleChapter(const TextData& chapterNumber, const TextData& chapterTitle) const;
    void SetViewList(bool isTop) const;

    std::array<Ref<MissionRow>, MainMissionData::kMissionCount> listElementView;

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> chapterNumberText;
    Ref<ChangeTextLanguageControl> chapterNameText;
    Ref<Node> missionContent;
    Ref<Node> noMissionText;
    Ref<ScrollView> listElementTrans;
};

}  // namespace wk
