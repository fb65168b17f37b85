/*
 * Builds the surfaces that dialogs and full-screen panels stand on, and the tabs above a sheet.
 * FrameDialog and FrameScreen make the steel panel and pass it to Furnish, which lays the paper,
 * the footer band and the title ribbon into it. FitFrameToText later lays that paper anew with the
 * same rim and ribbon margins, so the constants must serve both. TabBar makes its buttons once,
 * when built, and afterwards only spaces and recolours them.
 */
#include "ui/kit/frames.hpp"

#include <algorithm>
#include <cmath>

#include "engine/canvas/text.hpp"

namespace wk {
namespace {

constexpr float kRim = 36;
constexpr float kBelowRibbon = 96;

// `root` and `steel` are the same node for a dialog and differ for a screen. With a footer of 170
// the paper ends 206 above the steel's foot, and the footer band runs from 18 up to that same 206.
kit::Frame Furnish(Node& root, Node& steel, kit::FrameOptions options) {
    const Placement paper = at::Fill(kRim, kBelowRibbon + options.header, kRim, kRim + options.footer);
    Node& body = kit::Panel(steel, "body", paper, kit::Surface::Paper).node();
    Node& footer = steel.AddChild("footer", at::BottomBand(kRim / 2, options.footer + kRim / 2, kRim));
    // Reads the steel's size now, so the steel must already have its width: 1000 gives a ribbon of
    // 600, and from 1100 on it stays at 700.
    const float ribbonWidth = std::min(steel.Size().x - 400, 700.0f);
    return {root, body, footer,
            kit::Ribbon(steel, "ribbon", at::Top(0, 0, ribbonWidth, 130), std::move(options.title))};
}

}  // namespace

void TabBar::OnBuild() {
    const int count = static_cast<int>(captions.size());
    for (int i = 0; i < count; ++i) {
        // The empty placement is filled in by Spread, once the tabs are all there to be counted.
        KitButton& tab = kit::IconButton(node(), "tab" + std::to_string(i), {}, "Kit/tab_off");
        tab.pressedScale = 1;
        tab.label = kit::Words(tab.node(), "label", at::Fill(12, 18, 12, 10), kit::Outlined(42).Wrapped(), captions[i]);
        tab.onClick.Add(this, [this, i] { onTap(i); });
        tabs.emplace_back(tab);
    }
    Spread();
    Select(0);
}

// Hidden tabs keep their index, so the numbers sent by onTap do not shift. The selection stays as
// it was, even if its own tab is hidden.
void TabBar::LeaveOut(int index) {
    tabs.at(index)->node().SetActive(false);
    Spread();
}

// Divides the width among the active tabs: the second of three spans 1/3 to 2/3, less 10 for the
// gap. With none active the loop skips them all before it divides by zero.
void TabBar::Spread() {
    const float shown = ToFloat(static_cast<int>(
        std::ranges::count_if(tabs, [](const Ref<KitButton>& tab) { return tab->node().IsActive(); })));
    float slot = 0;
    for (const Ref<KitButton>& tab : tabs) {
        if (!tab->node().IsActive()) continue;
        tab->node().placement = {
            .anchorMin = {slot / shown, 0}, .anchorMax = {(slot + 1) / shown, 1}, .sizeDelta = {-10, 0}};
        ++slot;
    }
}

// Does not raise onTap, so the owner can call it from its onTap handler without going round in
// circles.
void TabBar::Select(int index) {
    selected = index;
    for (int i = 0; i < Count(); ++i) {
        tabs[i]->face->sprite = kit::Art(i == index ? "Kit/tab_on" : "Kit/tab_off");
        tabs[i]->label->text->color = i == index ? kWhite : palette::kGrey;
    }
}

ChangeTextLanguageControl& kit::Ribbon(Node& parent, std::string name, const Placement& placement, TextData title) {
    Node& ribbon = parent.AddChild(std::move(name), placement);
    Picture(ribbon, "cloth", at::Fill(-110, -10, -110, -20), "Kit/ribbon").preserveAspect = false;
    return Words(ribbon, "Topic", at::Fill(36, 2, 36, 30), Outlined(62), std::move(title));
}

TabBar& kit::Tabs(Node& sheet, std::string name, std::vector<TextData> captions) {
    constexpr float kOverlap = 8;  // the chosen tab covers the paper's outline
    // The band starts 102 above the sheet's top edge and ends 8 below it.
    return sheet.AddChild(std::move(name), at::TopBand(kOverlap - TabBar::kHeight, TabBar::kHeight, 26))
        .Add<TabBar>(std::move(captions));
}

kit::DialogFrame kit::FrameDialog(Node& parent, std::string name, Vec2 size, FrameOptions options) {
    Node& root = Panel(parent, std::move(name), at::Centre(0, 0, size.x, size.y), Surface::Dialog).node();
    const Frame frame = Furnish(root, root, std::move(options));
    return {frame, IconButton(root, "closeBtn", at::TopRight(-26, -22, 112, 112), "Kit/close")};
}

// Text 200.3 high becomes 205; with 40 above, 40 below and a shown footer of 170, the frame is 96
// + 40 + 205 + 40 + 206 = 587 high, or leastHeight if that is more. The width is kept, and
// FrameOptions::header has no part in the sum.
void kit::FitFrameToText(Node& root, Node& paper, const Text& text, const TextFit& fit, bool showsFooter) {
    const float belowPaper = kRim + (showsFooter ? fit.footer : 0);
    const float textHeight = std::clamp(std::ceil(text.PreferredHeight()) + 4, fit.leastText, fit.mostText);
    paper.placement = at::Fill(kRim, kBelowRibbon, kRim, belowPaper);
    const float height = kBelowRibbon + fit.aboveText + textHeight + fit.belowText + belowPaper;
    root.SetSize({root.Size().x, std::max(height, fit.leastHeight)});
}

kit::Frame kit::FrameScreen(Node& parent, std::string name, FrameOptions options) {
    Node& root = parent.AddChild(std::move(name), at::Fill());
    // Oversized, since a panel opens by growing from a little smaller.
    Image& backdrop = Picture(root, "backdrop", at::Fill(-80), "Kit/backdrop");
    backdrop.preserveAspect = false;
    backdrop.raycastTarget = true;
    return Furnish(root, Panel(root, "frame", at::Fill(18, kTopBarHeight + 90, 18, 24), Surface::Dialog).node(),
                   std::move(options));
}

}  // namespace wk
