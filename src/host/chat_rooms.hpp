// Chat connections and the rooms they listen to. A room exists once someone names it, and each region has its own.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "host/message.hpp"
#include "host/options.hpp"
#include "host/quotas.hpp"
#include "host/tree.hpp"

namespace wk::host {

class ChatRooms {
public:
    ChatRooms(Store& store, const Tree& tree, const Options& options) : store_(store), tree_(tree), options_(options) {
        if (store_.IsShared()) roomsMade_.Share(store_, "rooms");
    }

    // The sender is the caller's id, a dash, and its name or nothing.
    void Connect(const Caller& caller, std::string sender, std::string region, const std::shared_ptr<Stream>& stream);
    // Each body names one of the caller's connections, whose stream carries the outcome.
    void Subscribe(const Caller& caller, const Json& body);
    void Unsubscribe(const Caller& caller, const Json& body);
    // Announces the message inside the transaction that keeps it; `Deliver` then hands it to the room's members.
    void Publish(const Caller& caller, const Json& body, const std::function<void(Json)>& announce);
    void Deliver(const Json& news);

    void CloseSession(const std::string& session);
    void DropClosed();

private:
    bool IsOwnName(const std::string& account, std::string_view name) const;
    // Makes the rooms that do not exist yet, in the caller's name, within its share.
    void Make(const Caller& caller, const std::string& region, const std::vector<std::string>& rooms);

    struct Connection {
        std::string session;
        std::string sender;
        std::string region;
        std::weak_ptr<Stream> stream;
        std::set<std::string> rooms;

        void Send(std::string_view event) const;
        std::string StoredName(const std::string& room) const { return region + '/' + room; }
    };

    Connection& Find(const Caller& caller, const Json& body);
    void SendHistory(const Connection& connection, const std::string& room);

    Store& store_;
    const Tree& tree_;
    const Options& options_;
    RecentTimes roomsMade_{std::chrono::minutes(1)};
    std::map<std::uint64_t, Connection> connections_;
    std::uint64_t lastConnection_ = 0;
};

}  // namespace wk::host
