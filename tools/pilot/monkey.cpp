#include "pilot/monkey.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/input/input.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "pilot/find_city.hpp"
#include "pilot/sight.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/dialog/dialog.hpp"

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
constexpr double kLeastShareInSummary = 0.01;
// Below this share of the time so far a scene is worth seeking out, and worth staying in.
constexpr double kLeastShareOfScene = 0.05;
constexpr float kChanceToSeek = 0.5f;
constexpr double kSecondsToAnswer = 3;
constexpr int kDeepestWay = 5;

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
    const SceneName scene = LoadSceneManager::CurrentScene();
    return scene == SceneName::MainMenu ? "city" : std::string(EnumName(scene));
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
                               {5, &Monkey::StepBack},      {1, &Monkey::Leave}};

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
        const double spent = Time::Real() - start;
        secondsByPlace_[CurrentPlace()] += spent;
        secondsByScene_[LoadSceneManager::CurrentScene()] += spent;
        Learn();
    }
    return true;
}

std::string Monkey::PlaceHere() {
    return fmt::format("{}/{}", EnumName(LoadSceneManager::CurrentScene()), CurrentPlace());
}

// As a scene shows itself before anything in it opens.
std::string Monkey::RootPlaceOf(SceneName scene) {
    return fmt::format("{}/{}", EnumName(scene), scene == SceneName::MainMenu ? "city" : EnumName(scene));
}

SceneName Monkey::SceneOf(const std::string& place) {
    return EnumFromName<SceneName>(std::string_view(place).substr(0, place.find('/'))).value_or(SceneName::FirstScene);
}

// What a tap opened shows once it has settled: a dialog by the next move, a scene when its panel has gone. A scene
// that loads soon after a tap was the tap's doing.
void Monkey::Learn() {
    const bool isLoading = LoadSceneManager::isLoading;
    if (isLoading && !wasLoading_)
        loadingFrom_ = Time::Real() - lastTap_.time < kSecondsToAnswer ? lastTap_ : LastTap{};
    else if (!isLoading && wasLoading_ && !loadingFrom_.kind.empty())
        Link(loadingFrom_, RootPlaceOf(LoadSceneManager::CurrentScene()));
    else if (!isLoading && !wasLoading_ && isTapFresh_ && PlaceHere() != lastTap_.place)
        Link(lastTap_, PlaceHere());
    wasLoading_ = isLoading;
    isTapFresh_ = false;
}

void Monkey::Link(const LastTap& tap, const std::string& to) {
    leadsTo_[tap.kind] = to;
    exitsOf_[tap.place].insert(to);
}

double Monkey::ShareOf(SceneName scene) const {
    double total = 0;
    for (const auto& [place, seconds] : secondsByScene_) total += seconds;
    const auto entry = secondsByScene_.find(scene);
    return entry == secondsByScene_.end() || total <= 0 ? 0 : entry->second / total;
}

bool Monkey::IsUnderseen(SceneName scene) const {
    return scene > SceneName::LoginScene && scene != LoadSceneManager::CurrentScene() &&
           ShareOf(scene) < kLeastShareOfScene;
}

// Of the controls that have led towards a scene seen too little, the one with the fewest taps still to go.
std::optional<Sight::Control> Monkey::WayToUnderseen(const std::vector<Sight::Control>& controls) const {
    std::map<std::string, int> hopsFrom;
    for (const auto& [from, exits] : exitsOf_)
        for (const std::string& to : exits)
            if (IsUnderseen(SceneOf(to))) hopsFrom[to] = 0;
    if (hopsFrom.empty()) return std::nullopt;
    for (int round = 0; round < kDeepestWay; ++round)
        for (const auto& [from, exits] : exitsOf_)
            for (const std::string& to : exits)
                if (const auto next = hopsFrom.find(to); next != hopsFrom.end()) {
                    auto [entry, isNew] = hopsFrom.try_emplace(from, next->second + 1);
                    if (!isNew) entry->second = std::min(entry->second, next->second + 1);
                }

    std::optional<Sight::Control> best;
    int fewest = kDeepestWay;
    for (const Sight::Control& control : controls) {
        const auto to = leadsTo_.find(KindOf(*control.node));
        if (to == leadsTo_.end()) continue;
        const auto hops = hopsFrom.find(to->second);
        if (hops != hopsFrom.end() && hops->second < fewest) {
            fewest = hops->second;
            best = control;
        }
    }
    return best;
}

// A scene seen too little keeps the monkey a while: the back key then only closes what is open in it, and the ways
// out that it knows are left alone.
bool Monkey::IsLingering() const {
    const SceneName scene = LoadSceneManager::CurrentScene();
    return scene > SceneName::LoginScene && ShareOf(scene) < kLeastShareOfScene && !Dialog::Instance->isOpenDialog;
}

bool Monkey::LeavesScene(const Sight::Control& control) const {
    const auto to = leadsTo_.find(KindOf(*control.node));
    return to != leadsTo_.end() && SceneOf(to->second) != LoadSceneManager::CurrentScene();
}

void Monkey::StepBack() {
    if (IsLingering()) return TapSomething();
    Back();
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
    for (const auto& [seconds, place] : places)
        if (seconds >= kLeastShareInSummary * total)
            summary += fmt::format(", {} {:.0f}%", place, 100 * seconds / total);
    summary += "\nmonkey scenes:";
    for (const SceneName scene : kEnumValues<SceneName>) {
        if (scene <= SceneName::LoginScene) continue;
        const auto entry = secondsByScene_.find(scene);
        const double seconds = entry == secondsByScene_.end() ? 0 : entry->second;
        summary += fmt::format(" {} {:.1f}%", EnumName(scene), total > 0 ? 100 * seconds / total : 0);
    }
    return summary;
}

// Of a few controls drawn by chance it takes the least familiar, and it tends to leave where even that one is well
// worn.
void Monkey::TapSomething() {
    const Sight sight;
    if (rng_.Value() < kChanceToSeek) {
        if (const auto way = WayToUnderseen(sight.DrawPressables(rng_, std::numeric_limits<std::size_t>::max()))) {
            lastFreeTime_ = Time::Real();
            return TapControl(*way);
        }
    }
    auto controls = sight.DrawPressables(rng_, kControlsCompared);
    if (controls.empty()) return TapAnywhere();
    lastFreeTime_ = Time::Real();
    if (IsLingering()) std::erase_if(controls, [this](const Sight::Control& control) { return LeavesScene(control); });
    if (controls.empty()) return TapAnywhere();
    const auto tapsOn = [this](const Sight::Control& control) {
        const auto entry = tapsByKind_.find(KindOf(*control.node));
        return entry == tapsByKind_.end() ? 0 : entry->second;
    };
    const Sight::Control choice = std::ranges::min(controls, {}, tapsOn);
    const bool isWorn = tapsOn(choice) * std::ssize(tapsByKind_) > kWornAboveAverage * taps_;
    if (isWorn && !IsLingering() && rng_.Value() < kChanceToLeaveWorn) return Back();
    TapControl(choice);
}

void Monkey::TapControl(const Sight::Control& control) {
    lastTap_ = {PlaceHere(), KindOf(*control.node), Time::Real()};
    isTapFresh_ = true;
    ++tapsByKind_[lastTap_.kind];
    ++taps_;
    Tap(control.point);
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
