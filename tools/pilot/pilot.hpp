// Carries out a script's commands on a running session.
#pragma once

#include <optional>
#include <string>

#include "pilot/hands.hpp"
#include "pilot/monkey.hpp"
#include "pilot/script.hpp"
#include "pilot/session.hpp"

namespace wk::pilot {

// Why a line did not hold; nothing when it did.
using Failure = std::optional<std::string>;

class Pilot {
public:
    explicit Pilot(Session& session) : session_(session) {}
    Pilot(const Pilot&) = delete;

    // Also fails on any content fault since the last command.
    Failure Run(const Command& command);

private:
    Failure Do(const command::Wait& wait);
    Failure Do(const command::Until& until);
    Failure Do(const command::See& see);
    Failure Do(const command::TapTarget& tap);
    Failure Do(const command::TapPoint& tap);
    Failure Do(const command::Drag& drag);
    Failure Do(const command::Aim& aim);
    Failure Do(const command::Pinch& pinch);
    Failure Do(const command::Type& type);
    Failure Do(const command::Back& back);
    Failure Do(const command::Expect& expect);
    Failure Do(const command::Print& print);
    Failure Do(const command::Away& away);
    Failure Do(const command::Relaunch& relaunch);
    Failure Do(const command::SetHost& host);
    Failure Do(const command::HostPut& put);
    Failure Do(const command::Monkey& monkey);
    Failure Do(const command::FindCity& find);
    Failure Do(const command::Follow& follow);
    Failure Do(const command::PlayStory& play);
    Failure Do(const command::Shot& shot);
    Failure Do(const command::Tree& tree);
    Failure Do(const command::PeerSends& sends);

    Session& session_;
    Hands hands_{[this] { session_.Frame(); }};
    Monkey monkey_{session_, hands_};
};

}  // namespace wk::pilot
