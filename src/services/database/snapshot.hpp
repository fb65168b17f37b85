// One node of the remote database as it was read: immutable, cheap to copy, and safe to walk past its leaves.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// Whether the text is one JSON value, found without building it.
bool IsJson(std::string_view text);

class Snapshot {
public:
    Snapshot() = default;  // an absent node

    // Nothing when the text is not JSON; "null" is an absent node.
    static std::optional<Snapshot> Parse(std::string_view json, std::string key = {});

    bool Exists() const { return node_ != nullptr; }
    // The name under which its parent holds it.
    const std::string& Key() const { return key_; }

    // A key, or several joined by "/". An array's elements are the children "0".."n-1".
    Snapshot Child(std::string_view path) const;
    Snapshot Child(int index) const;
    int ChildrenCount() const;
    // An array's in order, an object's sorted by key.
    std::vector<Snapshot> Children() const;

    // A scalar as text, whatever the locale: "12", "0.5", "True", or the string itself. Nothing for any other node.
    std::optional<std::string> Text() const;
    // That text parsed, with surrounding white space allowed; nothing when it is not of the kind.
    std::optional<int> Int() const;
    std::optional<float> Float() const;
    std::optional<bool> Bool() const;

    std::string Json() const;

private:
    Snapshot(std::shared_ptr<const nlohmann::json> node, std::string key);
    Snapshot DirectChild(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> node_;  // keeps the whole document alive
    std::string key_;
};

}  // namespace wk
