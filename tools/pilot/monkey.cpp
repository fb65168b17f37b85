#include "pilot/monkey.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/find_city.hpp"
#include "pilot/sight.hpp"
#include "story/tutorial/tutorial_manager.hpp"

namespace wk::pilot {
namespace {

constexpr float kLongestPauseSeconds = 0.6f;
constexpr float kWidestPinch = 2;
constexpr std::array kAbsenceSeconds{1, 20, 300, 3600, 30000, 100000};
// A line break may only end one, where it submits it.
constexpr std::array kPhrases{"hello", "Grüße, друг", "<color=red>_|", "a/b.c#[$]", "12345678\n", " \n"};
// After one of these, the rest of a run would be spent on a new game.
constexpr std::array kWaysToLoseTheCity{"refreshDataBtn", "guestLogoutBtn", "nonGuestLogoutBtn"};
constexpr std::size_t kControlsCompared = 3;
constexpr int kWornAboveAverage = 2;
constexpr float kChanceToLeaveWorn = 0.4f;
constexpr std::size_t kPlacesInSummary = 8;

template <class List>
auto AnyOf(Rng& rng, const List& list) {
    return list[rng.Range(0, static_cast<int>(list.size()))];
}

// The dialog or panel in the middle of the screen, unless something says more about what the player is doing.
std::string CurrentPlace() {
    if (LoadSceneManager::CurrentScene() <= SceneName::LoginScene) return "login";
    if (IsInOpening()) return "opening";
    if (TutorialManager::isRunningTut) return "tutorial";
    for (const Node* node = Input::TapTargetAt(Screen::CanvasSize() / 2); node; node = node->Parent())
        if (node->Name().ends_with("Dialog") || (node->Parent() && node->Parent()->Name() == "childPanels"))
            return node->Name();
    return "city";
}

// The rows of a list, or a land's factories, count as one control.
std::string KindOf(const Node& control) {
    std::string path = control.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    return path;
}

}  // namespace

bool Monkey::Play(double seconds, bool isReckless) {
    struct Move {
        int percent;
        void (Monkey::*make)();
    };
    constexpr Move kMoves[] = {{64, &Monkey::TapSomething}, {4, &Monkey::TapTwoThings}, {10, &Monkey::TapAnywhere},
                               {10, &Monkey::Drag},         {2, &Monkey::Pinch},        {4, &Monkey::Type},
                               {5, &Monkey::Back},          {1, &Monkey::Leave}};

    isReckless_ = isReckless;
    lastFreeTime_ = Time::Real();
    for (const double end = Time::Real() + seconds; Time::Real() < end && !session_.HasContentFaults();) {
        const double start = Time::Real();
        if (start - lastFreeTime_ > kPatienceSeconds) return false;
        const Move* move = kMoves;
        for (int roll = rng_.Range(0, 100); roll >= move->percent; ++move) roll -= move->percent;
        (this->*move->make)();
        // Short pauses are the likeliest: a second tap during an animation is what breaks things.
        const float pause = rng_.Value();
        session_.RunFor(static_cast<double>(pause * pause * kLongestPauseSeconds));
        secondsByPlace_[CurrentPlace()] += Time::Real() - start;
    }
    return true;
}

std::string Monkey::Summary() const {
    double total = 0;
    std::vector<std::pair<double, std::string>> places;
    for (const auto& [place, seconds] : secondsByPlace_) {
        total += seconds;
        places.emplace_back(seconds, place);
    }
    std::ranges::sort(places, std::greater{});
    std::string summary = fmt::format("monkey: {} controls in {} places", tapsByKind_.size(), places.size());
    places.resize(std::min(places.size(), kPlacesInSummary));
    for (const auto& [seconds, place] : places) summary += fmt::format(", {} {:.0f}%", place, 100 * seconds / total);
    return summary;
}

// Of a few controls drawn by chance it takes the least familiar, and it tends to leave where even that one is well
// worn.
void Monkey::TapSomething() {
    const auto controls = Sight().DrawPressables(rng_, kControlsCompared);
    if (controls.empty()) return TapAnywhere();
    lastFreeTime_ = Time::Real();
    const auto tapsOn = [this](const Sight::Control& control) {
        const auto entry = tapsByKind_.find(KindOf(*control.node));
        return entry == tapsByKind_.end() ? 0 : entry->second;
    };
    const Sight::Control choice = std::ranges::min(controls, {}, tapsOn);
    const bool isWorn = tapsOn(choice) * std::ssize(tapsByKind_) > kWornAboveAverage * taps_;
    if (isWorn && rng_.Value() < kChanceToLeaveWorn) return Back();
    ++tapsByKind_[KindOf(*choice.node)];
    ++taps_;
    Tap(choice.point);
}

void Monkey::TapTwoThings() {
    const auto controls = Sight().DrawPressables(rng_, 2);
    if (controls.size() == 2 && MayTap(controls[0].point) && MayTap(controls[1].point))
        hands_.TapBoth(controls[0].point, controls[1].point);
}

void Monkey::Tap(Vec2 point) {
    if (MayTap(point)) hands_.Tap(point);
}

bool Monkey::MayTap(Vec2 point) const {
    const Node* taker = Input::TapTargetAt(point);
    return isReckless_ || !taker || std::ranges::count(kWaysToLoseTheCity, taker->Name()) == 0;
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    hands_.Drag(from, [to] { return to; });
}

void Monkey::Pinch() { hands_.Pinch(rng_.Range(1 / kWidestPinch, kWidestPinch)); }

void Monkey::Type() {
    if (!Input::HasTextFocus()) return TapSomething();
    const std::string_view phrase = AnyOf(rng_, kPhrases);
    const bool isSubmitted = phrase.ends_with('\n');
    hands_.Type(isSubmitted ? phrase.substr(0, phrase.size() - 1) : phrase, isSubmitted);
}

void Monkey::Leave() { session_.Away(AnyOf(rng_, kAbsenceSeconds)); }

Vec2 Monkey::AnyPoint() { return Screen::CanvasSize() * Vec2{rng_.Value(), rng_.Value()}; }

}  // namespace wk::pilot
