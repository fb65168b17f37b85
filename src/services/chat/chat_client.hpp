// The connection to the chat rooms. Its events are raised only from the per-frame poll, never from inside a call.
#pragma once

#include <set>
#include <vector>

#include "engine/core/event.hpp"
#include "services/http/event_stream.hpp"
#include "services/sign_in/sign_in.hpp"

namespace wk {

struct ChatLine {
    std::string sender;
    std::string text;
};

class ChatClient {
public:
    using Rooms = std::vector<std::string>;

    ChatClient(HostLink& host, const SignIn& signIn) : host_(host), signIn_(signIn) {}

    // `sender` is the signed-in account's id, "-" and a display name. An earlier connection is dropped without a word.
    // Right after a failure the attempt waits a moment, so it is fine to connect again from `OnDisconnected`.
    void Connect(std::string_view sender, std::string_view region);
    void Disconnect();
    bool IsConnected() const { return state_ == State::Connected; }

    // These three do nothing unless connected.
    void Subscribe(const Rooms& rooms);
    void Unsubscribe(const Rooms& rooms);
    void Publish(std::string_view room, std::string_view text);
    // Subscribed, or about to be.
    bool HasRoom(const std::string& room) const { return rooms_.contains(room); }

    void Poll();

    Event<> OnConnected;
    // Also after a connection that failed, and after `Disconnect`.
    Event<> OnDisconnected;
    // With a flag for each room that was granted. The rooms' history follows.
    Event<const Rooms&, const std::vector<bool>&> OnSubscribed;
    // History and live messages alike, the player's own included.
    Event<const std::string&, const std::vector<ChatLine>&> OnMessages;

private:
    enum class State { Idle, Connecting, Connected, Disconnecting };

    void Reset(State state);
    void Post(std::string_view page, nlohmann::json body, bool isVital);
    void Dispatch(const EventStream::Item& event);
    void ReportSubscribed(const Snapshot& data);
    void ReportMessages(const Snapshot& data);

    HostLink& host_;
    const SignIn& signIn_;
    CallQueue calls_{host_.transport, host_.clock};
    State state_ = State::Idle;
    std::string url_;
    std::string token_;
    std::optional<EventStream> stream_;
    ServiceClock::Duration connectAt_{};
    int connection_ = 0;
    std::set<std::string> rooms_;
};

}  // namespace wk
