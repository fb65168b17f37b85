// The database as one JSON tree, kept as a document per root, and per child where a root grows with the players.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

// The position that a key such as "12" names in an array.
std::optional<std::size_t> ArrayIndex(std::string_view key);

class Tree {
public:
    explicit Tree(Store& store) : store_(store) {}

    // Null when absent.
    Json Get(const Path& path) const;
    // Null deletes. Call it inside a transaction: it may touch several documents.
    void Put(const Path& path, Json value, std::size_t maxDocumentBytes = std::numeric_limits<std::size_t>::max());

private:
    Json GetCollection(const std::string& root) const;
    void PutCollection(const std::string& root, Json value);
    const Json& Load(const Path& path) const;

    Store& store_;
    // One save looks at its record three times. Keyed by the text, this cannot go stale.
    mutable std::string lastText_;
    mutable std::shared_ptr<const Json> lastDocument_;
};

}  // namespace wk::host
