#include "host/seed.hpp"

#include <fmt/format.h>
#include <array>
#include <nlohmann/json.hpp>

#include "host/names.hpp"

namespace wk::host {
namespace {

using namespace std::chrono;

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
    for (const std::uint8_t byte : bytes) id += static_cast<char>('A' + byte % ('Z' - 'A'));
    return id;
}

void AnnounceVersions(Tree& tree, const Versions& versions) {
    tree.Put({"Version", "ver android"}, versions.app);
    for (const auto& [module, version] : versions.modules) tree.Put({"Version", module}, version);
}

void FillNewStore(Tree& tree, const Options& options) {
    tree.Put({"Maintain"}, {{"isActive", false}, {"url", ""}});
    tree.Put({"Version"}, {{"diamond update ver", kUpdateDiamonds}, {"link android", ""}});

    const sys_days today = floor<days>(options.clock());
    for (const EventWindow& event : kEvents)
        tree.Put({"Events", event.group, event.name}, {{"isActive", true},
                                                       {"startTime", Midnight(today + event.start)},
                                                       {"endTime", Midnight(today + event.end)}});

    Json recent;
    for (int i = 0; i < kRecentUsers; ++i) recent.push_back({{"id", MadeUpId(options.random)}});
    tree.Put({"Recent users"}, std::move(recent));
}

}  // namespace

void Seed(Store& store, Tree& tree, const Options& options) {
    store.Transact([&] {
        const int version = store.SeedVersion();
        const bool isNew = version == 0;
        if (isNew) FillNewStore(tree, options);
        if (version < kNamedStore) {
            IndexStoredNames(store);
            store.Run("INSERT INTO rooms SELECT DISTINCT room, '' FROM messages WHERE true ON CONFLICT DO NOTHING");
            store.SetSeedVersion(kNamedStore);
        }
        if (isNew || options.keepVersionsInStep) AnnounceVersions(tree, options.versions);
    });
}

}  // namespace wk::host
