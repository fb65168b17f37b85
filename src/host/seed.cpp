/*
 * Prepares a store in a single transaction, steered by the version number kept in it. Version 0
 * means new: it gets its settings, event calendar, recent users and ten made-up cities. Any
 * version below the current one, new stores included, then has its names and rooms indexed and the
 * number raised, so a later start skips both steps. The app and module versions are written last,
 * for a new store or whenever the options ask.
 */
#include "host/seed.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "host/names.hpp"

namespace wk::host {
namespace {

using namespace std::chrono;

// Players may only take over an entry that exists, so the list keeps the length it is given here.
constexpr int kRecentUsers = 300;
// From this version of the store on, names are indexed by their key and rooms by who made them.
constexpr int kNamedStore = 2;
constexpr int kUpdateDiamonds = 100;

// The opening weeks, in days from the store's creation; after them the calendar is the operator's.
struct EventWindow {
    const char* group;
    const char* name;
    days start;
    days end;
};
constexpr EventWindow kEvents[] = {
    {"Game events", "XmasWheel", days{3}, days{17}},
    {"Diamond events", "Multiple all packs", days{5}, days{8}},
    {"Potion events", "Sale events", days{10}, days{13}},
    {"Potion events", "Noel events", days{15}, days{18}},
};

// The day is a UTC one, and the month counts from 1. The casts are needed because the calendar
// types do not turn into numbers by themselves.
Json Midnight(sys_days day) {
    const year_month_day date(day);
    return {{"year", static_cast<int>(date.year())},
            {"month", static_cast<unsigned>(date.month())},
            {"day", static_cast<unsigned>(date.day())},
            {"hour", 0},
            {"minute", 0},
            {"second", 0}};
}

// Ten letters from A to Y: the form in which the world map makes up neighbours of its own.
std::string MadeUpId(const RandomSource& random) {
    std::array<std::uint8_t, 10> bytes{};
    random(bytes);
    std::string id;
    // The remainder by 25 runs from 0 to 24, so a byte of 255 gives 5, an F.
    for (const std::uint8_t byte : bytes) id += static_cast<char>('A' + byte % ('Z' - 'A'));
    return id;
}

// The first cities of the world map, so that a new host has somebody worth visiting. Each grows a little further
// than the one before it.
constexpr std::array kNeighbours{"Ostra",  "Bramwell", "Kestrel", "Dunmore", "Varga",
                                 "Selwyn", "Tamsin",   "Orrick",  "Pelham",  "Ysolde"};
constexpr int kFactoryPlaces = 58;
constexpr int kFactoryTiers = 4;

// Fills just the parts of a record that another player may read, so a new field here stays unseen
// by players unless the rights grant it too. `order` counts from 0, and levels run from 2 to 29
// over the ten cities.
Json NeighbourRecord(int order, const char* name) {
    Json factories = Json::array();
    // City 0 has 4 factories, with tiers 1, 0, 0, 0; city 9 has 49, all at the top tier of 3. The
    // slot's remainder is at most 3, so a tier is never negative.
    for (int slot = 0; slot < std::min(kFactoryPlaces, 4 + order * 5); ++slot)
        factories.push_back({{"id", slot}, {"tier", std::min(kFactoryTiers - 1, (order + 3 - slot % 4) / 3)}});
    Json buildings = Json::array();
    // City 1 gets 2, 1, 0, 0, 0, 0: later buildings lag behind, and the floor keeps them from
    // going below 0.
    for (int building = 0; building < 6; ++building) buildings.push_back(std::max(0, order * 2 - building));
    const auto house = [&](int start) { return Json{{"upgradeNumber", std::max(0, order * 3 - start)}}; };
    Json ranks = Json::array();
    // Every third place is -1 and the others are 0 to 7: city 0 gets -1, 1, 2, -1, 4, 5, -1.
    for (int record = 0; record < 7; ++record) ranks.push_back((order + record) % 3 == 0 ? -1 : (order + record) % 8);
    return {{"userName", name},
            {"userAssetData", {{"level", 2 + order * 3}, {"avaId", order % 4}, {"vip", order % 12}}},
            {"recordsData", {{"recordRanks", std::move(ranks)}}},
            {"goldMineData", {{"listGoldFactory", std::move(factories)}}},
            {"buildingData", {{"upgradeNumber", std::move(buildings)}}},
            {"resourcesData",
             {{"normalHouse", house(0)},
              {"turbine", house(1)},
              {"garage", house(2)},
              {"hospital", house(3)},
              {"securities", Json::array({house(4)})},
              {"barriers", Json::array({house(5)})}}}};
}

void AnnounceVersions(Tree& tree, const Versions& versions) {
    tree.Put({"Version", "ver android"}, versions.app);
    for (const auto& [module, version] : versions.modules) tree.Put({"Version", module}, version);
}

void FillNewStore(Tree& tree, const Options& options) {
    tree.Put({"Maintain"}, {{"isActive", false}, {"url", ""}});
    tree.Put({"Version"}, {{"diamond update ver", kUpdateDiamonds}, {"link android", ""}});

    // Rounded down to the UTC day, so a store created on 10 March at 15:00 opens its first event
    // at midnight on 13 March.
    const sys_days today = floor<days>(options.clock());
    for (const EventWindow& event : kEvents)
        tree.Put({"Events", event.group, event.name}, {{"isActive", true},
                                                       {"startTime", Midnight(today + event.start)},
                                                       {"endTime", Midnight(today + event.end)}});

    Json recent;
    for (int i = 0; i < kRecentUsers; ++i) recent.push_back({{"id", MadeUpId(options.random)}});
    // The cities take the first ten identifiers of the list, so a player browsing recent users can
    // find them; the other entries have no record made here. The list is moved away only after
    // this loop has read it.
    for (int order = 0; order < std::ssize(kNeighbours); ++order) {
        const std::string id = recent[order]["id"];
        tree.Put({"Users", id}, NeighbourRecord(order, kNeighbours[order]));
        tree.Put({"User names", kNeighbours[order]}, id);
    }
    tree.Put({"Recent users"}, std::move(recent));
}

}  // namespace

void Seed(Store& store, Tree& tree, const Options& options) {
    store.Transact([&] {
        const int version = store.SeedVersion();
        const bool isNew = version == 0;
        if (isNew) FillNewStore(tree, options);
        if (version < kNamedStore) {
            // Must follow the filling, so that a new store's own city names are there to be
            // indexed.
            IndexStoredNames(store);
            // Rooms already listed keep their row; the rest are added with an empty second column.
            // `WHERE true` looks idle, but without it SQLite would take `ON` for a join's
            // condition.
            store.Run("INSERT INTO rooms SELECT DISTINCT room, '' FROM messages WHERE true ON CONFLICT DO NOTHING");
            store.SetSeedVersion(kNamedStore);
        }
        if (isNew || options.keepVersionsInStep) AnnounceVersions(tree, options.versions);
    });
}

}  // namespace wk::host
