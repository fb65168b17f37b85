// The player takes another name. Names are unique on the host, so the screen claims the new one there
// (`PullSourceManager::PushUserName`) before it runs this. The first change is free, the others cost diamonds.
#pragma once

#include <string>

#include "foundation/actions/player_action.hpp"

namespace wk {

struct ChangeUserName {
    std::string name;
};

// Letters and digits of any script and "_", at most 16 characters; neither the current name nor the placeholder.
bool IsValidUserName(std::string_view name);
bool IsFreeRename();
// What a change costs once the free ones are spent.
Currency Offer(const ChangeUserName& action);
// Locked for a name that is not valid, or a shortage of diamonds.
Refusal Check(const ChangeUserName& action);
// Spends a free change or pays, takes the name, saves at once and frees the old name. False when refused.
bool Execute(const ChangeUserName& action);

}  // namespace wk
