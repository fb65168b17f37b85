/*
 * Plays a second person through the same client classes for sign-in, chat and database, over the
 * host's own transport. The constructor starts the sign-in, and what is said or claimed only joins
 * a queue. Poll moves everything on: it waits for the sign-in, writes the peer's record, connects
 * the chat, joins the room and then sends, returning at the first stage that is not done yet.
 */
#include "pilot/peer.hpp"

#include <fmt/format.h>

#include "chat/connection/chat_message.hpp"
#include "direct/direct_transport.hpp"
#include "engine/serial/json.hpp"
#include "remote/tables/pull_source_manager.hpp"

namespace wk::pilot {
namespace {

constexpr int kLevel = 11;  // counted from 0, as records do

}  // namespace

// Members are built in the order the class declares them. link_ takes clock_, signIn_ takes link_,
// and chat_ and database_ take both link_ and signIn_, so that order must stay.
Peer::Peer(DirectTransport& host, std::string name, int avaId, std::string region)
    : host_(host), name_(std::move(name)), avaId_(avaId), region_(std::move(region)),
      clock_(std::chrono::system_clock::now), link_{host, clock_, DirectTransport::kUrl}, signIn_(link_, {}),
      chat_(link_, signIn_), database_(link_, signIn_) {
    signingIn_ = signIn_.SignInAnonymously();
}

Peer::~Peer() = default;

// Claims still waiting do not count here.
bool Peer::IsReady() const { return chat_.IsConnected() && outgoing_.empty(); }

void Peer::Say(std::string room, std::string text) {
    Send(std::move(room), chat_wire::ComposeMess({ChatMessType::Text, avaId_, std::move(text)}));
}

// The body joins both numbers with a dash: pack 2, sticker 5 goes out as "2-5".
void Peer::SendSticker(std::string room, int pack, int sticker) {
    Send(std::move(room), chat_wire::ComposeMess({ChatMessType::Sticker, avaId_, fmt::format("{}-{}", pack, sticker)}));
}

void Peer::Send(std::string room, std::string wire) { outgoing_.push_back({std::move(room), std::move(wire)}); }

void Peer::Claim(std::string name) { claims_.push_back(std::move(name)); }

void Peer::Poll() {
    clock_.Advance();
    link_.calls.Poll();
    chat_.Poll();
    if (signingIn_ && signingIn_->IsReady()) signingIn_.reset();
    if (!signIn_.IsSignedIn()) return;
    if (!isNamed_) {
        // The host lets a chat sender go only by the name in its record, and profiles read the players' records.
        const std::string record = fmt::format("{}/{}", PullSourceManager::normalUserPath, signIn_.UserId());
        // A refused write stops the chain, and the next Poll starts again from the first. The
        // values must be JSON, hence Dump for texts, while a number's digits already are.
        isNamed_ = host_.Put(record + "/userName", Json(name_).Dump()) &&
                   host_.Put(record + "/userAssetData/avaId", std::to_string(avaId_)) &&
                   host_.Put(record + "/userAssetData/level", std::to_string(kLevel)) &&
                   host_.Put(fmt::format("User names/{}", name_), Json(signIn_.UserId()).Dump());
        if (!isNamed_) return;
        chat_.Connect(chat_wire::JoinSender({.name = name_, .id = signIn_.UserId()}), region_);
    }
    for (; !claims_.empty(); claims_.pop_front())
        database_.SetText(fmt::format("User names/{}", claims_.front()), signIn_.UserId());
    if (!chat_.IsConnected()) return;
    while (!outgoing_.empty()) {
        const Outgoing& next = outgoing_.front();
        // The message at the front holds back those behind it, which keeps the order across rooms.
        // asked_ lets a room be subscribed to once, however many frames the joining takes.
        if (!chat_.HasRoom(next.room)) {
            if (asked_.insert(next.room).second) chat_.Subscribe({next.room});
            return;
        }
        chat_.Publish(next.room, next.wire);
        outgoing_.pop_front();
    }
}

}  // namespace wk::pilot
