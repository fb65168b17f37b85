/*
 * Builds the node trees behind the notice effects. Make turns a NoticeType into a named child of
 * the parent with one component on it, and that component's OnBuild adds the pictures, labels,
 * rigs or particles underneath. Parts that have to change later are kept in the component's Ref
 * fields.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "ui/kit/basics.hpp"
#include "ui/notice/notice_effects.hpp"

namespace wk {
namespace {

// For frames whose light spills over the element's edges, by this share of its size on each side.
constexpr Placement Spilling(float share) {
    // Anchors outside 0 to 1 reach past the parent, so the overhang scales with the element: a
    // share of 0.2 gives anchors from -0.2 to 1.2, which is 1.4 times its width and height.
    return {.anchorMin = {-share, -share}, .anchorMax = {1 + share, 1 + share}};
}

ParticleStyle TitleSparks() {
    // With playsOnEnable off, showing the node does not start the sparks; they wait for a call to
    // play. Alpha stays at 1 throughout, so a spark disappears by shrinking to size 0.
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 5,
            .bursts = {{.count = 9}},
            .duration = 2.5f,
            .playsOnEnable = false,
            .shape = EmitterShape::Ring,
            .area = {560, 110},
            .lifetime = {0.5f, 0.9f},
            .speed = {10, 50},
            .fliesOutward = true,
            .size = {44, 84},
            .spin = {-90, 90},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {0, 1, 0.6f, 0},
            .alphaOverLife = {1}};
}

}  // namespace

NoticeEffect& NoticeEffect::Make(NoticeType type, Node& parent) {
    const auto add = [&parent](const char* name, Placement placement = {}) -> Node& {
        return parent.AddChild(name, placement);
    };
    // Lives until the function returns, so it spans the creation of both the node and its
    // component.
    const BuildScope scope;
    switch (type) {
        case NoticeType::highLightBox: return add("highLightBox").Add<HighlightBox>();
        case NoticeType::noticeIcon: return add("noticeIcon").Add<NoticeDot>();
        // The placement goes to the component and not to the node, because FrameEffect gives it to
        // its image.
        case NoticeType::purpleFlicker: return add("purpleFlicker").Add<FrameEffect>(Spilling(0.2f));
        case NoticeType::buildUp: return add("buildUp").Add<FrameEffect>(at::Centre(0, 0, 360, 360));
        case NoticeType::highLightBox2: return add("highLightBox2").Add<FrameEffect>(Spilling(0.125f));
        case NoticeType::tipText: return add("tipText").Add<TipBubble>();
        case NoticeType::titleEffect: return add("titleEffect", at::Fill()).Add<TitleSparkle>();
        case NoticeType::focusFingerCV: return add("focusFingerCV").Add<FingerPointer>(false);
        case NoticeType::focusFingerWS: return add("focusFingerWS").Add<FingerPointer>(true);
        case NoticeType::noticeNumberIcon: return add("noticeNumberIcon").Add<NumberDot>();
        case NoticeType::upgradeEffect: return add("upgradeEffect").Add<FrameEffect>(at::Centre(0, 60, 320, 360));
        // Leaves the switch for the return below it, so that every path returns an effect.
        case NoticeType::squareEffect: break;
    }
    return add("squareEffect").Add<FrameEffect>(at::Fill(-30));
}

void HighlightBox::OnBuild() { frame = kit::Picture(node(), "frame", at::Fill(-26), "Notice/highlight"); }

void NoticeDot::OnBuild() { kit::Picture(node(), "dot", at::Centre(0, 0, 52, 52), "Notice/dot"); }

void NumberDot::OnBuild() {
    kit::Picture(node(), "dot", at::Centre(0, 0, 68, 68), "Notice/number_dot");
    numberText = kit::Label(node(), "numberText", at::Centre(0, 3, 56, 48), kit::Outlined(36));
}

void FrameEffect::OnBuild() {
    image = kit::Picture(node(), "image", imagePlacement);
    // Equal anchors mean a box of fixed size, where the picture keeps its proportions. Spilling
    // gives unequal ones, so there the picture takes the shape of the element.
    image->preserveAspect = imagePlacement.anchorMin == imagePlacement.anchorMax;
}

void TipBubble::OnBuild() {
    bubble = kit::Picture(node(), "bubble", at::Fill(0, 0, 0, -30), "Notice/tip").node();
    // The words are a sibling of the bubble picture, so turning or scaling the picture alone
    // leaves them untouched.
    tipText = kit::Words(node(), "words", at::Fill(28, 0, 28, 0), kit::Prose(38));
}

void TitleSparkle::OnBuild() {
    // The light keeps to the ribbon's face under the title; it would shine past the cloth's edges and tails.
    Node& face = node().AddChild("face", at::Fill());
    face.Add<Clip>();
    light = kit::Picture(face, "light", at::Centre(0, 0, 220, 220), "Notice/glint");
    light->blend = Blend::Additive;
    // Added beside the face and not under it, so the clip does not cut the sparks off.
    node().AddChild("sparks").Add<ParticleSystem>(TitleSparks());
}

// Both kinds are laid out in canvas units.
void FingerPointer::OnBuild() {
    Node& root = node().AddChild("canvas");
    canvas =
        root.Add<Canvas>(isInWorld ? Canvas::Kind::World : Canvas::Kind::Nested, OnLayer(Layer::WorldOverlay, 100));
    rings = root.AddChild("rings").Add<RigPlayer>("Rigs/FocusRings");
    pointer = root.AddChild("pointer").Add<RigPlayer>("Rigs/FocusHand");
}

}  // namespace wk
