// A screen with one of each fault that a player would see, each beside its sound twin, for the pilot's check.
#include "engine/core/camera.hpp"
#include "pilot/gallery.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

// Builds a frame and sets no title, which is all that this dialog is there to show.
class UntitledDialog : public DialogBase {
    void OnBuild() override { BuildFrame("UntitledDialog", {800, 500}); }
};
// Kept at file level, outside the page, so that opening the page again finds the dialog already
// there and does not register it twice.
Ref<UntitledDialog> untitled;

// Keeps a node of the map at a point of the screen, whatever the camera does.
class OnScreenAt : public Component {
public:
    OnScreenAt(Vec2 fraction, Vec2 offset) : fraction(fraction), offset(offset) {}

private:
    // Turns a share of the canvas plus an offset into a world position, late in every frame so
    // that the camera's moves in that frame are already in. On a canvas of 1080 by 1920, a
    // fraction of {0.5, 1} with an offset of {0, -100} gives the point {540, 1820}, which is 100
    // below the top edge.
    void OnLateUpdate() override { node().SetLocalPosition(Screen::ToWorld(Screen::CanvasSize() * fraction + offset)); }

    Vec2 fraction;
    Vec2 offset;
};

// Laid out in pairs at the same height: the fault stands at x = -300 and its sound twin at x =
// 300. A new pair should keep to this and take a height of its own, so that no two cases touch.
class FaultsPage : public Component {
    void OnBuild() override {
        kit::Picture(node(), "backdrop", at::Fill(), "Kit/backdrop").preserveAspect = false;

        // A single word with no space in it, in a box only 130 wide, can wrap only inside the
        // word. The twin has the same size and wrapping, but spaces to break at and a width of
        // 400.
        Text& split =
            Literal(node(), "split", at::Top(-300, -300, 130, 200), {.size = 44, .wrap = true}, "Unbreakable");
        split.color = kWhite;
        Literal(node(), "whole", at::Top(300, -300, 400, 200), {.size = 44, .wrap = true}, "Breaks between words");

        KitButton& narrow = kit::TextButton(node(), "narrowBtn", at::Top(-300, -600, 200, 120), ButtonTone::Blue);
        // A second label is laid over the button in place of its own. Its box of 520, centred on a
        // button of 200, reaches 160 past each side.
        kit::Label(narrow.node(), "wide", at::Centre(0, 0, 520, 80), kit::Outlined(40)).SetLiteral("Far too wide");
        KitButton& roomy = kit::TextButton(node(), "roomyBtn", at::Top(300, -600, 400, 120), ButtonTone::Blue);
        roomy.label->text->SetLiteral("Fits");

        // Both ask for size 60. The long caption has to fit into 200 and the short one has 400 to
        // itself.
        kit::Label(node(), "shrunk", at::Top(-300, -800, 200, 80), kit::Outlined(60)).SetLiteral("Shrunk to fit");
        kit::Label(node(), "kept", at::Top(300, -800, 400, 80), kit::Outlined(60)).SetLiteral("Kept");

        kit::Label(node(), "english", at::Top(-300, -1000, 400, 80), kit::Outlined(44), "Settings");
        kit::Label(node(), "russian", at::Top(300, -1000, 400, 80), kit::Outlined(44), "Настройки");
        // A name in Latin letters is right in any language. It is set as a literal, unlike the two
        // words above, which are given as ordinary text.
        kit::Label(node(), "name", at::Top(300, -1100, 400, 80), kit::Outlined(44)).SetLiteral("Ada");

        KitButton& free =
            kit::PriceButton(node(), "freeBtn", at::Top(-300, -1300, 300, 120), ButtonTone::Gold, "Card/small_gold");
        // The two price buttons share size, tone and icon, so the price itself is all that tells
        // them apart.
        free.price->SetText("0");
        KitButton& priced =
            kit::PriceButton(node(), "pricedBtn", at::Top(300, -1300, 300, 120), ButtonTone::Gold, "Card/small_gold");
        priced.price->SetText("120");

        opener = kit::TextButton(node(), "untitledBtn", at::Bottom(0, 100, 400, 120), ButtonTone::Blue);
        opener->label->text->SetLiteral("Dialog");
    }

    Ref<KitButton> opener;

    void OnCreate() override {
        // The opener is made in OnBuild, so building must come before this.
        opener->onClick.Add(this, [] { Dialog::Instance->OpenDialog({untitled}); });
    }

    // Adds a bare Text with the given style and not a kit label, so that the wrapping and size
    // asked for are what the text gets.
    static Text& Literal(Node& parent, std::string name, const Placement& placement, const TextStyle& style,
                         std::string_view text) {
        Text& label = parent.AddChild(std::move(name), placement).Add<Text>("", style);
        label.SetLiteral(text);
        return label;
    }
};

const GalleryPage page("faults", [](Node& root) {
    // The dialog must be known to Dialog before the page's button can open it by its Ref.
    if (!untitled) Dialog::Instance->AddKind(untitled);
    kit::ScreenCanvas(root, "Faults", Layer::SceneInterface).Add<FaultsPage>();
    Node& bar = kit::ScreenCanvas(root, "TopBar", Layer::TopBar);
    kit::Solid(bar, "bar", at::TopBand(0, 150), palette::kInk);
    // The sound twin of the label under the bar: it covers the same strip of the screen, but on a
    // layer meant to stand in front.
    kit::Label(kit::ScreenCanvas(root, "Front", Layer::FocusOverlay), "overBar", at::Top(0, -40, 600, 80),
               kit::Outlined(44))
        .SetLiteral("Over the bar");
    // Labels on the map: one that the bar hides in part, and one in the open.
    for (const auto& [name, below, words] :
         {std::tuple{"underBar", 100, "Under the bar"}, {"onMap", 1000, "On the map"}}) {
        Node& canvas = kit::WorldCanvas(root, std::string(name) + "Canvas", {}, OnLayer(Layer::WorldOverlay));
        // The number is the distance below the top edge at which the label is held. At 100 it
        // meets the bar, which is 150 tall, while 1000 is well clear of it.
        canvas.Add<OnScreenAt>(Vec2{0.5f, 1}, Vec2{0, -ToFloat(below)});
        kit::Label(canvas, name, at::Centre(0, 0, 600, 80), kit::Outlined(44)).SetLiteral(words);
    }
});

}  // namespace
}  // namespace wk::pilot
