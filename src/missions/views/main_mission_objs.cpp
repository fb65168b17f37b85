/*
 * Builds a tab with two faces, the chapter's banner over its rows and a notice for when there is
 * no chapter, and lets a controller switch between them. OnBuild has to run before the setters,
 * which write straight through the references it fills. The rows are public and stand in mission
 * order, so they are filled from outside.
 */
#include "missions/views/main_mission_objs.hpp"

#include <fmt/format.h>

#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kRowGap = 16;
constexpr float kRowPitch = MissionRow::kHeight + kRowGap;
constexpr float kPeek = 80;  // of the next row, to show that the list goes on

}  // namespace

void MainMissionObjs::OnBuild() {
    missionContent = node().AddChild("missionContent", at::Fill());
    Node& banner = kit::Picture(*missionContent, "banner", at::Top(0, -164, 1020, 280), "Mission/banner").node();
    chapterNumberText = kit::Words(banner, "chapterNumberText", at::TopLeft(340, -54, 600, 64),
                                   kit::Outlined(46).Left().Tinted(palette::kGold));
    chapterNameText = kit::Words(banner, "chapterNameText", at::TopLeft(365, -160, 650, 150),
                                 kit::Outlined(60).Left().Top().Wrapped());

    // Five pitches of 224 + 16 = 240 and the peek of 80 make 1280. MissionDialog uses the same
    // kRowsInView to choose which end to scroll to, so a change of the constant moves both.
    const float listHeight = kRowsInView * kRowPitch + kPeek;
    listElementTrans = kit::List(*missionContent, "listElementTrans", at::BottomBand(20, listHeight, 24), kRowGap);
    for (int order = 0; order < std::ssize(listElementView); ++order) {
        Node& row =
            listElementTrans->content->AddChild(fmt::format("row{}", order), at::TopBand(0, MissionRow::kHeight));
        listElementView[order] = row.Add<MissionRow>(LoadSource::Box2);
    }

    noMissionText = node().AddChild("noMission", at::Fill());
    kit::Picture(*noMissionText, "laurels", at::Centre(0, 220, 620, 560), "Mission/laurels");
    kit::Words(*noMissionText, "noMissionText", at::Centre(0, -230, 860, 280), kit::Prose(52),
               {"mission", "no mission"});
    // Content on and notice off is the state until SetHasChapter is first called.
    noMissionText->SetActive(false);
}

void MainMissionObjs::SetHasChapter(bool hasChapter) const {
    missionContent->SetActive(hasChapter);
    noMissionText->SetActive(!hasChapter);
}

void MainMissionObjs::SetTitleChapter(const TextData& chapterNumber, const TextData& chapterTitle) const {
    chapterNumberText->SetText(chapterNumber);
    chapterNameText->SetText(chapterTitle);
}

// 0 is the top of the list and 1 its bottom; no position between them is used.
void MainMissionObjs::SetViewList(bool isTop) const { listElementTrans->SetNormalized(isTop ? 0 : 1); }

}  // namespace wk
