// Reads and edits an exported JSON document with the questions that a database snapshot answers.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace wk {

// It points into a document that must outlive it, and adding to or removing from a parent ends its children's views.
// A request that cannot be met is logged, and answered with false or with an absent snapshot.
class DataSnapShot {
public:
    using Token = nlohmann::ordered_json;

    explicit DataSnapShot(Token* jToken, std::string key = {}, Token* parent = nullptr)
        : jToken(jToken), parent(parent), key(std::move(key)) {}

    bool Exists() const { return jToken != nullptr; }
    const std::string& Key() const { return key; }
    bool HasChildren() const { return ChildrenCount() > 0; }
    std::size_t ChildrenCount() const;
    // In document order. An array's elements are keyed "0", "1", ...
    std::vector<DataSnapShot> Children() const;
    DataSnapShot Child(const std::string& childKey) const;

    const Token* Value() const { return CheckExists() ? jToken : nullptr; }
    bool SetValue(Token value);
    // Takes this member or element out of its parent.
    bool Remove();

    // An existing member stays unless `isRemoveContained`.
    bool AddChild(const std::string& childKey, Token value, bool isRemoveContained);
    bool AddElementArr(Token addedElement);
    bool RemoveAtElementArr(std::size_t index);
    // That very value, not one equal to it.
    bool RemoveElementArr(const Token* element);

private:
    bool CheckExists() const;
    bool CheckArray() const;

    Token* jToken;
    Token* parent;
    std::string key;
};

}  // namespace wk
