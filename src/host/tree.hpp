// The database as one JSON tree, kept as a document per root, and per child where a root grows with the players.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

// The position that a key such as "12" names in an array.
std::optional<std::size_t> ArrayIndex(std::string_view key);

class Tree {
public:
    explicit Tree(Store& store) : store_(store) {}

    // Takes the large documents that it no longer needs, so that another thread may free them.
    void DiscardWith(std::function<void(std::shared_ptr<const Json>)> discard) { discard_ = std::move(discard); }

    // Null when absent.
    Json Get(const Path& path) const;
    // Null deletes. Call it inside a transaction: it may touch several documents.
    void Put(const Path& path, Json value, std::size_t maxDocumentBytes = std::numeric_limits<std::size_t>::max());

    // Reads the documents of these paths in one exchange, for the batch about to run; until it is forgotten, they
    // are read from here, unless written meanwhile.
    void ReadAhead(const std::vector<Path>& paths);
    void ForgetReadAhead() { readAhead_.clear(); }

private:
    Json GetCollection(const std::string& root) const;
    void PutCollection(const std::string& root, Json value);
    const Json& Load(const Path& path) const;
    std::string Text(const Path& path) const;
    // Null unless parsed lately from this text.
    const Json* Remembered(const Path& path, const std::string& text) const;

    void Remember(const Path& path, std::string text, std::shared_ptr<const Json> document) const;

    struct Parsed {
        std::string text;  // what it was parsed from, so that it cannot go stale
        std::shared_ptr<const Json> document;
        std::uint64_t lastUse = 0;
    };

    Store& store_;
    // One save looks at its record three times, between other players' saves, and parsing is most of a host's work.
    mutable std::map<std::pair<std::string, std::string>, Parsed> parsed_;
    mutable std::uint64_t uses_ = 0;
    std::map<std::pair<std::string, std::string>, std::string> readAhead_;  // "null" for none
    std::function<void(std::shared_ptr<const Json>)> discard_;
};

}  // namespace wk::host
