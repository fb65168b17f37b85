// What a tutorial is made of: speeches, things to press and pauses, played one after another.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ref.hpp"

namespace wk {

class Button;
class Click2dItem;

namespace tut {

// A companion by her id, or one of the three fixed characters.
struct NpcName {
    bool isBeauty = false;
    int npcOrder = 0;

    bool operator==(const NpcName&) const = default;
};

inline constexpr NpcName kCommander{false, 0};
inline constexpr NpcName kJacob{false, 1};
inline constexpr NpcName kBeast{false, 2};
// The companion whom the player has chosen.
NpcName Assistant();

enum class Side { Left, Right };

struct Line {
    std::string contentKey;  // in the category "NPC speech"
    std::string voice = {};
    float delayVoiceTime = 0;
    std::vector<std::string> listSt = {};
};

struct NPC {
    NpcName name;
    Side side;
    std::vector<Line> lines;
};

struct FocusBtnAction {
    Ref<Button> focusingBtn;
    Side fingerSide = Side::Left;
};

struct FocusClick2dAction {
    Ref<Click2dItem> focusingClick;
    Side fingerSide = Side::Left;
};

struct Wait {
    int timeDelay;  // in seconds
};

// Waits for the scene that the element before it has begun to load.
struct CrossScene {};

}  // namespace tut

struct TutorialElement {
    std::variant<tut::NPC, tut::FocusBtnAction, tut::FocusClick2dAction, tut::Wait, tut::CrossScene> kind;
    // Runs after the next element has started, and maybe in another scene than the one that made it.
    Action onTutDone = {};
};

struct Tutorial {
    std::string tutName;
    std::vector<TutorialElement> listElements;
    // With more steps than elements, it pauses after the last one until it is given the rest.
    int stepNumb = static_cast<int>(listElements.size());
};

}  // namespace wk
