/*
 * Keeps a tree of JSON values, addressed by paths of keys, as rows of the `documents` table. A
 * collection root has one row for each child, and any other root is a single row with an empty
 * key. A read inside a document gets its text from the read-ahead or the store, then uses a parsed
 * copy if one was made from the same text, or else picks the value out of the text. A write
 * changes a copy of the whole document and stores it again, so it needs the caller's transaction
 * to keep other writers from coming between.
 */
#include "host/tree.hpp"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <span>

#include "host/message.hpp"
#include "host/names.hpp"

namespace wk::host {
namespace {

using Keys = std::span<const std::string>;

constexpr std::string_view kNamesRoot = "User names";
// Enough for the saves that a busy host has under way at once.
constexpr std::size_t kParsedDocuments = 64;

// This decides which row a path belongs to, so adding or removing a root here makes its stored
// rows unreachable under their old keys.
bool IsCollection(std::string_view root) {
    return root == "Users" || root == "Dev users" || root == "User names" || root == "Developers";
}

// {"Users", "ann", "age"} is the key "age" in the document "ann"; {"Rooms", "a"} is the key "a" in
// the one document of "Rooms". The path must not be empty, and under a collection it must have a
// second key. Both results borrow from the path.
std::string_view DocumentKey(const Path& path) { return IsCollection(path[0]) ? path[1] : std::string_view(); }
Keys KeysInDocument(const Path& path) { return Keys(path).subspan(IsCollection(path[0]) ? 2 : 1); }

template <class Node>
Node* Find(Node& node, const std::string& key) {
    // Asked with `contains` first, since `[]` would add a missing key to a mutable object and is
    // undefined on a const one.
    if (node.is_object()) return node.contains(key) ? &node[key] : nullptr;
    const auto index = ArrayIndex(key);
    return node.is_array() && index && *index < node.size() ? &node[*index] : nullptr;
}

// An array stays one while its keys run without a gap.
Json& FindOrAdd(Json& node, const std::string& key) {
    // With two items, the key "2" appends, while "5" would leave a gap and turns the array into an
    // object with the keys "0", "1" and "5".
    if (const auto index = ArrayIndex(key); node.is_array() && index && *index <= node.size()) return node[*index];
    // A null or a plain value in the way is replaced by an object, even when the key is a number.
    if (!node.is_object()) {
        Json object = Json::object();
        if (node.is_array())
            for (auto& item : node.items()) object[item.key()] = std::move(item.value());
        node = std::move(object);
    }
    return node[key];
}

// A parent goes with its last child.
void Erase(Json& node, Keys keys) {
    if (keys.empty()) {
        node = nullptr;
        return;
    }
    Json* child = Find(node, keys[0]);
    if (!child) return;
    Erase(*child, keys.subspan(1));
    // The child is null here if it was the target or has lost its last child. In an array only
    // nulls at the end go, so that the other items keep their places: [1,2,3] without "1" is
    // [1,null,3], and then without "2" it is [1].
    if (node.is_object() && child->is_null()) node.erase(keys[0]);
    while (node.is_array() && !node.empty() && node.back().is_null()) node.erase(node.size() - 1);
    if (node.empty()) node = nullptr;
}

void Set(Json& document, Keys keys, Json value) {
    // Storing null means removing, so that emptied parents go too and no missing one is made.
    if (value.is_null()) return Erase(document, keys);
    Json* node = &document;
    for (const std::string& key : keys) node = &FindOrAdd(*node, key);
    *node = std::move(value);
}

// Reads one value out of a document's text, building nothing else of it: most reads want a small part of a large
// record that was not read lately.
class SubValue final : public nlohmann::json_sax<Json> {
public:
    explicit SubValue(Keys keys) : keys_(keys) {}

    Json Take() { return std::move(value_); }

    bool null() override { return Scalar(nullptr); }
    bool boolean(bool value) override { return Scalar(value); }
    bool number_integer(number_integer_t value) override { return Scalar(value); }
    bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
    bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
    bool string(string_t& value) override { return Scalar(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool key(string_t& key) override {
        // While searching, each open container must remember its own key. While building, one is
        // enough, as the value that follows uses it before another key can come.
        if (building_.empty())
            frames_.back().key = std::move(key);
        else
            key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // Frames are kept for containers off the path as well, so that each end met while searching
    // has one to close.
    struct Frame {
        bool isArray = false;
        bool isOnPath = false;
        std::size_t index = 0;
        std::string key;
    };

    // Whether the value that begins now sits where the next key points; and it moves past it.
    bool IsOnPath() {
        // The outermost value is where the path starts. For the keys "a", "1" in {"a":[5,7]}, the
        // object and then the array match and get frames; 5 has index 0 and is passed over; 7 has
        // index 1 with two frames open, which makes it the target.
        if (frames_.empty()) return true;
        Frame& frame = frames_.back();
        const std::size_t depth = frames_.size();
        // Comparing the index as text accepts the same spellings as `ArrayIndex`, so "01" matches
        // nothing here either.
        const bool matches =
            frame.isOnPath && depth <= keys_.size() &&
            (frame.isArray ? std::to_string(frame.index) == keys_[depth - 1] : frame.key == keys_[depth - 1]);
        // Counts the value, so this may be called only once for each.
        ++frame.index;
        return matches;
    }
    bool IsTarget(bool onPath) const { return onPath && frames_.size() == keys_.size(); }

    // False ends the parse: the value is whole.
    bool Scalar(Json value) {
        if (!building_.empty()) {
            Add(std::move(value));
            return true;
        }
        // A plain value on the path but above its end is passed over too, and the result stays
        // null.
        if (!IsTarget(IsOnPath())) return true;
        value_ = std::move(value);
        return false;
    }

    bool Open(Json container) {
        if (!building_.empty()) {
            // The pointer stays good while the container is open: its parent gets no further item,
            // and so does not move its items, until this one is closed.
            building_.push_back(&Add(std::move(container)));
            return true;
        }
        const bool onPath = IsOnPath();
        if (IsTarget(onPath)) {
            value_ = std::move(container);
            building_.push_back(&value_);
            return true;
        }
        frames_.push_back({.isArray = container.is_array(), .isOnPath = onPath});
        return true;
    }

    bool Close() {
        if (building_.empty()) {
            frames_.pop_back();
            return true;
        }
        building_.pop_back();
        // False once the value's outermost container closes, which ends the parse without reading
        // the rest of the text.
        return !building_.empty();
    }

    Json& Add(Json value) {
        Json& into = *building_.back();
        if (into.is_array()) return into.emplace_back(std::move(value));
        return into[key_] = std::move(value);
    }

    Keys keys_;
    std::vector<Frame> frames_;    // the containers around the place read, above the value
    std::vector<Json*> building_;  // the containers of the value, open while it is read
    std::string key_;
    Json value_;
};

}  // namespace

std::optional<std::size_t> ArrayIndex(std::string_view key) {
    std::size_t index = 0;
    std::from_chars(key.data(), key.data() + key.size(), index);
    // The round trip does the checking: "007" gives 7 and "12x" gives 12, neither of which prints
    // as the key did. An empty, negative or overflowing key leaves 0 and fails in the same way.
    return std::to_string(index) == key ? std::optional(index) : std::nullopt;
}

std::string Tree::Text(const Path& path) const {
    if (const auto found = readAhead_.find({path[0], std::string(DocumentKey(path))}); found != readAhead_.end())
        return found->second;
    return store_.Value("SELECT json FROM documents WHERE root = ? AND key = ?", {path[0], DocumentKey(path)})
        .value_or("null");
}

const Json* Tree::Remembered(const Path& path, const std::string& text) const {
    const auto found = parsed_.find({path[0], std::string(DocumentKey(path))});
    // Comparing the whole text notices every change, whoever made it, so entries need no clearing
    // after a write or a rollback.
    if (found == parsed_.end() || found->second.text != text) return nullptr;
    found->second.lastUse = ++uses_;
    return found->second.document.get();
}

const Json& Tree::Load(const Path& path) const {
    std::string text = Text(path);
    // The reference lasts only while the entry stays in the cache; loading other documents may
    // push it out.
    if (const Json* document = Remembered(path, text)) return *document;
    auto document = std::make_shared<const Json>(Json::parse(text));
    Remember(path, std::move(text), document);
    return *document;
}

// The one used longest ago makes room, never the one just parsed.
void Tree::Remember(const Path& path, std::string text, std::shared_ptr<const Json> document) const {
    Parsed& parsed = parsed_[{path[0], std::string(DocumentKey(path))}];
    parsed = {std::move(text), std::move(document), ++uses_};
    // One entry at most is added at a time, so removing one is enough.
    if (parsed_.size() <= kParsedDocuments) return;
    const auto oldest = std::ranges::min_element(parsed_, {}, [](const auto& entry) { return entry.second.lastUse; });
    std::shared_ptr<const Json> old = std::move(oldest->second.document);
    parsed_.erase(oldest);
    if (discard_) discard_(std::move(old));
}

Json Tree::GetCollection(const std::string& root) const {
    // Stays null when there are no rows, so an empty collection reads the same as a missing one.
    Json children;
    for (const auto& row : store_.Run("SELECT key, json FROM documents WHERE root = ?", {root}))
        children[row[0]] = Json::parse(row[1]);
    return children;
}

Json Tree::Get(const Path& path) const {
    if (path.empty()) {
        Json roots;
        for (const auto& row : store_.Run("SELECT DISTINCT root FROM documents")) roots[row[0]] = Get({row[0]});
        return roots;
    }
    if (path.size() == 1 && IsCollection(path[0])) return GetCollection(path[0]);

    const Keys keys = KeysInDocument(path);
    const Json* node = nullptr;
    if (keys.empty()) {
        // Reading a whole document parses and keeps it; reading a part of one that is not
        // remembered does neither.
        node = &Load(path);
    } else {
        const std::string text = Text(path);
        if (!(node = Remembered(path, text))) {
            SubValue reader(keys);
            Json::sax_parse(text, &reader);
            return reader.Take();
        }
    }
    for (const std::string& key : keys)
        if (!(node = Find(*node, key))) return nullptr;
    return *node;
}

void Tree::ReadAhead(const std::vector<Path>& paths) {
    std::vector<std::pair<std::string, std::string>> documents;
    for (const Path& path : paths)
        if (!path.empty() && path.size() > (IsCollection(path[0]) ? 1U : 0U))
            documents.emplace_back(path[0], DocumentKey(path));
    // Many paths may lie in one document, which is then asked for once.
    std::ranges::sort(documents);
    documents.erase(std::ranges::unique(documents).begin(), documents.end());
    std::vector<std::vector<std::string>> arguments;
    for (const auto& [root, key] : documents) arguments.push_back({root, key});
    const auto found = store_.ReadEach("SELECT json FROM documents WHERE root = ? AND key = ?", arguments);
    // Results come in the order of the arguments. A missing record is kept as "null", so that it
    // costs no second read either. When the store returns nothing, `Text` asks it as usual.
    for (std::size_t i = 0; i < found.size(); ++i)
        readAhead_[documents[i]] = found[i].empty() ? "null" : found[i][0][0];
}

void Tree::PutCollection(const std::string& root, Json value) {
    if (!value.is_null() && !value.is_object()) throw Refusal{Status::BadRequest, "this root holds an object"};
    // These texts would otherwise hide the deletion from later reads.
    std::erase_if(readAhead_, [&](const auto& entry) { return entry.first.first == root; });
    store_.Run("DELETE FROM documents WHERE root = ?", {root});
    if (root == kNamesRoot) ForgetAllNames(store_);
    // A null has no items, so it just empties the collection. For names, each `Put` fills the
    // index again that was cleared above.
    for (auto& item : value.items()) Put({root, item.key()}, std::move(item.value()));
}

void Tree::Put(const Path& path, Json value, std::size_t maxDocumentBytes) {
    if (path.empty()) throw Refusal{Status::BadRequest, "the whole tree cannot be replaced"};
    if (path.size() == 1 && IsCollection(path[0])) return PutCollection(path[0], std::move(value));

    const Keys keys = KeysInDocument(path);
    // A copy, as the remembered document is shared and must not change. Replacing the whole needs
    // no read.
    Json document = keys.empty() ? Json() : Load(path);
    // Only after `Load`, which may still use this text; from here on reads must see what is
    // written.
    readAhead_.erase({path[0], std::string(DocumentKey(path))});
    Set(document, keys, std::move(value));
    // Comes before the size check, so a refusal below counts on the caller's transaction to undo
    // it.
    if (path[0] == kNamesRoot) IndexName(store_, path[1], document);
    if (document.is_null()) {
        store_.Run("DELETE FROM documents WHERE root = ? AND key = ?", {path[0], DocumentKey(path)});
        return;
    }
    std::string text = document.dump();
    if (text.size() > maxDocumentBytes) throw Refusal{Status::TooLarge, "the record would be too large"};
    store_.Run("INSERT INTO documents VALUES(?, ?, ?) ON CONFLICT(root, key) DO UPDATE SET json = excluded.json",
               {path[0], DocumentKey(path), text});
    // Remembered under the exact text stored, so the next read need not parse it. If the
    // transaction is rolled back, the texts differ and the entry is passed over.
    Remember(path, std::move(text), std::make_shared<const Json>(std::move(document)));
}

}  // namespace wk::host
