/*
 * Builds each kind of button from a face picture with a KitButton on the same node, then adds the
 * label, icon or price that the kind needs. All of them go through FacedButton, and the toned ones
 * through TonedButton as well. A kind assigns only the parts it makes, so code that uses a label
 * or price must know which kind it holds. On price buttons, a PriceRow keeps the contents centred
 * from then on.
 */
#include "ui/kit/buttons.hpp"

#include "ui/widgets/ads_button.hpp"

namespace wk {
namespace {

constexpr float kFingertip = 110;
constexpr float kLip = 14;  // the dark edge under a button's face

// Keeps an icon and an amount centred together as the amount changes.
class PriceRow : public Component {
public:
    PriceRow(Image& icon, Text& amount) : icon(icon), amount(amount) {}

private:
    void OnLateUpdate() override {
        constexpr float kGap = 8;
        // A hidden icon, or one without a sprite, takes no room, and the amount is then centred
        // alone.
        const float iconWidth = icon->IsActive() && icon->sprite ? icon->node().Size().x + kGap : 0;
        const float width = std::min(amount->PreferredWidth() + 1, node().Size().x - iconWidth);
        amount->node().placement.sizeDelta.x = width;
        // With an icon 60 wide and an amount 100 wide, the amount's centre goes to 34 and the
        // icon's to -54. Together they span -84 to 84, with the gap of 8 between them.
        amount->node().placement.position.x = iconWidth / 2;
        icon->node().placement.position.x = -(width + kGap) / 2;
    }

    Ref<Image> icon;
    Ref<Text> amount;
};

KitButton& FacedButton(Node& parent, std::string name, const Placement& placement, std::string_view picture) {
    Image& face = kit::Picture(parent, std::move(name), placement, picture);
    auto& button = face.node().Add<KitButton>();
    button.face = face;
    const Vec2 size = face.node().Size();
    // A face 84 wide and high gets a margin of 13, which brings it to 110. A side of 0 gives
    // nothing to measure and is left alone.
    if (const float side = std::min(size.x, size.y); side > 0 && side < kFingertip)
        button.SetTouchMargin((kFingertip - side) / 2);
    return button;
}

KitButton& TonedButton(Node& parent, std::string name, const Placement& placement, ButtonTone tone) {
    // The blue art is there from the start so that a placement without a size can take the
    // picture's own before the touch margin is worked out.
    KitButton& button = FacedButton(parent, std::move(name), placement, "UI/button_blue");
    button.SetTone(tone);
    return button;
}

// A height of 132 gives 52.8, while 80 would give 32 and is raised to 34.
float TextSizeFor(float height) { return std::clamp(height * 0.4f, 34.0f, 54.0f); }

}  // namespace

void KitButton::SetTone(ButtonTone tone) {
    // Indexed by the tone's value, so the paths must stay in the order of the enum.
    constexpr std::array kPaths{"UI/button_blue", "UI/button_gold", "UI/button_gray", "UI/button_red",
                                "UI/button_green"};
    face->sprite = kit::Art(kPaths[static_cast<int>(tone)]);
}

KitButton& kit::BareButton(Node& parent, std::string name, const Placement& placement) {
    return FacedButton(parent, std::move(name), placement, {});
}

KitButton& kit::IconButton(Node& parent, std::string name, const Placement& placement, std::string_view picture) {
    KitButton& button = FacedButton(parent, std::move(name), placement, picture);
    // Face and icon are the same image here, so a new icon sprite changes the whole button.
    button.icon = button.face;
    return button;
}

KitButton& kit::TextButton(Node& parent, std::string name, const Placement& placement, ButtonTone tone,
                           TextData label) {
    KitButton& button = TonedButton(parent, std::move(name), placement, tone);
    const Font font = Outlined(TextSizeFor(button.node().Size().y)).Wrapped();
    button.label = Words(button.node(), "label", at::Fill(18, 4, 18, kLip), font, std::move(label));
    return button;
}

KitButton& kit::VideoButton(Node& parent, std::string name, const Placement& placement, TextData label) {
    KitButton& button = TextButton(parent, std::move(name), placement, ButtonTone::Green, std::move(label));
    button.label->node().placement = at::Fill(136, 4, 22, kLip);
    button.icon = Picture(button.node(), "icon", at::Left(72, 6, 84, 84), "Icon/video");
    // The price is a child of the icon, so it moves and hides with it.
    button.price = Amount(button.icon->node(), "price", at::BottomRight(-18, 12, 76, 54), Outlined(44));
    button.node().Add<AdsButton>(button);
    return button;
}

KitButton& kit::PriceButton(Node& parent, std::string name, const Placement& placement, ButtonTone tone,
                            std::string_view icon, TextData caption) {
    KitButton& button = TonedButton(parent, std::move(name), placement, tone);
    const float height = button.node().Size().y;
    // A caption takes 46% of the height above the lip, about 54 of a button 132 high; without one
    // the row gets all of it.
    const float captionHeight = caption.key.empty() ? 0 : (height - kLip) * 0.46f;
    if (captionHeight > 0) {
        const Font font = Outlined(TextSizeFor(height * 0.66f));
        button.label = Words(button.node(), "label", at::TopBand(8, captionHeight, 16), font, std::move(caption));
    }
    Node& row = button.node().AddChild("row", at::Fill(16, captionHeight, 16, kLip));
    const float side = std::min(row.Size().y * 0.8f, 68.0f);
    button.icon = Picture(row, "icon", at::Centre(0, 0, side, side), icon);
    // The width starts at 0 because PriceRow sets it from the text in its late update.
    button.price =
        Amount(row, "price", at::Centre(0, 0, 0, row.Size().y), Outlined(std::clamp(side * 0.76f, 34.0f, 52.0f)));
    row.Add<PriceRow>(*button.icon, *button.price);
    return button;
}

KitButton& kit::TileButton(Node& parent, std::string name, const Placement& placement, std::string_view icon,
                           TextData caption) {
    KitButton& button = FacedButton(parent, std::move(name), placement, "Kit/tile");
    // Without a caption key no label is made, and button.label is not assigned here.
    const bool hasCaption = !caption.key.empty();
    button.icon = Picture(button.node(), "icon", hasCaption ? at::Fill(14, 8, 14, 28) : at::Fill(16, 12, 16, 20), icon);
    if (hasCaption)
        button.label = Words(button.node(), "label", at::BottomBand(-16, 52, 0), Outlined(33), std::move(caption));
    return button;
}

}  // namespace wk
