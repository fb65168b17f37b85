/*
 * Builds the nodes that the messenger animates, and sizes the plate of each gain. Gains and the
 * bubble share one canvas, while the banner has its own on another layer. Bubble and banner start
 * inactive and are switched on when first shown. Gain plates are built on demand and laid out
 * again for every use, so BuildGain and LayGain must agree on the order of the children.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/text/language_manager.hpp"
#include "ui/kit/frames.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

ParticleStyle Confetti() {
    return {.sprites = {"Textures/Particles/confetti"},
            .bursts = {{.count = 48}},
            .playsOnEnable = false,
            .shape = EmitterShape::Box,
            .area = {700, 40},
            .lifetime = {1.2f, 1.9f},
            .speed = {500, 1200},
            .direction = {40, 140},
            .gravity = {0, -1100},
            .drag = 2,
            .size = {28, 42},
            .rotation = {0, 360},
            .spin = {-240, 240},
            .tumble = {300, 700},
            .colors = {palette::kGold, palette::kGreen, palette::kSky, palette::kRed},
            .alphaOverLife = {1, 1, 1, 0}};
}

// Shared by the label and by the measuring in LayGain; with different fonts the plate would not
// fit its words.
kit::Font GainFont() { return kit::Outlined(56).Tinted(palette::kGold); }

}  // namespace

void NoticeText::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "canvas", Layer::FlashTexts);
    // Lets touches through to whatever lies beneath the messages.
    canvas.Add<CanvasGroup>().blocksRaycasts = false;
    textBg2 = canvas.AddChild("textBg2", at::Centre(0, -300));
    availableTrans = canvas.AddChild("availableTrans");
    // Gains parked under this node are hidden by it, without being switched off one by one.
    availableTrans->SetActive(false);
    BuildBubble(canvas);

    // A new factory often brings a new level, whose number the banner must not hide.
    Node& lower = kit::ScreenCanvas(node(), "bannerCanvas", Layer::LevelUp, -1);
    lower.Add<CanvasGroup>().blocksRaycasts = false;
    BuildBanner(lower);
}

void NoticeText::BuildBubble(Node& parent) {
    // Both anchors lie at 0.8 of the height, so sizeDelta.y is the bubble's whole height, which
    // OpenBubble fills in. On a canvas 1080 wide the bubble is 790 wide and its text, 100
    // narrower, wraps at 690.
    const Placement band{{0, 0.8f}, {1, 0.8f}, {105, 0}, {-290, 0}};
    Node& bubble = kit::Picture(parent, "textBg", band, "Notice/speech").node();
    textBg = bubble.Add<CanvasGroup>();
    kit::Picture(bubble, "tail", at::Left(0, 0), "Notice/speech_tail");
    npc = bubble.AddChild("npc", at::Left(-116, -6)).Add<RigPlayer>("Rigs/Messenger");

    // It is measured in this very style, so it needs no shrinking.
    text = kit::Label(bubble, "text", {{0, 0.5f}, {1, 0.5f}, {0, 6}, {-100, 0}}, kit::Ink(kFontSize).Wrapped());
    text->minSize = 0;
    bubble.SetActive(false);
}

void NoticeText::BuildBanner(Node& parent) {
    constructCompletionBg = parent.AddChild("constructCompletionBg", at::Anchor({0.5f, 0.59f}, 0, 0));
    sunshine = kit::Picture(*constructCompletionBg, "sunshine", at::Centre(0, 100, 760, 760), "Notice/sunshine");
    constructCompletionBg->AddChild("confetti").Add<ParticleSystem>(Confetti());
    // Holds the emblem and the title together, so that one vertical scale folds both and leaves
    // the light and confetti alone.
    imageBg = constructCompletionBg->AddChild("imageBg");
    kit::Picture(*imageBg, "emblem", at::Centre(0, 160), "Notice/built");
    kit::Ribbon(*imageBg, "title", at::Centre(0, 0, 860, 130), {"general", "construction complete"});
    constructCompletionBg->SetActive(false);
}

Node& NoticeText::BuildGain() {
    Node& root = kit::Picture(*availableTrans, "gain", {}, "Notice/gain").node();
    root.Add<CanvasGroup>();
    // Must stay child 0, with the icon as child 1, because LayGain fetches them by index.
    kit::Label(root, "label", {}, GainFont());
    kit::Picture(root, "icon", {});
    return root;
}

// The plate grows with its words, and with the picture when there is one.
void NoticeText::LayGain(Node& root, const Text2Data& gain) {
    constexpr float kIconSize = 84;

    const std::string words = LanguageManager::GetWord(gain.stData).value_or("");
    const float textWidth = Text::Measure(words, GainFont().style).x + 20;
    const float iconWidth = gain.iconSprite ? kIconSize : 0;
    // Words 300 wide give a textWidth of 320, and with an icon the plate is 604 wide. The label
    // then runs from -118 to 202 and the icon from -202 to -118, so the pair is centred without a
    // gap. Without an icon the plate is 520 wide.
    root.placement = at::Centre(0, 0, textWidth + iconWidth + 200, 84);
    Text& label = *root.Child(0).Get<Text>();
    label.node().placement = at::Centre(iconWidth / 2, 2, textWidth, 80);
    label.SetText(words);
    Node& icon = root.Child(1);
    icon.placement = at::Centre(-textWidth / 2, 0, kIconSize, kIconSize);
    icon.Get<Image>()->sprite = gain.iconSprite;
    // Set both ways, since a reused plate may have had an icon the last time or not.
    icon.SetActive(static_cast<bool>(gain.iconSprite));
}

}  // namespace wk
