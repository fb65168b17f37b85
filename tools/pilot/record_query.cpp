/*
 * Finds, compares, prints and patches values in JSON records. An object whose single member is a
 * list under kGroupsKey stands for one big number, and Digits and BigNumber convert between that
 * form and plain digits. Compare and MergePatch both read numbers through Amount, so a script can
 * write a plain number where the record holds groups. Resolve, Show and MergePatch work down
 * through nested values.
 */
#include "pilot/record_query.hpp"

#include <fmt/format.h>

#include <cmath>
#include <ranges>

#include "app/command_line.hpp"

namespace wk::pilot {
namespace {

constexpr std::string_view kGroupsKey = "listData";
constexpr std::size_t kGroupDigits = 3;

bool IsBigNumber(const Json& value) { return value.Size() == 1 && value[kGroupsKey].IsArray(); }

std::string Digits(const Json& bigNumber) {
    std::string digits;
    // The lowest group comes first, so later ones go in front: [5, 12] gives "005", then "012005",
    // and without leading zeros "12005". All zeros leave nothing, which becomes "0".
    for (const Json& group : bigNumber[kGroupsKey].Items())
        digits.insert(0, fmt::format("{:03}", group.AsInt().value_or(0)));
    digits.erase(0, digits.find_first_not_of('0'));
    return digits.empty() ? "0" : digits;
}

std::optional<double> Amount(const Json& value) {
    // A double keeps about 15 digits, so huge amounts that differ only beyond them compare as
    // equal. A quoted text is no number, as its dump keeps the quotes.
    return ParseNumber<double>(IsBigNumber(value) ? Digits(value) : value.Dump());
}

Json BigNumber(double amount) {
    Json::Array groups;
    for (std::string digits = fmt::format("{:.0f}", amount); !digits.empty();) {
        // Cuts three digits at a time from the end: "12005" gives 5, then 12, and the empty rest
        // ends the loop.
        const std::size_t cut = digits.size() - std::min(digits.size(), kGroupDigits);
        groups.emplace_back(ParseNumber<int>(digits.substr(cut)).value_or(0));
        digits.resize(cut);
    }
    return Json::Object{{std::string(kGroupsKey), std::move(groups)}};
}

const Json* Child(const Json& parent, std::string_view key) {
    // A member's name wins over an index, so a key such as "3" is found in an object first.
    for (const auto& member : parent.Members())
        if (member.key == key) return &member.value;
    const auto index = ParseNumber<std::size_t>(key);
    return index && *index < parent.Items().size() ? &parent.Items()[*index] : nullptr;
}

Json PatchItems(const Json& base, const Json& patch) {
    Json::Array items(base.Items().begin(), base.Items().end());
    for (const auto& [key, value] : patch.Members()) {
        const auto index = ParseNumber<std::size_t>(key);
        // An index equal to the size appends an item. A gap or a key that is no index makes the
        // patch replace the whole array.
        if (!index || *index > items.size()) return patch;
        if (*index == items.size()) items.emplace_back();
        items[*index] = MergePatch(items[*index], value);
    }
    return items;
}

// The base must not be empty, as its first item shows the form: over big numbers, a patch [7]
// becomes one item with the groups [7].
Json ReplaceItems(const Json& base, const Json& patch) {
    Json::Array items;
    for (const Json& item : patch.Items())
        items.push_back(IsBigNumber(base.Items().front()) ? MergePatch(base.Items().front(), item) : item);
    return items;
}

}  // namespace

const Json* Resolve(const Json& record, std::string_view pointer) {
    const Json* value = &record;
    // Empty keys are skipped, so "/a/b" and "a/b" lead to the same value; once a key is missing,
    // the result stays null.
    for (const auto key : std::views::split(pointer, '/'))
        if (value && !key.empty()) value = Child(*value, std::string_view(key.begin(), key.end()));
    return value;
}

std::optional<bool> Compare(const Json& actual, Comparison comparison, const Json& expected) {
    const auto left = Amount(actual);
    const auto right = Amount(expected);
    const bool areNumbers = left && right;
    // Unless both sides are numbers, equality goes by their printed text.
    const bool areEqual = areNumbers ? *left == *right : Show(actual) == Show(expected);
    switch (comparison) {
        case Comparison::Equal: return areEqual;
        case Comparison::NotEqual: return !areEqual;
        case Comparison::Less: return areNumbers ? std::optional(*left < *right) : std::nullopt;
        case Comparison::Greater: return areNumbers ? std::optional(*left > *right) : std::nullopt;
    }
}

std::string Show(const Json& value) {
    if (IsBigNumber(value)) return Digits(value);
    std::vector<std::string> parts;
    for (const Json& item : value.Items()) parts.push_back(Show(item));
    if (value.IsArray()) return fmt::format("[{}]", fmt::join(parts, ","));
    for (const auto& member : value.Members()) parts.push_back(Json(member.key).Dump() + ':' + Show(member.value));
    return value.IsObject() ? fmt::format("{{{}}}", fmt::join(parts, ",")) : value.Dump();
}

Json MergePatch(const Json& base, const Json& patch) {
    // Must come first, or a plain number would replace the groups. A patch that is itself an
    // object of groups is merged as an object instead, which spares its digits the trip through a
    // double.
    if (const auto amount = Amount(patch); amount && IsBigNumber(base) && !patch.IsObject()) return BigNumber(*amount);
    if (patch.IsArray() && !base.Items().empty()) return ReplaceItems(base, patch);
    if (!patch.IsObject()) return patch;
    if (base.IsArray()) return PatchItems(base, patch);

    Json::Object members(base.Members().begin(), base.Members().end());
    for (const auto& [key, value] : patch.Members()) {
        auto member = std::ranges::find(members, key, &Json::Member::key);
        // A new key starts as null and is then merged like the others, so nulls nested in its
        // value are dropped too. The iterator is taken anew because inserting may move the
        // members.
        if (member == members.end()) member = members.insert(member, {key, {}});
        // Null removes the key; one that was not there has just been added and goes again.
        if (value.IsNull())
            members.erase(member);
        else
            member->value = MergePatch(member->value, value);
    }
    return members;
}

}  // namespace wk::pilot
