// Every notice effect, flash text and the focus overlay.
#include "engine/core/stage.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "pilot/gallery.hpp"
#include "ui/focus/focus_panel_manager.hpp"
#include "ui/focus/light_ui.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk::pilot {
namespace {

// Shows the effects in two ways: the lasting ones are attached once at the start and stay, while
// the passing ones and the messages wait for a key, so that they can be played again and again.
class NoticesPage : public Component {
    void OnStart() override {
        AddLastingEffects();
        AddPassingEffects();
        AddMessages();
    }

    void AddLastingEffects() {
        auto& effects = *NoticeEffectManager::Instance;
        effects.SetHighlight(Tile("highlight", 0, 0), {}, false);
        effects.SetHighlight2(Tile("highlight2", 1, 0));
        effects.SetSquareEffect(Tile("square", 2, 0));
        effects.SetPurpleFlicker(Tile("flicker", 3, 0), NoticeFrames::PurpleFlicker());
        effects.SetNoticeIcon(Tile("dot", 0, 1));
        effects.SetNoticeNumberIcon(Tile("many", 1, 1), 250);
        effects.SetFingerPointerCV(Tile("finger", 2, 1));
        // The same call as on the tile before, with the last argument false, so that both forms of
        // the pointer stand side by side.
        effects.SetFingerPointerCV(Tile("rings", 3, 1), {}, false);

        // This chest is a sprite in the scene itself, placed in world units and not on the canvas,
        // because the WS pointer is the variant for such nodes.
        Node& chest = Stage::Scene().AddChild("chest", at::Centre(3.6f, -8.4f));
        chest.Add<SpriteRenderer>(kit::Art("Notice/built"));
        effects.SetFingerPointerWS(chest);
    }

    void AddPassingEffects() {
        auto& effects = *NoticeEffectManager::Instance;
        Node& title = kit::Ribbon(node(), "title", at::Top(0, -130, 640, 130), {"general", "energy"}).node();
        Node& flash = Tile("flash", 0, 2);
        Node& buildUp = Tile("buildUp", 1, 2);
        Node& upgrade = Tile("upgrade", 2, 2);
        Node& tip = Tile("tip", 0, 3);
        // The tiles are made once, outside the handler, so each press plays on the same nodes. The
        // captures are of references, which stand for the nodes and the effect manager and not for
        // locals of this function, so they still hold at the time of the click.
        Key("burstBtn", "Bursts", 0, 0, [&] {
            effects.SetTitleEffect(title);
            effects.SetFlashHighlight(flash);
            effects.SetupFlashBuildUp(buildUp, NoticeFrames::UpgradeEffect());
            effects.SetUpgradeEffect(upgrade, NoticeFrames::UpgradeEffect2());
            // Two tips on one tile, 60 above and 60 below, so that the plain form and the one with
            // the flag can be read together.
            effects.SetTipText(tip, {0, 60}, {"general", "next update"});
            effects.SetTipText(tip, {0, -60}, {"reward", "received reward"}, true);
        });
    }

    void AddMessages() {
        auto& messages = *NoticeText::Instance;
        Key("shortBtn", "Short", 1, 0, [&] { messages.ShowNotEnough(CurrencyType::gold); });
        Key("longBtn", "Long", 2, 0, [&] { messages.ShowCannotSendMess(12); });
        Key("bannerBtn", "Banner", 0, 1, [&] { messages.ShowCompleteConstruct(); });
        Key("gainBtn", "Gains", 1, 1, [&] {
            messages.ShowGetExp(Number(12500));
            messages.ShowGetIntimacy(Number(40));
        });
        Key("focusBtn", "Focus", 2, 1,
            [] { FocusPanelManager::Instance->SetFocusDarkPanel({140, 400}, {0.5f, 0.5f}, {700, 700}); });

        // The key changes the note "row", but the mark is shown for "button". As "row" names
        // "button" as its parent, a press shows whether a change is passed up. The notes may be
        // added after the key, since the handler runs only on a click.
        Node& counter = Key("countBtn", "Count", 0, 2, [this] { notes.ChangeNoteValue("row", 1); });
        LightUI::Over(counter);
        notes.AddNote("button");
        notes.AddNote("row", {"button"});
        notes.ShowOn("button", counter);
    }

    // Places tiles on a grid of 280 by 300. Columns 0 to 3 give x = -420, -140, 140 and 420,
    // centred on the screen, and a tile of 170 leaves 110 to the next one across.
    Node& Tile(const char* name, int column, int row) {
        const Placement place = at::Top(-420 + 280 * ToFloat(column), -370 - 300 * ToFloat(row), 170, 170);
        return kit::TileButton(node(), name, place, "Card/small_exp").node();
    }

    // Three columns at x = -390, 0 and 390, with rows counted downwards from 640 above the bottom
    // edge, so row 2 lies at 340. Returns the node and not the button, as that is what a note or a
    // light is attached to.
    Node& Key(const char* name, const char* caption, int column, int row, Action onClick) {
        const Placement place = at::Bottom(-390 + 390 * ToFloat(column), 640 - 150 * ToFloat(row), 340, 124);
        KitButton& button = kit::TextButton(node(), name, place, ButtonTone::Blue);
        kit::Label(button.node(), "caption", at::Fill(10, 4, 10, 18), kit::Outlined(46)).SetLiteral(caption);
        button.onClick.Add(this, std::move(onClick));
        return button.node();
    }

    // A member and not a local, because the count key goes on using it after OnStart is over.
    NumberNotification notes;
};

const GalleryPage page("notices", [](Node& root) {
    root.AddChild("camera").Add<Camera>().background = palette::kSand;
    Node& canvas = kit::ScreenCanvas(root, "Notices", Layer::SceneInterface);
    // The board runs from 200 to 840 below the top, behind the two rows of lasting effects, whose
    // tiles end at 755. Row 2 starts at 885, on the open ground.
    kit::Panel(canvas, "board", at::TopBand(200, 640, 30), kit::Surface::Steel);
    canvas.Add<NoticesPage>();
});

}  // namespace
}  // namespace wk::pilot
