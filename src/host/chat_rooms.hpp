// Chat connections and the rooms they listen to. A room exists once someone names it, and each region has its own.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "host/message.hpp"
#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

class ChatRooms {
public:
    explicit ChatRooms(Store& store) : store_(store) {}

    void Connect(const Caller& caller, std::string sender, std::string region, const std::shared_ptr<Stream>& stream);
    // Each body names one of the caller's connections, whose stream carries the outcome.
    void Subscribe(const Caller& caller, const Json& body);
    void Unsubscribe(const Caller& caller, const Json& body);
    void Publish(const Caller& caller, const Json& body);

    void CloseSession(const std::string& session);
    void DropClosed();

private:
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
    std::map<std::uint64_t, Connection> connections_;
    std::uint64_t lastConnection_ = 0;
};

}  // namespace wk::host
