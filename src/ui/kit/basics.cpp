/*
 * Builds the kit's plain pieces by stacking small functions. A panel is a picture with a surface's
 * art, a shade is a solid that fills its parent, and amounts and words are labels with something
 * added. A change to Picture, Solid or Label therefore reaches the pieces built on it, including
 * the faces and texts of the kit's buttons.
 */
#include "ui/kit/basics.hpp"

#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"

namespace wk::kit {
namespace {

std::string_view PathOf(Surface surface) {
    switch (surface) {
        case Surface::Dialog: return "Kit/dialog";
        case Surface::Steel: return "Kit/steel";
        case Surface::Paper: return "Kit/paper";
        case Surface::Row: return "Kit/row";
        case Surface::Groove: return "Kit/groove";
        case Surface::Well: return "Kit/well";
        case Surface::Pill: return "Kit/pill";
        case Surface::Bubble: return "Kit/bubble";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new surface has no path.
    return {};
}

}  // namespace

Sprite Art(std::string_view path) {
    return path.empty() ? Sprite() : Resources::LoadSprite("Textures/" + std::string(path));
}

Node& ScreenCanvas(Node& parent, std::string name, Layer layer, int order) {
    return parent.AddChild(std::move(name)).Add<Canvas>(Canvas::Kind::Screen, OnLayer(layer, order)).node();
}

Node& WorldCanvas(Node& parent, std::string name, Vec2 position, Sorting sorting) {
    return parent.AddChild(std::move(name), {.position = position}).Add<Canvas>(Canvas::Kind::World, sorting).node();
}

Image& Picture(Node& parent, std::string name, const Placement& placement, std::string_view path) {
    auto& image = parent.AddChild(std::move(name), placement).Add<Image>(Art(path));
    image.isBlankWithoutSprite = true;
    image.preserveAspect = true;
    // Native size is taken only when both anchors meet in one point. With the anchors apart, a
    // zero sizeDelta already means the full area between them, and replacing it would break a
    // picture meant to stretch.
    if (image.sprite && placement.sizeDelta == Vec2{} && placement.anchorMin == placement.anchorMax)
        image.SetNativeSize();
    return image;
}

Image& Solid(Node& parent, std::string name, const Placement& placement, Color color) {
    return parent.AddChild(std::move(name), placement).Add<Image>(Sprite(), color);
}

Image& Shade(Node& parent, std::string name, Color color) {
    Image& shade = Solid(parent, std::move(name), at::Fill(), color);
    shade.raycastTarget = true;
    return shade;
}

Image& Panel(Node& parent, std::string name, const Placement& placement, Surface surface) {
    Image& panel = Picture(parent, std::move(name), placement, PathOf(surface));
    panel.raycastTarget = true;
    return panel;
}

Text& Label(Node& parent, std::string name, const Placement& placement, const Font& font, std::string_view text) {
    constexpr float kOutlinePerSize = 0.1f;
    constexpr float kDropPerSize = 0.04f;
    auto& label = parent.AddChild(std::move(name), placement).Add<Text>(text, font.style);
    label.color = font.color;
    if (font.isOutlined) {
        // Both values follow the font's nominal size: a label of size 46 gets an outline of 4.6
        // and a drop of 1.84.
        label.outlineWidth = font.style.size * kOutlinePerSize;
        label.outlineDrop = font.style.size * kDropPerSize;
    }
    return label;
}

Text& Amount(Node& parent, std::string name, const Placement& placement, const Font& font, std::string_view text) {
    Text& amount = Label(parent, std::move(name), placement, font, text);
    amount.KeepReady(kAmountCharacters);
    return amount;
}

ChangeTextLanguageControl& Words(Node& parent, std::string name, const Placement& placement, const Font& font,
                                 TextData preset) {
    // The label starts out empty, since its text is the business of the control that receives the
    // preset.
    return Label(parent, std::move(name), placement, font).node().Add<ChangeTextLanguageControl>(std::move(preset));
}

}  // namespace wk::kit
