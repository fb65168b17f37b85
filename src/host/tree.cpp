#include "host/tree.hpp"

#include <charconv>
#include <nlohmann/json.hpp>
#include <span>

#include "host/message.hpp"
#include "host/names.hpp"

namespace wk::host {
namespace {

using Keys = std::span<const std::string>;

constexpr std::string_view kNamesRoot = "User names";

bool IsCollection(std::string_view root) {
    return root == "Users" || root == "Dev users" || root == "User names" || root == "Developers";
}

std::string_view DocumentKey(const Path& path) { return IsCollection(path[0]) ? path[1] : std::string_view(); }
Keys KeysInDocument(const Path& path) { return Keys(path).subspan(IsCollection(path[0]) ? 2 : 1); }

template <class Node>
Node* Find(Node& node, const std::string& key) {
    if (node.is_object()) return node.contains(key) ? &node[key] : nullptr;
    const auto index = ArrayIndex(key);
    return node.is_array() && index && *index < node.size() ? &node[*index] : nullptr;
}

// An array stays one while its keys run without a gap.
Json& FindOrAdd(Json& node, const std::string& key) {
    if (const auto index = ArrayIndex(key); node.is_array() && index && *index <= node.size()) return node[*index];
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
    if (node.is_object() && child->is_null()) node.erase(keys[0]);
    while (node.is_array() && !node.empty() && node.back().is_null()) node.erase(node.size() - 1);
    if (node.empty()) node = nullptr;
}

void Set(Json& document, Keys keys, Json value) {
    if (value.is_null()) return Erase(document, keys);
    Json* node = &document;
    for (const std::string& key : keys) node = &FindOrAdd(*node, key);
    *node = std::move(value);
}

}  // namespace

std::optional<std::size_t> ArrayIndex(std::string_view key) {
    std::size_t index = 0;
    std::from_chars(key.data(), key.data() + key.size(), index);
    return std::to_string(index) == key ? std::optional(index) : std::nullopt;
}

const Json& Tree::Load(const Path& path) const {
    std::string text =
        store_.Value("SELECT json FROM documents WHERE root = ? AND key = ?", {path[0], DocumentKey(path)})
            .value_or("null");
    if (text != lastText_) {
        lastDocument_ = std::make_shared<const Json>(Json::parse(text));
        lastText_ = std::move(text);
    }
    return *lastDocument_;
}

Json Tree::GetCollection(const std::string& root) const {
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

    const Json* node = &Load(path);
    for (const std::string& key : KeysInDocument(path))
        if (!(node = Find(*node, key))) return nullptr;
    return *node;
}

void Tree::PutCollection(const std::string& root, Json value) {
    if (!value.is_null() && !value.is_object()) throw Refusal{Status::BadRequest, "this root holds an object"};
    store_.Run("DELETE FROM documents WHERE root = ?", {root});
    if (root == kNamesRoot) ForgetAllNames(store_);
    for (auto& item : value.items()) Put({root, item.key()}, std::move(item.value()));
}

void Tree::Put(const Path& path, Json value, std::size_t maxDocumentBytes) {
    if (path.empty()) throw Refusal{Status::BadRequest, "the whole tree cannot be replaced"};
    if (path.size() == 1 && IsCollection(path[0])) return PutCollection(path[0], std::move(value));

    const Keys keys = KeysInDocument(path);
    Json document = keys.empty() ? Json() : Load(path);
    Set(document, keys, std::move(value));
    if (path[0] == kNamesRoot) IndexName(store_, path[1], document);
    if (document.is_null()) {
        store_.Run("DELETE FROM documents WHERE root = ? AND key = ?", {path[0], DocumentKey(path)});
        return;
    }
    std::string text = document.dump();
    if (text.size() > maxDocumentBytes) throw Refusal{Status::TooLarge, "the record would be too large"};
    store_.Run("INSERT INTO documents VALUES(?, ?, ?) ON CONFLICT(root, key) DO UPDATE SET json = excluded.json",
               {path[0], DocumentKey(path), text});
    lastDocument_ = std::make_shared<const Json>(std::move(document));
    lastText_ = std::move(text);
}

}  // namespace wk::host
