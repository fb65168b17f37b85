// A pilot script: its lines checked and turned into commands, with every include already in place.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/geometry.hpp"
#include "engine/serial/json.hpp"

namespace wk::pilot {

// A visible text, or the tail of a node path.
struct Target {
    std::string name;
    bool isText = false;

    // Text is what stands in double quotes.
    static Target From(std::string_view word);
    std::string Describe() const { return isText ? '"' + name + '"' : name; }
};

// A fixed point, or wherever a target stands when it is asked.
struct Place {
    std::optional<Target> target;
    Vec2 point;
};

enum class Comparison { Equal, NotEqual, Less, Greater };

// clang-format off
namespace command {
struct Wait { double seconds; };
struct Until { Target target; double seconds; };
struct See { Target target; bool isVisible; };
struct TapTarget { Target target; };
struct TapPoint { Vec2 point; };
struct Drag { Place from; Place to; };
// Without `at`, the middle of the screen.
struct Aim { Place from; Target target; std::optional<Place> at; };
struct Pinch { float factor; };
struct Type { std::string text; };
struct Back {};
struct Expect { std::string pointer; Comparison comparison; Json value; };
struct Print { std::string pointer; };
struct Away { double seconds; };
struct Relaunch { double seconds; bool isKilled; };
struct SetHost { bool isUp; };
struct HostPut { std::string path; std::string json; };
struct Monkey { double seconds; bool isReckless; };
struct FindCity {};
struct Follow { double seconds; };
struct PlayStory { int chapters; };
struct Shot { std::string file; };
struct Tree {};
// From another player to the world's room: a text, a sticker, or a line of the wire as it stands; or a name claimed.
struct PeerSends { enum Kind { Text, Sticker, Wire, Claim } kind; std::string name; std::string text; int pack; int sticker; };
}  // namespace command
// clang-format on

using Command = std::variant<command::Wait, command::Until, command::See, command::TapTarget, command::TapPoint,
                             command::Drag, command::Aim, command::Pinch, command::Type, command::Back, command::Expect,
                             command::Print, command::Away, command::Relaunch, command::SetHost, command::HostPut,
                             command::Monkey, command::FindCity, command::Follow, command::PlayStory, command::Shot,
                             command::Tree, command::PeerSends>;

struct Step {
    std::string source;  // "city.pilot:12: tap upgradeBtn"
    Command command;
};

using Script = std::vector<Step>;

inline constexpr double kDefaultPatienceSeconds = 30;

// Both give nothing, and one line in `error`, at the first mistake. Includes start at the folder of `file`.
std::optional<Script> ParseScript(std::string_view text, const std::filesystem::path& file, std::string& error);
// "-" is the standard input.
std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error);

}  // namespace wk::pilot
