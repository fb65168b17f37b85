/*
 * Turns a mission key and its target into the text shown for it. Split cuts the key into a kind
 * and a number; Describe picks the wording by kind and uses the number to name a building, house,
 * level or factory upgrade. Kinds without a number share one table of words.
 */
#include "missions/chapters/main_mission_content.hpp"

#include <charconv>

#include "city/data/construction_type.hpp"
#include "foundation/text/table_name.hpp"

namespace wk {
namespace {

using Kind = MainMissionContent;

// The kinds whose description names nothing but the target.
constexpr auto kPlainWords = std::to_array<std::pair<std::string_view, std::string_view>>({
    {Kind::buildFactory, "build factory"},
    {Kind::winSlotMachine, "win slot machine"},
    {Kind::upgradeSolidersInBarrack, "upgrade solider"},
    {Kind::upgradeHeavyTankInBarrack, "upgrade heavy tank"},
    {Kind::spinFree, "spin free"},
    {Kind::zombieHunt, "participate sniper PvP"},
    {Kind::dateBeauty, "date beauty"},
    {Kind::giftBeauty, "gift beauty"},
    {Kind::rescue, "rescue"},
    {Kind::govQuestion, "gov ques"},
    {Kind::stealSource, "steal source"},
});

TextData Word(std::string_view key, const auto&... inserts) {
    return {"main mission", std::string(key), {fmt::to_string(inserts)...}};
}

}  // namespace

// "killZombie-18" gives "killZombie-" and 18. The dash stays on so that the kind equals the
// constants. Without a dash, or without digits after it, the number stays 0. The kind is a view
// into `key`, which must outlive it.
MainMissionContent::Key MainMissionContent::Split(std::string_view key) {
    const std::size_t dash = key.find('-');
    if (dash == std::string_view::npos) return {key};
    Key parts{key.substr(0, dash + 1)};
    std::from_chars(key.data() + dash + 1, key.data() + key.size(), parts.number);
    return parts;
}

TextData MainMissionContent::Describe(std::string_view key, int target) {
    const auto [kind, number] = Split(key);
    const std::string shortTarget = Number(target).DisplayNumber();
    if (kind == buildBuilding) return Word("build building", TableName(towerNames[number]));
    if (kind == upgradeBuilding) return Word("upgrade constructions", TableName(towerNames[number]), target);
    if (kind == upgradeResHouse) return Word("upgrade constructions", TableName(resourceHouseNames[number]), target);
    if (kind == buyResource) return Word("buy resource in house", TableName(resourceHouseNames[number]), shortTarget);
    if (kind == exploitDiamond) return Word("exploit diamond", shortTarget);
    // Levels count from 0 in keys and from 1 on screen, so killZombie-18 shows 19. The target is
    // not passed on.
    if (kind == killZombie) return Word("win zombie level", number + 1);
    if (kind == upgradeFactoryIndex) {
        const std::string word = fmt::format("upgrade factory {}", number);
        // Key number 10 means leaving tier 0, so the tier reached is 1, and the text shows 2
        // because players count tiers from 1. Numbers below 10 are properties and insert only the
        // target.
        const int tierReached = number - kFirstTierIndex + 1;
        return number < kFirstTierIndex ? Word(word, target) : Word(word, target, tierReached + 1);
    }
    for (const auto& [plainKind, word] : kPlainWords)
        if (kind == plainKind) return Word(word, target);
    // A kind found in no branch and not in the table gets an empty text.
    return {};
}

}  // namespace wk
