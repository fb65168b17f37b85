/*
 * Assembles bars, sliders, toggles, text fields and scrolling lists out of nodes and kit pictures.
 * A builder adds a root under the given parent, puts the component on it and stores references to
 * the child parts there, so that later calls such as SetCount reach those parts directly. The
 * helpers at the top hold what variants share: sliced bar pieces, two-faced toggles and clipped
 * scroll views.
 */
#include "ui/kit/controls.hpp"

#include <fmt/format.h>

#include "engine/canvas/canvas.hpp"

namespace wk {
namespace {

// The bar height at which the art is used at its own scale; BarPiece divides by it.
constexpr float kBarArtHeight = 48;
constexpr float kListMargin = 12;  // room for outlines and red dots inside the clip

// The paths stand in the order of BarTone, whose value is the index: Gold is 2 and picks
// Kit/fill_gold. A new tone needs its path at the same place, as nothing checks the range.
std::string_view FillPath(BarTone tone) {
    constexpr std::array kPaths{"Kit/fill_green", "Kit/fill_blue", "Kit/fill_gold", "Kit/fill_red", "Kit/fill_purple"};
    return kPaths[static_cast<int>(tone)];
}

// Scaled as a whole, so that its ends stay round at any height.
Image& BarPiece(Node& parent, std::string name, const Placement& placement, std::string_view path, float height) {
    Image& piece = kit::Picture(parent, std::move(name), placement, path);
    // A bar 24 high gets a slice scale of 0.5, and one 96 high gets 2.
    piece.sliceScale = height / kBarArtHeight;
    return piece;
}

Toggle& TwoFacedToggle(Node& parent, std::string name, Placement placement, Vec2 size, std::string_view off,
                       std::string_view on) {
    // Replaces whatever size the caller's placement carried, which is why the placement comes in
    // as a copy.
    placement.sizeDelta = size;
    Node& root = parent.AddChild(std::move(name), placement);
    auto& toggle = root.Add<Toggle>();
    toggle.SetTouchMargin(18);
    toggle.offMark = kit::Picture(root, "off", at::Fill(), off).node();
    toggle.onMark = kit::Picture(root, "on", at::Fill(), on).node();
    // Both faces fill the same area, so one of them has to start hidden.
    toggle.onMark->SetActive(false);
    return toggle;
}

ScrollView& Scroller(Node& parent, std::string name, const Placement& placement, Axis axis) {
    Node& root = parent.AddChild(std::move(name), placement);
    root.Add<Clip>();
    auto& view = root.Add<ScrollView>(axis);
    // The pivot sits on the edge where the items begin, so a column grows downwards from the top
    // and a row grows rightwards from the left.
    const Placement column{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    const Placement row{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}};
    view.content = root.AddChild("content", axis == Axis::Vertical ? column : row);
    return view;
}

void FitToContent(Layout& layout) {
    layout.fitsContent = true;
    layout.padding = Padding::All(kListMargin);
}

}  // namespace

// A target of zero or less counts as reached, which also avoids the division. 3 of 4 fills 0.75; 6
// of 4 fills the bar to 1, while the label still says "6 / 4".
void ProgressBar::SetCount(int value, int target) {
    SetFraction(target > 0 ? ToFloat(value) / ToFloat(target) : 1);
    label->SetText(fmt::format("{} / {}", value, target));
}

void ProgressBar::SetTone(BarTone tone) { fill->sprite = kit::Art(FillPath(tone)); }

ProgressBar& kit::Bar(Node& parent, std::string name, const Placement& placement, BarTone tone) {
    // Measured against the parent as it is now, since a stretched placement has no fixed height.
    // The slice scale and the label's font are settled here and do not follow a later resize.
    const float height = placement.SizeIn(parent.LocalRect()).y;
    Node& root = BarPiece(parent, std::move(name), placement, "Kit/track", height).node();
    auto& bar = root.Add<ProgressBar>();
    bar.fill = BarPiece(root, "fill", at::Fill(), FillPath(tone), height);
    bar.fill->fill = Fill::FromLeft;
    bar.fill->fillAmount = 0;
    // The font is 0.64 of the bar's height: 38.4 for a bar 60 high, and no more than 42 from about
    // 66 up. The label's box reaches 8 beyond the bar above and below, to give the letters room.
    bar.label =
        Label(root, "label", at::Fill(10, -8, 10, -8), Outlined(std::clamp(height * 0.64f, kSmallestText, 42.0f)));
    return bar;
}

Slider& kit::SliderBar(Node& parent, std::string name, const Placement& placement, BarTone tone) {
    constexpr float kTrackHeight = 44;
    constexpr float kKnob = 78;
    Node& root = parent.AddChild(std::move(name), placement);
    auto& slider = root.Add<Slider>();
    // The track is 34 narrower than the touch area, 17 at each side, because the knob is wider
    // than the track is high.
    const Placement across{
        .anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {kTrackHeight - kKnob, kTrackHeight}};
    Node& track = BarPiece(root, "track", across, "Kit/track", kTrackHeight).node();
    // The knob's range. It starts 22 inside the track and so 39 inside the touch area, which is
    // half a knob: at either end the knob just meets the area's edge.
    Node& travel = track.AddChild("travel", at::Fill(kTrackHeight / 2, 0, kTrackHeight / 2, 0));
    // Reaches back over the 22 that `travel` was inset by, so that the round ends of a full fill
    // match those of the track.
    slider.fill =
        BarPiece(travel, "fill", at::Fill(-kTrackHeight / 2, 0, -kTrackHeight / 2, 0), FillPath(tone), kTrackHeight)
            .node();
    slider.handle = Picture(travel, "knob", at::Left(0, 0, kKnob, kKnob), "Kit/knob").node();
    return slider;
}

Toggle& kit::Switch(Node& parent, std::string name, Placement placement) {
    Toggle& toggle = TwoFacedToggle(parent, std::move(name), placement, {170, 76}, "Kit/switch_off", "Kit/switch_on");
    // The words hang under the faces, so they come and go with them. The wide inset of 74 keeps
    // them clear of the knob's side, right when on and left when off.
    Words(*toggle.onMark, "label", at::Fill(12, 4, 74, 8), Outlined(34), {"kit", "on"});
    Words(*toggle.offMark, "label", at::Fill(74, 4, 12, 8), Outlined(34).Tinted(palette::kGrey), {"kit", "off"});
    return toggle;
}

Toggle& kit::Checkbox(Node& parent, std::string name, Placement placement) {
    return TwoFacedToggle(parent, std::move(name), placement, {84, 84}, "UI/checkbox_normal", "UI/checkbox_selected");
}

TextField& kit::Field(Node& parent, std::string name, const Placement& placement, TextData placeholder) {
    Node& root = Picture(parent, std::move(name), placement, "Kit/field").node();
    auto& field = root.Add<TextField>();
    // Hint, text and caret share this inset node, so that they start from the same left edge.
    Node& line = root.AddChild("line", at::Fill(28, 8, 28, 8));
    const Font hint = Ink(42).Left().Tinted(palette::kBrown.WithAlpha(0.5f));
    field.placeholder = Words(line, "placeholder", at::Fill(), hint, std::move(placeholder)).node();
    field.label = Label(line, "text", at::Fill(), Ink(46).Left());
    field.caret = Solid(line, "caret", at::Centre(0, 0, 4, 54), palette::kInk).node();
    return field;
}

ScrollView& kit::List(Node& parent, std::string name, const Placement& placement, float spacing, Axis axis) {
    ScrollView& view = Scroller(parent, std::move(name), placement, axis);
    const auto direction = axis == Axis::Vertical ? StackLayout::Direction::Down : StackLayout::Direction::Right;
    // The layout sits on the content and not on the clipped root, so the content can outgrow the
    // view and be scrolled.
    FitToContent(view.content->Add<StackLayout>(direction, spacing));
    return view;
}

ScrollView& kit::Grid(Node& parent, std::string name, const Placement& placement, Vec2 cellSize, Vec2 spacing) {
    ScrollView& view = Scroller(parent, std::move(name), placement, Axis::Vertical);
    FitToContent(view.content->Add<GridLayout>(cellSize, spacing));
    return view;
}

Node& kit::Row(Node& parent, std::string name, const Placement& placement, float spacing) {
    Node& row = parent.AddChild(std::move(name), placement);
    row.Add<StackLayout>(StackLayout::Direction::Right, spacing).along = Alignment::Centre;
    return row;
}

}  // namespace wk
