// Another player on the pilot's own host. It signs in as a new guest of its own name, at level 12, and talks in the
// chat through the same wire as the game, so the game hears it as it would hear anybody.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "services/chat/chat_client.hpp"
#include "services/database/database.hpp"
#include "services/sign_in/sign_in.hpp"

namespace wk {

class DirectTransport;

namespace pilot {

class Peer {
public:
    // Region as the chat knows it; the peer joins the rooms of the game's region.
    Peer(DirectTransport& host, std::string name, int avaId, std::string region);
    Peer(const Peer&) = delete;
    ~Peer();

    const std::string& Name() const { return name_; }
    // Empty until the host has signed it in.
    const std::string& Id() const { return signIn_.UserId(); }
    // Connected, with nothing left to send.
    bool IsReady() const;

    // Goes out, in order, as soon as the peer is in the room.
    void Say(std::string room, std::string text);
    void SendSticker(std::string room, int pack, int sticker);
    void Send(std::string room, std::string wire);
    // Reserves a name for itself, as a rename does, once it is signed in. Its first name is reserved already.
    void Claim(std::string name);

    // Once a frame, after the host has been polled.
    void Poll();

private:
    struct Outgoing {
        std::string room;
        std::string wire;
    };

    DirectTransport& host_;
    std::string name_;
    int avaId_;
    std::string region_;
    ServiceClock clock_;
    HostLink link_;
    SignIn signIn_;
    ChatClient chat_;
    Database database_;
    std::optional<Pending<>> signingIn_;
    bool isNamed_ = false;
    std::deque<Outgoing> outgoing_;
    std::deque<std::string> claims_;
    std::set<std::string> asked_;
};

}  // namespace pilot
}  // namespace wk
