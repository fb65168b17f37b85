/*
 * Runs the chat: who is connected to this host, which rooms each connection has joined, and the
 * stored rooms and messages. Connect checks the sender's name and records the stream; the later
 * requests find that connection again by its id and session. Publish stores a message and passes
 * the news to announce, and Deliver turns such news into an event for the connections here that
 * are in the room. Rooms are stored as region/room, while events carry the bare room name. A
 * closed connection stays in the map until DropClosed.
 */
#include "host/chat_rooms.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "host/names.hpp"

namespace wk::host {
namespace {

constexpr int kHistoryLength = 50;
constexpr std::size_t kMaxMessageBytes = 2000;
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxRooms = 100;
constexpr std::size_t kShortIdLength = 8;

std::string MessagesEvent(const std::string& room, Json messages) {
    return EventText("messages", Json{{"room", room}, {"messages", std::move(messages)}}.dump());
}

// One entry that isn't a string refuses the whole list. Empty and overlong names get through, for
// Subscribe to answer one by one.
std::vector<std::string> RoomsMember(const Json& body) {
    const auto rooms = body.find("rooms");
    if (rooms == body.end() || !rooms->is_array() || rooms->size() > kMaxRooms ||
        !std::all_of(rooms->begin(), rooms->end(), [](const Json& room) { return room.is_string(); }))
        throw Refusal{Status::BadRequest, "expected a list of rooms"};
    return *rooms;
}

}  // namespace

void ChatRooms::Connection::Send(std::string_view event) const {
    // The connection doesn't keep its stream alive; once that is gone, the event is dropped
    // without a word.
    if (const auto open = stream.lock()) open->Send(event);
}

// A name that looks like one the player holds; the first characters of its id, which stand for a player without a
// name; or one that looks like the name in its record, unless it looks like another's. A developer looking at a
// player's record in test mode goes by that player's name.
bool ChatRooms::IsOwnName(const std::string& account, std::string_view name) const {
    // Only a stored true makes a developer; a missing entry or another value doesn't.
    if (name.empty() || tree_.Get({"Developers", account}) == true) return true;
    const std::string key = NameKey(name);
    if (key.empty() || HoldsNameLike(store_, account, name)) return true;
    // Compared exactly, not by key: for an account that begins "AbCdEfGhIj" the name must be
    // "AbCdEfGh".
    if (name == std::string_view(account).substr(0, kShortIdLength)) return true;
    // Asked before the records are read, so that a matching userName there doesn't win against a
    // player who holds the name.
    if (OtherHoldsNameLike(store_, account, name)) return false;
    for (const char* root : {"Users", "Dev users"})
        if (const Json shown = tree_.Get({root, account, "userName"});
            shown.is_string() && shown.get_ref<const std::string&>().size() <= kMaxNameBytes &&
            NameKey(shown.get_ref<const std::string&>()) == key)
            return true;
    return false;
}

void ChatRooms::Connect(const Caller& caller, std::string sender, std::string region,
                        const std::shared_ptr<Stream>& stream) {
    // A sender is the account, a hyphen and the name shown, so the prefix ties it to the caller
    // and the rest is checked as a name below.
    if (!sender.starts_with(caller.account + '-')) throw Refusal{Status::Forbidden, "the sender is someone else"};
    // A slash in the region would make stored names ambiguous: region "a/b" with room "c" and
    // region "a" with room "b/c" would be the same room.
    if (sender.size() > kMaxNameBytes || region.size() > kMaxNameBytes || region.find('/') != std::string::npos)
        throw Refusal{Status::BadRequest, "bad sender or region"};
    if (!IsOwnName(caller.account, std::string_view(sender).substr(caller.account.size() + 1)))
        throw Refusal{Status::Forbidden, "the name is someone else's"};
    connections_[++lastConnection_] = {caller.session, std::move(sender), std::move(region), stream, {}};
    stream->Send(EventText("connected", Json{{"connection", lastConnection_}}.dump()));
}

ChatRooms::Connection& ChatRooms::Find(const Caller& caller, const Json& body) {
    const auto id = body.find("connection");
    if (id == body.end() || !id->is_number_unsigned()) throw Refusal{Status::BadRequest, "expected a connection"};
    const auto found = connections_.find(id->get<std::uint64_t>());
    // An unknown id and one of another session get the same answer, so ids can't be probed for.
    if (found == connections_.end() || found->second.session != caller.session)
        throw Refusal{Status::Forbidden, "not a connection of this session"};
    return found->second;
}

void ChatRooms::Subscribe(const Caller& caller, const Json& body) {
    Connection& connection = Find(caller, body);
    const std::vector<std::string> rooms = RoomsMember(body);
    std::vector<std::string> fit;
    for (const std::string& room : rooms)
        if (!room.empty() && room.size() <= kMaxNameBytes) fit.push_back(room);
    // Comes before the connection is touched: if Make refuses the new rooms, none of the list is
    // joined.
    Make(caller, connection.region, fit);
    std::vector<bool> results;
    std::vector<std::string> joined;
    for (const std::string& room : rooms) {
        const bool allowed = !room.empty() && room.size() <= kMaxNameBytes && connection.rooms.size() < kMaxRooms;
        // Only rooms that were not in the set before are noted, so asking again doesn't send the
        // history again.
        if (allowed && connection.rooms.insert(room).second) joined.push_back(room);
        // Asks the set rather than the flag, so a room joined earlier still counts as joined when
        // the connection is full. There is one result for each room asked for, in the same order.
        results.push_back(connection.rooms.contains(room));
    }
    connection.Send(EventText("subscribed", Json{{"rooms", rooms}, {"results", results}}.dump()));
    for (const std::string& room : joined) SendHistory(connection, room);
}

void ChatRooms::SendHistory(const Connection& connection, const std::string& room) {
    // Starts as null and becomes an array with the first message, so a room without messages sends
    // nothing.
    Json messages;
    for (const auto& row :
         store_.Run("SELECT json FROM messages WHERE room = ? ORDER BY id", {connection.StoredName(room)}))
        messages.push_back(Json::parse(row[0]));
    if (!messages.empty()) connection.Send(MessagesEvent(room, std::move(messages)));
}

void ChatRooms::Unsubscribe(const Caller& caller, const Json& body) {
    Connection& connection = Find(caller, body);
    const std::vector<std::string> rooms = RoomsMember(body);
    // A room that was not joined is passed over, yet still named in the answer.
    for (const std::string& room : rooms) connection.rooms.erase(room);
    connection.Send(EventText("unsubscribed", Json{{"rooms", rooms}}.dump()));
}

void ChatRooms::Publish(const Caller& caller, const Json& body, const std::function<void(Json)>& announce) {
    const Connection& from = Find(caller, body);
    const std::string room = TextMember(body, "room", kMaxNameBytes);
    // The sender comes from the connection, where Connect has checked it, and not from the
    // request.
    const Json message = {{"sender", from.sender}, {"text", TextMember(body, "text", kMaxMessageBytes)}};
    const std::string region = from.region;
    // Delivered at once; on the disk a moment later, with the rest of that moment's chat.
    store_.TransactUnsynced([&] {
        Make(caller, region, {room});
        const std::string id = store_
                                   .Value("INSERT INTO messages(room, json) VALUES(?, ?) RETURNING id",
                                          {region + '/' + room, message.dump()})
                                   .value();
        // Keeps the newest 50. Offset 50 picks the 51st from the end, and it goes with everything
        // older; in a shorter room the inner query finds nothing and no row is deleted.
        store_.Run(
            "DELETE FROM messages WHERE room = ?1 AND id <= "
            "(SELECT id FROM messages WHERE room = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
            {region + '/' + room, std::to_string(kHistoryLength)});
        Json news = {{"region", region}, {"room", room}, {"message", message}};
        // Beyond what a notification may carry, the others read it back.
        if (news.dump().size() > kMaxNewsBytes) news = {{"region", region}, {"room", room}, {"id", id}};
        announce(std::move(news));
    });
}

void ChatRooms::Deliver(const Json& news) {
    const std::string& region = news.at("region").get_ref<const std::string&>();
    const std::string& room = news.at("room").get_ref<const std::string&>();
    Json message = news.value("message", Json());
    if (message.is_null()) {
        const auto stored = store_.Value("SELECT json FROM messages WHERE id = ?", {news.at("id").get<std::string>()});
        // A long message read back by id may have been pushed out of the history already; then
        // there is nothing to deliver.
        if (!stored) return;
        message = Json::parse(*stored);
    }
    const std::string event = MessagesEvent(room, Json::array({std::move(message)}));
    for (const auto& [id, to] : connections_)
        if (to.region == region && to.rooms.contains(room)) to.Send(event);
}

void ChatRooms::Make(const Caller& caller, const std::string& region, const std::vector<std::string>& rooms) {
    std::vector<std::string> made;
    // Rooms that exist cost nothing, so the limits below apply only to those still to be made.
    for (const std::string& room : rooms)
        if (!store_.Value("SELECT 1 FROM rooms WHERE name = ?", {region + '/' + room})) made.push_back(room);
    if (made.empty()) return;
    const Limits& limits = options_.limits;
    const auto now = options_.clock();
    // Both limits weigh the whole batch before the first insert: with 8 rooms owned and 10
    // allowed, a request for 3 makes none.
    if (roomsMade_.Count(caller.account, now) + made.size() > limits.roomsPerMinute)
        throw Refusal{Status::TooManyRequests, "too many new rooms"};
    const auto owned =
        std::stoul(store_.Value("SELECT COUNT(*) FROM rooms WHERE account = ?", {caller.account}).value());
    if (owned + made.size() > limits.roomsPerAccount)
        throw Refusal{Status::Forbidden, "this account has made all the rooms it may"};
    for (const std::string& room : made) {
        store_.Run("INSERT INTO rooms VALUES(?, ?)", {region + '/' + room, caller.account});
        roomsMade_.Add(caller.account, now);
    }
}

void ChatRooms::CloseSession(const std::string& session) {
    for (auto& [id, connection] : connections_) {
        if (connection.session != session) continue;
        // The pointer is emptied before the stream closes, so the connection gets no more events
        // and DropClosed will see it as expired. The loop goes on because a session may have
        // several connections.
        if (const auto stream = std::exchange(connection.stream, {}).lock()) stream->Close();
    }
}

void ChatRooms::DropClosed() {
    std::erase_if(connections_, [](const auto& entry) { return entry.second.stream.expired(); });
    roomsMade_.Prune(options_.clock());
}

}  // namespace wk::host
