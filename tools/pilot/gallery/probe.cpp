// A test card for the pilot and the window: each kind of input and signal shows up on it as a line of text.
#include <fmt/chrono.h>

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/random.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/text_field.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "pilot/gallery.hpp"
#include "services/services.hpp"

namespace wk::pilot {
namespace {

constexpr Color kPaper = Color::Hex(0x27466E);
constexpr Color kKey = Color::Hex(0x3F6FA3);
constexpr TextStyle kStyle{.size = 56};
constexpr const char* kTapsKey = "probe taps";

// OnBuild has to run before OnCreate and OnUpdate, as it fills lines_ and cover_, which the
// handlers and Say rely on.
class Probe : public Component {
    void OnBuild() override {
        node().AddChild("paper", at::Fill()).Add<Image>(Sprite{}, kPaper);
        // The right side of the assignment is worked out first, so size() does not yet count the
        // new line: taps sits at -100, clock at -200 and host, the sixth, at -600.
        for (const char* name : {"taps", "clock", "chance", "input", "signals", "host"})
            lines_[name] =
                node().AddChild(name, at::Top(0, -100 * ToFloat(lines_.size() + 1), 1100, 90)).Add<Text>("", kStyle);
        node().AddChild("tight", at::Bottom(0, 100, 120, 80)).Add<Text>("Too long for its box", kStyle);

        AddKey("countBtn", "Count", at::Centre(0, 200, 500, 160)).onClick.Add(this, [this] { Count(); });
        AddKey("coverBtn", "Cover", at::Centre(-280, -200, 500, 160)).onClick.Add(this, [this] {
            cover_->SetActive(true);
        });
        AddKey("faultBtn", "Fault", at::Centre(280, -200, 500, 160)).onClick.Add(this, [this] { Fault(); });
        // Its left edge is 1750 from the centre, so a canvas narrower than 3500 does not show it.
        // It has no handler.
        AddKey("offScreenBtn", "Far", at::Centre(2000, 0, 500, 160));
        AddField(at::Centre(0, -400, 1060, 140));
        AddPad(at::Centre(0, -700, 1060, 300));

        // Shares its centre with the Count key and is larger, 700 by 200 against 500 by 160, so
        // while shown it lies over the whole key and, as a raycast target, can take its taps.
        cover_ = node().AddChild("cover", at::Centre(0, 200, 700, 200));
        cover_->Add<Image>(Sprite{}, kBlack).raycastTarget = true;
        cover_->SetActive(false);
    }

    void OnCreate() override {
        Say("taps", std::to_string(Preferences::GetInt(kTapsKey)));
        Say("chance", std::to_string(Random::Range(0, 1'000'000)));
        Input::OnBack().Add(this, [this] {
            cover_->SetActive(false);
            Say("input", "back");
        });
        // Letters pile up in signals_, so their order can be read and each signal changes the
        // line: focus lost, a pause, its end and focus regained give fPpF. Losing focus is also
        // where the tap count gets flushed.
        Application::OnFocus.Add(this, [this](bool hasFocus) {
            if (!hasFocus) Preferences::Flush();
            Say("signals", signals_ += hasFocus ? "F" : "f");
        });
        Application::OnPause.Add(this, [this](bool isPaused) { Say("signals", signals_ += isPaused ? "P" : "p"); });
        Services::Get().database.Watch(this, "Maintain/probe", [this](const Result<Snapshot>& node) {
            // A failed result reads "down", while a node without text leaves the value empty.
            Say("host", node ? node->Text().value_or("") : "down");
        });
    }

    void OnUpdate() override {
        // The remainder by one day drops the date and leaves the time of day. This runs every
        // frame, but Say lets it through only when the minute changes.
        Say("clock", fmt::format("{:%H:%M}", Device::LocalTime().time_since_epoch() % std::chrono::days(1)));
        if (const float zoom = Input::OnWorld().zoom; zoom != 1) Say("input", zoom > 1 ? "zoom in" : "zoom out");
    }

    Button& AddKey(const char* name, const char* caption, const Placement& placement) {
        Node& key = node().AddChild(name, placement);
        key.Add<Image>(Sprite{}, kKey);
        key.AddChild("caption", at::Fill()).Add<Text>(caption, kStyle);
        return key.Add<Button>();
    }

    void AddField(const Placement& placement) {
        Node& box = node().AddChild("field", placement);
        box.Add<Image>(Sprite{}, kKey);
        auto& field = box.Add<TextField>();
        field.label = box.AddChild("label", at::Fill(20)).Add<Text>("", kStyle);
        // Fault reads this name, so the word that picks a fault has to be submitted first.
        field.onSubmit.Add(this, [this](const std::string& text) {
            LocalDataManager::localUserName = text;
            Say("input", text);
        });
    }

    void AddPad(const Placement& placement) {
        Node& pad = node().AddChild("pad", placement);
        pad.Add<Image>(Sprite{}, kKey).raycastTarget = true;
        pad.Add<EventTrigger>().onEndDrag.Add(this, [this](const Pointer& pointer) {
            // Judged once, at the end, by x alone: pressed at 300 and let go at 500 is right,
            // while an unchanged x reads as left.
            Say("input", pointer.position.x > pointer.pressPosition.x ? "drag right" : "drag left");
        });
    }

    void Count() {
        Preferences::SetInt(kTapsKey, Preferences::GetInt(kTapsKey) + 1);
        Say("taps", std::to_string(Preferences::GetInt(kTapsKey)));
    }

    // Only on request, or it would trip up the monkey.
    void Fault() {
        // The submitted name picks the fault: "content" reports one, "handle" calls through an
        // empty Ref, and other names do nothing.
        if (LocalDataManager::localUserName == "content") ReportContentFault("the probe misses a picture");
        if (LocalDataManager::localUserName == "handle") Ref<Node>()->SetActive(true);
    }

    // Also printed, for the test that watches a real window from outside.
    void Say(const std::string& name, const std::string& value) {
        const std::string line = name + ": " + value;
        // Keeps the calls made every frame from flooding the output. A repeat prints nothing
        // either, such as a second back in a row. A name that OnBuild did not add makes at()
        // throw.
        if (lines_.at(name)->GetText() == line) return;
        lines_.at(name)->SetLiteral(line);
        fmt::print("{}\n", line);
    }

    std::map<std::string, Ref<Text>> lines_;
    Ref<Node> cover_;
    std::string signals_;
};

const GalleryPage page("probe", [](Node& root) {
    Node& canvas = root.AddChild("Probe");
    canvas.Add<Canvas>();
    canvas.Add<Probe>();
});

}  // namespace
}  // namespace wk::pilot
