// The kit's bars, sliders, switches, fields and lists.
#pragma once

#include "engine/widgets/layout.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text_field.hpp"
#include "engine/widgets/toggle.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

enum class BarTone { Green, Blue, Gold, Red, Purple };

class ProgressBar : public Component {
public:
    Ref<Image> fill;
    Ref<Text> label;

    void SetFraction(float fraction) { fill->fillAmount = Clamp01(fraction); }
    // Also writes "3 / 4".
    void SetCount(int value, int target);
    void SetTone(BarTone tone);
};

namespace kit {

// About 44 high or more, if the label is to be used.
ProgressBar& Bar(Node& parent, std::string name, const Placement& placement, BarTone tone = BarTone::Green);
// The placement is the touch area; the track runs along its middle.
Slider& SliderBar(Node& parent, std::string name, const Placement& placement, BarTone tone = BarTone::Blue);
// These two have their own size: 170 x 76 and 84 x 84.
Toggle& Switch(Node& parent, std::string name, Placement placement);
Toggle& Checkbox(Node& parent, std::string name, Placement placement);
TextField& Field(Node& parent, std::string name, const Placement& placement, TextData placeholder = {});

// Clipped and scrolling. Put the items under `content`, which keeps them arranged and grows with them.
// A list's rows span its width when they are placed with at::TopBand(0, height).
ScrollView& List(Node& parent, std::string name, const Placement& placement, float spacing = 16,
                 Axis axis = Axis::Vertical);
ScrollView& Grid(Node& parent, std::string name, const Placement& placement, Vec2 cellSize, Vec2 spacing = {16, 16});
// Keeps its active children side by side, centred.
Node& Row(Node& parent, std::string name, const Placement& placement, float spacing = 32);

}  // namespace kit
}  // namespace wk
