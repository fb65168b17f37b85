// The kit's large pieces: the frames of dialogs and of full-screen panels, title ribbons and tabs.
#pragma once

#include <vector>

#include "ui/kit/buttons.hpp"

namespace wk {

// A row of tabs that stands on the top edge of a paper sheet. It only shows the choice; its owner swaps the pages.
class TabBar : public Component {
public:
    static constexpr float kHeight = 110;

    explicit TabBar(std::vector<TextData> captions) : captions(std::move(captions)) {}

    // A tap on a tab. The owner answers with Select, or refuses.
    Event<int> onTap;

    void Select(int index);
    // Hides a tab that has nothing to show; the others share its room.
    void LeaveOut(int index);
    int Selected() const { return selected; }
    int Count() const { return static_cast<int>(tabs.size()); }
    KitButton& Tab(int index) const { return *tabs.at(index); }

private:
    void OnBuild() override;
    void Spread();

    std::vector<TextData> captions;
    std::vector<Ref<KitButton>> tabs;
    int selected = 0;
};

namespace kit {

// 130 high; the tails hang 100 beyond each side of the placement.
ChangeTextLanguageControl& Ribbon(Node& parent, std::string name, const Placement& placement, TextData title = {});
// Puts the tabs on top of `sheet`, which leaves TabBar::kHeight of room above itself.
TabBar& Tabs(Node& sheet, std::string name, std::vector<TextData> captions);

struct FrameOptions {
    TextData title = {};
    float header = 0;  // steel left free above the paper, for tabs or a summary
    float footer = 0;  // and below it: about 170 for a row of buttons
};

struct Frame {
    Node& root;
    Node& body;    // the paper
    Node& footer;  // a plain band of the steel
    ChangeTextLanguageControl& title;
};

struct DialogFrame : Frame {
    KitButton& closeButton;
};

// Centred in its parent. Up to 1140 wide, and 1900 high.
DialogFrame FrameDialog(Node& parent, std::string name, Vec2 size, FrameOptions options = {});
// For a dialog frame whose height follows its text, as measured each frame. The footer counts only while it is shown.
struct TextFit {
    float aboveText = 0;  // from the paper's top to the text
    float belowText = 0;  // and from the text to the paper's foot
    float footer = 0;
    float leastText = 0;
    float mostText = 0;
    float leastHeight = 0;
};
void FitFrameToText(Node& root, Node& paper, const Text& text, const TextFit& fit, bool showsFooter);

// Covers the screen, and leaves the top bar its room.
Frame FrameScreen(Node& parent, std::string name, FrameOptions options = {});

inline constexpr float kTopBarHeight = 150;

}  // namespace kit
}  // namespace wk
