/*
 * Keeps one chat connection as a small state machine, with events coming in over a stream and
 * requests going out as queued POST calls. Connect and Disconnect only set the state and drop what
 * was there; Poll opens the stream, hands out its events and reports the end. The id from the
 * "connected" event goes into every later post.
 */
#include "services/chat/chat_client.hpp"

#include <fmt/format.h>

#include "services/http/http_client.hpp"
#include "services/json_text.hpp"

namespace wk {
namespace {

constexpr std::chrono::seconds kDelayAfterFailure{1};

std::string TextOf(const Snapshot& node) { return node.Text().value_or(""); }

}  // namespace

// Leaves connectAt_ alone, so a delay set by a failure still holds for the next Connect.
void ChatClient::Reset(State state) {
    state_ = state;
    stream_.reset();
    calls_.Clear();
    rooms_.clear();
}

void ChatClient::Connect(std::string_view sender, std::string_view region) {
    Reset(State::Connecting);
    url_ =
        fmt::format("{}/chat/connect?sender={}&region={}", host_.url, EscapeFormValue(sender), EscapeFormValue(region));
    token_ = signIn_.Token();
}

void ChatClient::Disconnect() {
    if (state_ != State::Idle) Reset(State::Disconnecting);
}

void ChatClient::Subscribe(const Rooms& rooms) {
    if (!IsConnected()) return;
    // Noted before the answer comes, so that messages for a new room pass the HasRoom test at
    // once. ReportSubscribed takes refused rooms out again.
    rooms_.insert(rooms.begin(), rooms.end());
    Post("subscribe", {{"rooms", rooms}}, true);
}

void ChatClient::Unsubscribe(const Rooms& rooms) {
    if (!IsConnected()) return;
    for (const std::string& room : rooms) rooms_.erase(room);
    Post("unsubscribe", {{"rooms", rooms}}, true);
}

void ChatClient::Publish(std::string_view room, std::string_view text) {
    if (IsConnected()) Post("publish", {{"room", room}, {"text", text}}, false);
}

// When a vital call is lost the two ends no longer agree on the rooms, and only a new connection mends that.
void ChatClient::Post(std::string_view page, nlohmann::json body, bool isVital) {
    body["connection"] = connection_;
    calls_.Add({"POST", fmt::format("{}/chat/{}", host_.url, page), token_, JsonText(body)},
               [this, isVital](const Result<std::string>& answer) {
                   if (answer || !isVital) return;
                   connectAt_ = host_.clock.Elapsed() + kDelayAfterFailure;
                   Disconnect();
               });
}

void ChatClient::Poll() {
    // Goes first, as the loss of a vital call may disconnect here. The stream is then gone, the
    // loop below is skipped, and the end is reported in this same poll.
    calls_.Poll();
    if (state_ == State::Connecting && !stream_ && host_.clock.Elapsed() >= connectAt_)
        stream_.emplace(host_.transport, host_.clock, url_, token_);

    // Any listener may end the connection.
    while (stream_) {
        const auto event = stream_->Next();
        if (!event) break;
        Dispatch(*event);
    }
    if (stream_ && stream_->Failure()) {
        connectAt_ = host_.clock.Elapsed() + kDelayAfterFailure;
        Disconnect();
    }
    if (state_ == State::Disconnecting) {
        // Set before the event is raised: a listener may call Connect, and its Connecting state
        // must not be overwritten.
        state_ = State::Idle;
        OnDisconnected();
    }
}

void ChatClient::Dispatch(const EventStream::Item& event) {
    if (event.name == "connected") {
        connection_ = event.data.Child("connection").Int().value_or(0);
        state_ = State::Connected;
        OnConnected();
    } else if (event.name == "subscribed") {
        ReportSubscribed(event.data);
    } else if (event.name == "messages") {
        ReportMessages(event.data);
    }
}

void ChatClient::ReportSubscribed(const Snapshot& data) {
    Rooms rooms;
    std::vector<bool> results;
    for (const Snapshot& room : data.Child("rooms").Children()) {
        rooms.push_back(TextOf(room));
        // The flag is found by the room's own key, so room "1" takes result "1" even if an entry
        // before it was null and left out. A missing flag counts as refused.
        results.push_back(data.Child("results").Child(room.Key()).Bool().value_or(false));
        if (!results.back()) rooms_.erase(rooms.back());
    }
    OnSubscribed(rooms, results);
}

void ChatClient::ReportMessages(const Snapshot& data) {
    const std::string room = TextOf(data.Child("room"));
    // Drops messages still on their way for a room that was left or refused.
    if (!HasRoom(room)) return;
    std::vector<ChatLine> lines;
    for (const Snapshot& line : data.Child("messages").Children())
        lines.push_back({TextOf(line.Child("sender")), TextOf(line.Child("text"))});
    OnMessages(room, lines);
}

}  // namespace wk
