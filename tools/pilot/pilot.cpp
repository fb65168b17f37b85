/*
 * Carries out one script command at a time and says why it failed. Run hands the command to the Do
 * overload for its type, which looks at the screen through a fresh Sight, acts through hands_ or
 * session_, and returns an empty Failure when all went well. Gestures run frames of the session
 * while the finger is down, so whatever they aim at is looked up again as they go. Commands for
 * the host or a peer need the pilot's own host and refuse without it.
 */
#include "pilot/pilot.hpp"

#include <fmt/format.h>

#include "chat/data/chat_data.hpp"
#include "engine/input/input.hpp"
#include "pilot/aim.hpp"
#include "pilot/find_city.hpp"
#include "pilot/peer.hpp"
#include "pilot/player_record.hpp"
#include "pilot/record_query.hpp"
#include "pilot/sight.hpp"
#include "pilot/story_player.hpp"

namespace wk::pilot {
namespace {

constexpr std::string_view kUserPlaceholder = "{user}";
constexpr const char* kNotOwnHost = "a host given with --host is not the pilot's to control";
// Looking costs far more than a frame does.
constexpr int kFramesBetweenLooks = 3;

// The text is built by the caller even when the condition holds, so it must be cheap and free of
// side effects.
Failure Unless(bool holds, std::string why) { return holds ? Failure() : std::move(why); }

bool IsOnScreen(Vec2 point) { return Rect{{}, Screen::CanvasSize()}.Contains(point); }

std::string Describe(const Place& place) {
    return place.target ? place.target->Describe() : fmt::format("{} {}", place.point.x, place.point.y);
}

// Where a finger can go down on a place.
std::optional<Vec2> PressPoint(const Place& place, std::string& whyNot) {
    if (place.target) return Sight().Aim(*place.target, whyNot);
    if (IsOnScreen(place.point)) return place.point;
    whyNot = "the point is off screen";
    return std::nullopt;
}

// Keeps to one match of a place's target from frame to frame: the first, or the nearest to a point, at the first look.
class Follower {
public:
    explicit Follower(Place place) : place_(std::move(place)) {}

    // A bare point is always there. For a target, near matters only until a node is chosen; later
    // calls ignore it.
    std::optional<Vec2> Where(const Sight& sight, std::optional<Vec2> near = {}) {
        if (!place_.target) return place_.point;
        const auto places = sight.Places(*place_.target);
        if (!node_ && !places.empty()) {
            // Without near each distance is 0, and min_element then gives the first match. With
            // near, matches 120, 40 and 80 away give the second.
            const auto nearest = std::ranges::min_element(
                places, {}, [&](const Sight::Control& match) { return near ? Distance(match.point, *near) : 0.0f; });
            node_ = nearest->node;
        }
        // Once the chosen node is gone the answer is nothing, even if other matches are still on
        // screen; jumping to one of them would move the finger to another thing. The node is only
        // compared by address, never read.
        const auto found = std::ranges::find(places, node_, &Sight::Control::node);
        return found == places.end() ? std::nullopt : std::optional(found->point);
    }

private:
    Place place_;
    const Node* node_ = nullptr;
};

}  // namespace

Failure Pilot::Run(const Command& command) {
    const Failure failure = std::visit([this](const auto& which) { return Do(which); }, command);
    // A content fault takes the place of the command's own failure, and fails a command that
    // otherwise succeeded.
    if (!session_.HasContentFaults()) return failure;
    return fmt::format("content fault: {}", fmt::join(session_.TakeContentFaults(), "; "));
}

Failure Pilot::Do(const command::Wait& wait) {
    // Ends early on a content fault, which Run then reports; by itself a wait does not fail.
    session_.RunFor(wait.seconds, [this] { return session_.HasContentFaults(); });
    return {};
}

Failure Pilot::Do(const command::Until& until) {
    int frame = 0;
    const auto isShown = [&] { return Sight().Shows(until.target); };
    // Looks on calls 0, 3, 6 and so on.
    const bool came = session_.RunFor(until.seconds, [&] { return frame++ % kFramesBetweenLooks == 0 && isShown(); });
    // The last look catches a target that appeared after the final look in the loop: if time ran
    // out after call 5, one that came at call 4 would be missed otherwise.
    return Unless(came || isShown(),
                  fmt::format("{} did not show within {} s", until.target.Describe(), until.seconds));
}

Failure Pilot::Do(const command::See& see) {
    // Passes when what is seen and what is expected agree, so an expected absence holds when
    // nothing matches.
    return Unless(Sight().Shows(see.target) == see.isVisible,
                  see.target.Describe() + (see.isVisible ? " is not on screen" : " is on screen"));
}

Failure Pilot::Do(const command::TapTarget& tap) {
    std::string whyNot;
    const auto point = Sight().Aim(tap.target, whyNot);
    if (point) hands_.Tap(*point);
    // Aim has filled whyNot by now if it found no point.
    return Unless(point.has_value(), whyNot);
}

Failure Pilot::Do(const command::TapPoint& tap) {
    if (!IsOnScreen(tap.point)) return "the point is off screen";
    hands_.Tap(tap.point);
    return {};
}

Failure Pilot::Do(const command::Drag& drag) {
    std::string whyNot;
    const auto from = PressPoint(drag.from, whyNot);
    if (!from) return whyNot;
    Follower to(drag.to);
    // This first look fixes which match the drag follows, and refuses before the finger goes down.
    if (!to.Where(Sight())) return Describe(drag.to) + " is not there";
    // The start stays as found, but the goal is asked for again during the drag, so it may move;
    // losing it ends the drag.
    const bool isHeld = hands_.Drag(*from, [&] { return to.Where(Sight()); });
    return Unless(isHeld, Describe(drag.to) + " went away during the drag");
}

Failure Pilot::Do(const command::Aim& aim) {
    std::string whyNot;
    const auto from = PressPoint(aim.from, whyNot);
    if (!from) return whyNot;
    // Without a place of its own the goal is the middle of the canvas: on one of 800 by 1400, the
    // point 400, 700.
    const Place at = aim.at.value_or(Place{std::nullopt, Screen::CanvasSize() / 2});
    Follower goal(at);
    if (!goal.Where(Sight())) return Describe(at) + " is not there";
    if (Sight().Places(aim.target).empty()) return aim.target.Describe() + " is not there";
    Follower seen(Place{aim.target, {}});
    // Both positions come from one Sight, so they belong to the same frame. The goal is found
    // first because the first sighting picks the match of the target nearest to it, and without a
    // goal there is no sighting.
    Aimer aimer(*from, [&]() -> std::optional<Aimer::Sighting> {
        const Sight sight;
        const auto to = goal.Where(sight);
        const auto it = to ? seen.Where(sight, to) : std::nullopt;
        if (!it) return std::nullopt;
        return Aimer::Sighting{*it, *to};
    });
    hands_.Hold(*from, [&] { return aimer.Next(); });
    // The hold has ended by here, and the outcome tells why; whatever is neither lost nor timed
    // out counts as success.
    switch (aimer.GetOutcome()) {
        case Aimer::Outcome::Lost:
            return fmt::format("{} or {} went away while aiming", aim.target.Describe(), Describe(at));
        case Aimer::Outcome::TimedOut:
            return fmt::format("{} did not come to {} within {} s", aim.target.Describe(), Describe(at),
                               Aimer::kPatienceSeconds);
        default: return {};
    }
}

Failure Pilot::Do(const command::Pinch& pinch) {
    hands_.Pinch(pinch.factor);
    return {};
}

// A line break is the enter key, and what follows goes to whichever field has the focus after it.
Failure Pilot::Do(const command::Type& type) {
    std::string_view rest = type.text;
    for (bool isFirst = true; !rest.empty(); isFirst = false) {
        // Checked anew for each piece, as the enter may have moved or dropped the focus. An empty
        // text never gets here and succeeds.
        if (!Input::HasTextFocus())
            return isFirst ? "no text field has the focus"
                           : fmt::format("no text field has the focus after the enter, for \"{}\"", rest);
        const std::size_t lineBreak = rest.find('\n');
        // The text "ann\nbob" is typed as "ann" with the enter, then "bob" without. A break at the
        // very end leaves nothing over, so no focus is needed after it.
        hands_.Type(rest.substr(0, lineBreak), lineBreak != std::string_view::npos);
        rest = lineBreak == std::string_view::npos ? std::string_view() : rest.substr(lineBreak + 1);
    }
    return {};
}

Failure Pilot::Do(const command::Back&) {
    hands_.Back();
    return {};
}

Failure Pilot::Do(const command::Expect& expect) {
    // Kept in a local because the pointer from Resolve points into it.
    const Json record = LiveRecord();
    const Json* actual = Resolve(record, expect.pointer);
    if (!actual) return "the record has no " + expect.pointer;
    // Nothing comes back when an order is asked of something that is not a number, which is told
    // apart from a comparison that does not hold.
    const auto holds = Compare(*actual, expect.comparison, expect.value);
    if (!holds) return fmt::format("only numbers have an order, and it is {}", Show(*actual));
    return Unless(*holds, "it is " + Show(*actual));
}

Failure Pilot::Do(const command::Print& print) {
    const Json record = LiveRecord();
    const Json* value = Resolve(record, print.pointer);
    if (value) fmt::print("{} = {}\n", print.pointer, Show(*value));
    return Unless(value, "the record has no " + print.pointer);
}

Failure Pilot::Do(const command::Away& away) {
    session_.Away(away.seconds);
    return {};
}

// The program relaunches before the command gets here.
Failure Pilot::Do(const command::Relaunch&) { return "a relaunch takes a new process: make this test a journey"; }

Failure Pilot::Do(const command::SetHost& host) {
    if (!session_.OwnHost()) return kNotOwnHost;
    session_.SetHostUp(host.isUp);
    return {};
}

Failure Pilot::Do(const command::HostPut& put) {
    if (!session_.OwnHost()) return kNotOwnHost;
    std::string path = put.path;
    // Only the first placeholder is replaced: "Users/{user}/userName" becomes "Users/abc/userName"
    // for the id abc. The id is the game's own player's, not a peer's.
    if (const std::size_t at = path.find(kUserPlaceholder); at != std::string::npos) {
        const SignIn& signIn = Services::Get().signIn;
        if (!signIn.IsSignedIn()) return "nobody is signed in";
        path.replace(at, kUserPlaceholder.size(), signIn.UserId());
    }
    return Unless(session_.OwnHost()->Put(path, put.json), "the host refused it");
}

// Success means that the message or claim is queued; the peer sends it in later calls of its Poll,
// once it is signed in and, for messages, in the room.
Failure Pilot::Do(const command::PeerSends& sends) {
    if (!session_.OwnHost()) return kNotOwnHost;
    Peer& peer = session_.PeerNamed(sends.name);
    switch (sends.kind) {
        case command::PeerSends::Text: peer.Say(ChatData::kWorldChannel, sends.text); break;
        case command::PeerSends::Sticker: peer.SendSticker(ChatData::kWorldChannel, sends.pack, sends.sticker); break;
        case command::PeerSends::Wire: peer.Send(ChatData::kWorldChannel, sends.text); break;
        case command::PeerSends::Claim: peer.Claim(sends.text); break;
    }
    return {};
}

Failure Pilot::Do(const command::Monkey& monkey) {
    const bool isFree = monkey_.Play(monkey.seconds, monkey.isReckless);
    // Printed before the verdict, so a monkey that got stuck still tells where it has been.
    fmt::print("{}\n", monkey_.Summary());
    return Unless(isFree, fmt::format("nothing could be pressed for {} s", Monkey::kPatienceSeconds));
}

Failure Pilot::Do(const command::FindCity&) {
    return Unless(FindCity(session_, hands_), "no way leads back to a city whose settings open");
}

Failure Pilot::Do(const command::Follow& follow) {
    // Gives no verdict of its own, so this command fails only by a content fault seen in Run.
    Follow(session_, hands_, follow.seconds);
    return {};
}

Failure Pilot::Do(const command::PlayStory& play) {
    std::string whyNot;
    return Unless(PlayStory(session_, hands_, play.chapters, whyNot), whyNot);
}

Failure Pilot::Do(const command::Shot& shot) {
    // An absolute path in the script replaces the out folder, as joining paths does.
    const std::filesystem::path file = session_.Setup().outFolder / shot.file;
    return Unless(session_.SaveScreenshot(file), "cannot write " + file.string());
}

Failure Pilot::Do(const command::Tree&) {
    fmt::print("{}", Sight().Tree());
    return {};
}

}  // namespace wk::pilot
