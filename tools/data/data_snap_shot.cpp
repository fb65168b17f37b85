/*
 * Wraps one value of a JSON document together with its key and its parent, so that Remove can take
 * the value out of the place where it sits. Requests are tested through Check, which prints a
 * complaint and passes the verdict on, before the document is changed. Existence is tested first
 * in the conditions, because an absent snapshot holds a null pointer.
 */
#include "data/data_snap_shot.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace wk {
namespace {

bool Check(bool holds, std::string_view complaint, std::string_view key) {
    if (!holds) fmt::print(stderr, "{}{}\n", complaint, key);
    return holds;
}

}  // namespace

bool DataSnapShot::CheckExists() const { return Check(Exists(), "null: ", key); }

bool DataSnapShot::CheckArray() const { return Check(Exists() && jToken->is_array(), "null or not JArray: ", key); }

std::size_t DataSnapShot::ChildrenCount() const {
    return CheckExists() && jToken->is_structured() ? jToken->size() : 0;
}

std::vector<DataSnapShot> DataSnapShot::Children() const {
    std::vector<DataSnapShot> children;
    if (!HasChildren()) return children;
    for (const auto& item : jToken->items()) children.emplace_back(&item.value(), item.key(), jToken);
    return children;
}

DataSnapShot DataSnapShot::Child(const std::string& childKey) const {
    const std::vector<DataSnapShot> children = Children();
    const auto child = std::ranges::find(children, childKey, &DataSnapShot::key);
    // The absent answer still carries the key that was asked for, so a caller can use it to name a
    // new member.
    return child != children.end() ? *child : DataSnapShot(nullptr, childKey);
}

bool DataSnapShot::SetValue(Token value) {
    if (!CheckExists()) return false;
    *jToken = std::move(value);
    return true;
}

bool DataSnapShot::Remove() {
    if (!CheckExists() || !Check(parent != nullptr, "cannot remove the root", "")) return false;
    // Cleared first, so this snapshot is absent once its value is gone; `removed` serves only as
    // an address to look for.
    const Token* removed = std::exchange(jToken, nullptr);
    if (parent->is_array()) return DataSnapShot(parent).RemoveElementArr(removed);
    return parent->erase(key) > 0;
}

bool DataSnapShot::AddChild(const std::string& childKey, Token value, bool isRemoveContained) {
    if (!Check(Exists() && jToken->is_object(), "null or not JObject: ", childKey)) return false;
    if (!Check(HasChildren(), "cannot add child", "")) return false;
    // Erasing first puts the new value at the end of the object, since ordered_json appends what
    // it emplaces.
    if (isRemoveContained) jToken->erase(childKey);
    return Check(jToken->emplace(childKey, std::move(value)).second, "already there: ", childKey);
}

bool DataSnapShot::AddElementArr(Token addedElement) {
    if (!CheckArray()) return false;
    jToken->push_back(std::move(addedElement));
    return true;
}

bool DataSnapShot::RemoveAtElementArr(std::size_t index) {
    if (!CheckArray() || !Check(index < jToken->size(), "no such element in: ", key)) return false;
    jToken->erase(index);
    return true;
}

bool DataSnapShot::RemoveElementArr(const Token* element) {
    if (!CheckArray()) return false;
    // In [5, 5] the addresses tell the two elements apart.
    const auto found = std::ranges::find_if(*jToken, [element](const Token& item) { return &item == element; });
    if (!Check(found != jToken->end(), "no such element in: ", key)) return false;
    jToken->erase(found);
    return true;
}

}  // namespace wk
