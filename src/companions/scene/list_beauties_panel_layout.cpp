#include "companions/cards/beauty_card_obj.hpp"
#include "companions/scene/list_beauties_panel.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr int kMostCompanions = 43;  // those that the table may hold

}  // namespace

void ListBeautiesPanel::OnBuild() {
    // The footer leaves the story's finger room under the date button, where it hides no card's words.
    const kit::Frame frame = BuildScreen({.title = {"main menu", "beauty"}, .footer = 300});
    panelChild = frame.root;  // the frame too, since the panels over it let the scene show through
    gridControl = kit::Grid(frame.body, "gridControl", at::Fill(0, 24, 0, 24), CardObj::kSize, {26, 30});
    for (int id = 0; id < kMostCompanions; ++id) {
        listBeautyCard.emplace_back(&gridControl->content->AddChild(fmt::format("beauty{}", id)).Add<BeautyCardObj>());
        listSortId.push_back(id);
    }
    randomDateBtn = kit::TextButton(frame.footer, "randomDateBtn", at::Top(0, -110, 860, 140), ButtonTone::Green);
    kit::Picture(randomDateBtn->node(), "heart", at::Left(56, 6, 84, 84), "Card/level_heart");
    dateText = randomDateBtn->label;
    dateText->node().placement = at::Fill(100, 10, 30, 16);
}

}  // namespace wk
