// Plays at random: mostly taps on what can be pressed, with stray taps, drags, back keys and absences in between.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "foundation/scenes/scene_name.hpp"
#include "pilot/hands.hpp"
#include "pilot/session.hpp"
#include "pilot/sight.hpp"

namespace wk::pilot {

class Monkey {
public:
    static constexpr double kPatienceSeconds = 60;

    Monkey(Session& session, const Hands& hands) : session_(session), hands_(hands), rng_(~session.Seed()) {}

    // Time away does not count. Stops at a content fault, with the screen as it was then, and gives false once there
    // has been nothing to press for too long. Only a reckless monkey signs out or resets the game.
    bool Play(double seconds, bool isReckless = false);
    // How many controls it has tried so far, and where its time went: by place, down to a hundredth of it, and by
    // scene.
    std::string Summary() const;

private:
    void TapSomething();
    void TapControl(const Sight::Control& control);
    void TapAnywhere() { Tap(AnyPoint()); }
    void TapTwoThings();
    void Tap(Vec2 point);
    bool MayTap(Vec2 point) const;
    void Drag();
    void Pinch();
    void Type();
    void Back() { hands_.Back(); }
    void StepBack();
    void Leave();
    Vec2 AnyPoint();

    // It learns where controls lead, as a player does, and seeks out the scenes it has seen least of.
    struct LastTap {
        std::string place;
        std::string kind;
        double time = 0;
    };
    static std::string PlaceHere();
    static std::string RootPlaceOf(SceneName scene);
    static SceneName SceneOf(const std::string& place);
    void Learn();
    void Link(const LastTap& tap, const std::string& to);
    double ShareOf(SceneName scene) const;
    bool IsUnderseen(SceneName scene) const;
    std::optional<Sight::Control> WayToUnderseen(const std::vector<Sight::Control>& controls) const;
    bool IsLingering() const;
    bool LeavesScene(const Sight::Control& control) const;

    Session& session_;
    const Hands& hands_;
    Rng rng_;
    bool isReckless_ = false;
    double lastFreeTime_ = 0;
    int taps_ = 0;
    std::map<std::string, int> tapsByKind_;
    std::map<std::string, double> secondsByPlace_;
    std::map<SceneName, double> secondsByScene_;
    LastTap lastTap_;
    bool isTapFresh_ = false;  // made in this move
    bool wasLoading_ = false;
    LastTap loadingFrom_;                                   // the tap that began the load of a scene
    std::map<std::string, std::string> leadsTo_;            // by kind of control, the place it opened last
    std::map<std::string, std::set<std::string>> exitsOf_;  // the places reached from each
};

}  // namespace wk::pilot
