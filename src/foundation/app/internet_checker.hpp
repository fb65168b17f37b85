// Whether the game is online, and the panel that holds the player while it is not.
#pragma once

#include "engine/core/component.hpp"

namespace wk {

// The chat connection stands for the network: the chat sets the flag, then raises the event.
class InternetChecker : public Component {
public:
    static inline bool isAvailableNw = false;
    static inline Event<bool> OnNwStateChange;

private:
    void OnCreate() override;
};

}  // namespace wk
