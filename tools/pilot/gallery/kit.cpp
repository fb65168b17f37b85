// Every piece of the widget kit, with a walking rig, particles and tweens.
#include "ui/kit/kit.hpp"

#include <fmt/format.h>

#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "pilot/gallery.hpp"

namespace wk::pilot {
namespace {

// OnBuild lays the screen out from top to bottom, and OnStart then sets the built pieces moving.
// The controls report through Say, which writes into the dialog's footer, so a tap anywhere on the
// page can be seen in one place.
class KitPage : public Component {
    void OnBuild() override {
        // Without this the picture would keep its own shape and leave edges bare on a screen of
        // other proportions.
        kit::Picture(node(), "backdrop", at::Fill(), "Kit/backdrop").preserveAspect = false;
        BuildDialog();
        // The parts are stacked by fixed distances from the top: buttons from 960 to 1270,
        // controls from 1290 to 1660, and the yard from 1684 down to 30 above the bottom. Making
        // one part taller means moving those below it.
        BuildButtons(node().AddChild("buttons", at::TopBand(960, 310)));
        BuildControls(kit::Panel(node(), "controls", at::TopBand(1290, 370, 40), kit::Surface::Steel).node());
        BuildYard(kit::Panel(node(), "yard", at::Fill(40, 1684, 40, 30), kit::Surface::Paper).node());
    }

    // Needs the zombie and the rays that BuildYard made. PaceIE never finishes by itself, so it is
    // started as a task and not simply called.
    void OnStart() override {
        zombie->Loop("walk");
        Start(PaceIE());
        DOTweenManager::Rotate(rays->node(), 12);
    }

    void BuildDialog() {
        const auto frame = kit::FrameDialog(node(), "dialog", {1150, 840}, {.header = TabBar::kHeight, .footer = 140});
        // Overrides the place that FrameDialog chose, keeping the size. Centred 510 below the top
        // with a height of 840, the dialog covers 90 to 930 and ends just above the buttons.
        frame.root.placement = at::Top(0, -510, 1150, 840);
        frame.title.text->SetText("Supply Drop");
        // One empty entry for each caption below. The loop fills tabs 0 to 2 by index, so the two
        // lists must stay equally long.
        auto& tabs = kit::Tabs(frame.body, "tabs", {{}, {}, {}});
        for (int i = 0; const char* caption : {"Daily", "Weekly", "Season"})
            tabs.Tab(i++).label->text->SetText(caption);
        tabs.onTap.Add(this, [this, &tabs](int index) {
            // The handler selects the tab itself. The reference to the tabs stays good after this
            // function, since the widget belongs to the node tree.
            tabs.Select(index);
            Say(fmt::format("tab {}", index));
        });

        auto& list = kit::List(frame.body, "list", at::Fill(14, 6, 14, 6));
        // Eight rows of 170 come to 1360, more than the whole dialog's 840, so the list has
        // something to scroll.
        for (int i = 0; i < 8; ++i) AddRow(*list.content, i);
        status = kit::Label(frame.footer, "status", at::Left(350, 0, 640, 80), kit::Outlined(40).Left(),
                            "Next drop in 03:25:10");
        auto& claim = kit::TextButton(frame.footer, "claimBtn", at::Right(-170, 0, 300, 120), ButtonTone::Green);
        claim.label->text->SetText("Claim");
        claim.onClick.Add(this, [this, &claim] {
            // A burst of 60 on top of the steady stream that the looping system gives off anyway.
            confetti->Emit(60);
            DOTweenManager::SwingObj(claim.node());
            Say("claimed");
        });
    }

    static void AddRow(Node& list, int index) {
        constexpr std::array kIcons{"Card/large_gold", "Card/large_diamond", "Card/large_potion", "UI/chest0_closed"};
        Node& row = kit::Panel(list, fmt::format("row{}", index), at::TopBand(0, 170), kit::Surface::Row).node();
        Node& groove = kit::Panel(row, "groove", at::Left(92, 5, 136, 126), kit::Surface::Groove).node();
        // Icons repeat after four, so row 5 takes 5 % 4 = 1, the diamond.
        kit::Picture(groove, "icon", at::Fill(6), kIcons[index % kIcons.size()]);
        kit::Label(row, "title", at::Left(440, 36, 520, 60), kit::Ink(42).Left(), fmt::format("Convoy {}", index + 1));
        // Tones repeat after five, so row 5 looks like row 0. The count falls from 7 of 8 in row 0
        // to 0 of 8 in row 7; a ninth row would make it negative.
        kit::Bar(row, "bar", at::Left(440, -26, 520, 48), BarTone(index % 5)).SetCount(7 - index, 8);
        kit::PriceButton(row, "buyBtn", at::Right(-150, 2, 250, 112), ButtonTone::Gold, "Card/small_diamond")
            .price->SetText("120");
    }

    // Two rows share the 310 of height: 120 at the top and 160 at the bottom, with 30 between. The
    // children give no offset, only a size, because the row places them. The five tones take 5 ×
    // 222 + 4 × 14 = 1166 in width, which is what limits adding a sixth.
    static void BuildButtons(Node& parent) {
        Node& tones = kit::Row(parent, "tones", at::TopBand(0, 120), 14);
        constexpr std::pair<const char*, ButtonTone> kTones[] = {{"Train", ButtonTone::Blue},
                                                                 {"Upgrade", ButtonTone::Gold},
                                                                 {"Collect", ButtonTone::Green},
                                                                 {"Attack", ButtonTone::Red},
                                                                 {"Locked", ButtonTone::Gray}};
        for (const auto& [caption, tone] : kTones)
            kit::TextButton(tones, caption, at::Centre(0, 0, 222, 116), tone).label->text->SetText(caption);

        Node& others = kit::Row(parent, "others", at::BottomBand(0, 160), 28);
        kit::TileButton(others, "tile", at::Centre(0, 0, 140, 146), "Icon/gift", {"kit", "on"});
        kit::TileButton(others, "settings", at::Centre(0, 0, 112, 118), "Icon/settings");
        kit::PriceButton(others, "price", at::Centre(0, 0, 300, 156), ButtonTone::Blue, "Card/small_gold",
                         {"kit", "on"})
            .price->SetText("48.2K");
        kit::TextButton(others, "disabled", at::Centre(0, 0, 200, 116), ButtonTone::Green, {"kit", "off"})
            .SetInteractable(false);
        // Fills seven tenths of the picture around its centre, starting at the top, as a countdown
        // would.
        auto& radial = kit::Picture(others, "radial", at::Centre(0, 0, 110, 110), "Icon/clock");
        radial.fill = Fill::RadialTop;
        radial.fillAmount = 0.7f;
        kit::Label(kit::Panel(others, "pill", at::Centre(0, 0, 170, 64), kit::Surface::Pill).node(), "amount",
                   at::Fill(8, 0, 8, 0), kit::Outlined(40), "× 45");
    }

    void BuildControls(Node& panel) {
        kit::Label(panel, "music", at::TopLeft(130, -80, 180, 60), kit::Outlined(42).Left(), "Music");
        auto& slider = kit::SliderBar(panel, "slider", at::TopLeft(480, -80, 520, 110));
        slider.wholeNumbers = true;
        slider.SetRange(0, 10);
        slider.SetValue(7);
        // Added after the starting value is set, so setting up the 7 reports nothing and the
        // status keeps its first text.
        slider.onValueChanged.Add(this, [this](float value) { Say(fmt::format("slider {}", value)); });
        // One handler that any on/off control can take. Only the switch uses it; the checkbox just
        // shows its checked state.
        const auto report = [this](bool isOn) { Say(isOn ? "switched on" : "switched off"); };
        kit::Switch(panel, "switch", at::TopRight(-270, -80)).onValueChanged.Add(this, report);
        kit::Checkbox(panel, "checkbox", at::TopRight(-90, -80)).SetOn(true);
        kit::Field(panel, "field", at::BottomLeft(290, 120, 500, 110), {"login", "name"})
            .onSubmit.Add(this, [this](const std::string& text) { Say(text); });

        Node& well = kit::Panel(panel, "well", at::BottomRight(-310, 120, 560, 170), kit::Surface::Well).node();
        // Inside its margin of 6 the well offers 548 by 158. At most six cells of 90 fit across,
        // so ten icons need two rows of at least 180, more than the height on show.
        auto& grid = kit::Grid(well, "grid", at::Fill(6), {90, 90});
        for (const char* icon :
             {"plus", "minus", "check", "lock", "info", "star", "video", "back", "arrow_up", "arrow_down"})
            kit::Picture(*grid.content, icon, {}, std::string("Icon/") + icon);
    }

    // The rays go in before the chest so that they lie behind it, and the confetti goes in last,
    // near the same point, so that it bursts out in front.
    void BuildYard(Node& yard) {
        rays = kit::Picture(yard, "rays", at::Right(-250, -50, 380, 380), "Kit/rays");
        kit::Picture(yard, "chest", at::Right(-250, -60), "UI/chest0_open");
        Node& bubble = kit::Panel(yard, "bubble", at::TopRight(-290, -80, 530, 120), kit::Surface::Bubble).node();
        // Russian, Turkish and Vietnamese in a single label, with a colour tag around the last, so
        // that one line exercises several sets of letters along with rich text.
        kit::Label(bubble, "speech", at::Fill(20, 6, 20, 12), kit::Prose(36),
                   "Припасы прибыли! Erzak geldi! <color=#A83030>Tiếp tế đến rồi!</color>");
        zombie = yard.AddChild("zombie", at::BottomLeft(150, 30)).Add<RigPlayer>("Rigs/Zombie");
        zombie->node().SetScale(1.7f);
        // Pieces fly up within 35 degrees of vertical, and gravity brings them back. Straight up
        // at 520 against 700, a piece turns after about 0.74 seconds, some 193 above its start; as
        // it lives at least 1 second, it is seen falling too.
        confetti =
            yard.AddChild("confetti", at::Right(-250, -20))
                .Add<ParticleSystem>(ParticleStyle{.sprites = {"Textures/Particles/confetti"},
                                                   .rate = 24,
                                                   .loops = true,
                                                   .lifetime = {1, 1.4f},
                                                   .speed = {300, 520},
                                                   .direction = {55, 125},
                                                   .gravity = {0, -700},
                                                   .size = {16, 26},
                                                   .spin = {-300, 300},
                                                   .tumble = {200, 600},
                                                   .colors = {palette::kRed, palette::kGreen, Color::Hex(0x45BDF7)}});
    }

    // Walks between x = 150 and x = 470 without end. The zombie starts at 150 unflipped, so the
    // first leg is 320 long, about 3.6 seconds at this speed. The turn is made only after the
    // awaited move is over, and that wait is also what keeps the endless loop from holding up the
    // frame. Linear easing keeps the pace even, to match the looping walk.
    Task PaceIE() {
        constexpr float kSpeed = 90;
        for (;; zombie->flipX = !zombie->flipX)
            co_await DOTweenManager::TweenMoveAnchorVelocityX(zombie->node(), zombie->flipX ? 150 : 470, kSpeed)
                .SetEase(Ease::Linear);
    }

    // Also printed, for the test that watches a real window from outside.
    void Say(const std::string& line) {
        status->SetLiteral(line);
        fmt::print("{}\n", line);
    }

    // BuildDialog fills this first, before any control that can call Say exists.
    Ref<Text> status;
    Ref<Image> rays;
    Ref<RigPlayer> zombie;
    Ref<ParticleSystem> confetti;
};

const GalleryPage page("kit", [](Node& root) { kit::ScreenCanvas(root, "Kit", Layer::SceneInterface).Add<KitPage>(); });

}  // namespace
}  // namespace wk::pilot
