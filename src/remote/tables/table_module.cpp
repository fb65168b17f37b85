/*
 * Maps each module's node in the database to fields of the tables, in both directions. The
 * constant arrays give every field a key, its type description and an accessor, and kLayouts joins
 * them to the module's paths and version field. PullModule walks a module's entries to fill a copy
 * of the tables, and ModuleNode walks the same entries to write them out, so a key changed in an
 * array changes reading and writing together. Lists whose rows are keyed by enumerator names are
 * turned into plain arrays on the way in and back on the way out.
 */
#include "remote/tables/table_module.hpp"

#include <algorithm>
#include <span>

#include "remote/tables/remote_values.hpp"

namespace wk {
namespace {

using Tables = FirebaseCommonData;

// One field of the tables and its place in a module's node. Below that place, keys are field names.
struct Entry {
    std::string_view group;  // the child that holds the key; empty for the node itself
    std::string_view key;
    // Describes what the untyped pointer from `field` points to, so the two must always belong to
    // the same member.
    const TypeInfo* type;
    void* (*field)(Tables& tables);
    std::span<const TypeInfo::Enumerator> rowNames = {};  // for a list whose rows are keyed by name
};

// `Path` leads from the tables to the field, one member after another.
template <auto... Path>
constexpr Entry At(std::string_view group, std::string_view key) {
    using Field = std::remove_cvref_t<decltype((std::declval<Tables&>().*....*Path))>;
    // Type and accessor both come from the same path, so they cannot disagree. With two members
    // the path unfolds to (tables.*first).*second, as for listNormalIds inside
    // dailyMissionRewardStats. The lambda captures nothing, which is what lets it become a plain
    // function pointer.
    return {group, key, &kTypeInfo<Field>, [](Tables& tables) -> void* { return &(tables.*....*Path); }};
}

template <auto Field>
constexpr Entry At(std::string_view key) {
    // An empty group puts the key directly in the module's node.
    return At<Field>({}, key);
}

template <auto Field, NamedEnum Names>
constexpr Entry ByName(std::string_view key) {
    Entry entry = At<Field>(key);
    // Row 0 goes by the enum's first name, row 1 by its second and so on. Reordering the
    // enumerators would therefore move rows to other places in the list.
    entry.rowNames = kTypeInfo<Names>.enumerators;
    return entry;
}

constexpr Entry kSpinRate[] = {
    At<&Tables::slotMachineRate>("Slot machine rate"),
    At<&Tables::noFreeResearchTechRate>("No free research tech rate"),
    At<&Tables::freeResearchTechRate>("Free research tech rate"),
};
constexpr Entry kIdAdmob[] = {
    At<&Tables::idBanner>("id banner android"),
    At<&Tables::idInterstitial>("id interstitial android"),
    At<&Tables::idVideo>("id video android"),
    At<&Tables::noAdsDiamond>("no ads diamond"),
};
constexpr Entry kArmies[] = {
    At<&Tables::listSolidersStats>("List soliders"),
    At<&Tables::listHeavyTanksStats>("List heavy tanks"),
    At<&Tables::wallStats>("Wall stats"),
    At<&Tables::gunStats>("Gun stats"),
    At<&Tables::battleFieldStats>("Battle stats"),
    At<&Tables::upgradeArmiesStats>("Upgrade stats"),
};
constexpr Entry kZombies[] = {
    At<&Tables::listMelleZombiesStats>("List melle zombie"),
    At<&Tables::listRangeZombiesStats>("List range zombie"),
    At<&Tables::upgradeZombiesStats>("Upgrade stats"),
};
constexpr Entry kRound[] = {
    At<&Tables::listRoundData>("List round"),
};
// Entries may share a group: the three houses are children of one node, which ModuleNode has to
// put together again.
constexpr Entry kConstruction[] = {
    At<&Tables::factoriesStats>("Factories stats"),
    At<&Tables::speedUpResStats>("Resource house", "Speed up"),
    At<&Tables::bloodResStats>("Resource house", "Blood"),
    At<&Tables::protectResStats>("Resource house", "Protect"),
    At<&Tables::barrackStats>("Building", "Barrack"),
    At<&Tables::techStats>("Building", "Tech"),
    At<&Tables::survivorsStats>("Building", "Survivors"),
    At<&Tables::benefitStats>("Building", "Benefit"),
    At<&Tables::giftStats>("Building", "Gift"),
    At<&Tables::mainStats>("Building", "Main"),
};
constexpr Entry kReward[] = {
    At<&Tables::dailyRewardId>("dailyRewardId"),
    At<&Tables::weeklyRewardId>("weeklyRewardId"),
    At<&Tables::notiRewardId>("notiRewardId"),
    At<&Tables::tutorialRewardId>("tutorialRewardId"),
    At<&Tables::actionExp>("actionExp"),
    At<&Tables::dailyMissionRewardStats, &DailyMissionRewardStats::listNormalIds>("Daily mission rewards",
                                                                                  "List normal ids"),
    At<&Tables::listVideoRewardPgDatas>("Video reward package"),
    At<&Tables::listPackageReward>("List package reward"),
    At<&Tables::listOnlineRewardStats>("List online rewards"),
    At<&Tables::vipRewardStats>("vipRewardStats"),
    At<&Tables::vipPointStats>("vipPointStats"),
};
constexpr Entry kCardStats[] = {
    ByName<&Tables::techCardStats, CardTechType>("Tech card stats"),
    ByName<&Tables::currencyCardStats, CurrencyType>("Currency card stats"),
};
constexpr Entry kMission[] = {
    At<&Tables::mainMissionChapterStats>("List chapter main mission"),
    At<&Tables::recordsStats>("List record"),
    At<&Tables::weeklyMissionStats>("List weekly mission"),
    At<&Tables::governmentQuesStats>("List government ques"),
};
constexpr Entry kChatConf[] = {
    At<&Tables::listAsiaDefaultChannels>("Asia"), At<&Tables::listEuDefaultChannels>("EU"),
    At<&Tables::listUsDefaultChannels>("US"),     At<&Tables::timePerMess>("Time per mess"),
    At<&Tables::stickerPrice>("Sticker Price"),
};
constexpr Entry kBeauty[] = {
    At<&Tables::listBeautiesStats>("List beauties"),
    At<&Tables::listBeautyGiftsStats>("List beauty gifts"),
};

struct Layout {
    TableModuleInfo info;
    std::span<const Entry> entries;
};

// Indexed by TableModule's values, so the rows must stay in the enum's order. The version key and
// the node name are separate texts and can differ by more than case, as "mission" and "Mission
// stats" do.
constexpr std::array<Layout, kEnumCount<TableModule>> kLayouts = {{
    {{"spin rate", "Spin rate", &Tables::verSpinRate}, kSpinRate},
    {{"id admob", "Id admob", &Tables::verIdAdmob}, kIdAdmob},
    {{"armies", "Armies", &Tables::verArmies}, kArmies},
    {{"zombies", "Zombies", &Tables::verZombies}, kZombies},
    {{"round", "Round", &Tables::verRound}, kRound},
    {{"construction", "Construction", &Tables::verConstruction}, kConstruction},
    {{"reward", "Reward", &Tables::verReward}, kReward},
    {{"card stats", "Card stats", &Tables::verCardStats}, kCardStats},
    {{"mission", "Mission stats", &Tables::verMissionStats}, kMission},
    {{"chat conf", "Chat conf", &Tables::verChatConf}, kChatConf},
    {{"beauty", "Beauty", &Tables::verBeauty}, kBeauty},
}};

std::string RowName(const Entry& entry, std::size_t row) {
    // Rows beyond the last name are keyed by their number, so a list longer than the enum can
    // still be written and read back.
    return row < entry.rowNames.size() ? std::string(entry.rowNames[row].name) : std::to_string(row);
}

const Json& ValueOf(const Entry& entry, const Json& node) {
    return (entry.group.empty() ? node : node[entry.group])[entry.key];
}

ReadResult ReadEntry(const Entry& entry, const Json& value, Tables& tables) {
    if (entry.rowNames.empty()) return FromJson(value, *entry.type, entry.field(tables), IfMissing::Fail);
    // Null passes, giving an empty list. The message starts with a colon because PullModule puts
    // the entry's path in front of it.
    if (!value.IsNull() && !value.IsObject()) return {": wrong kind of value"};
    Json::Array rows;
    // Names are looked up in the enum's order, whatever the order of the keys. The number of keys
    // sets the number of rows: an object with only the first and third names is asked for the
    // first and second, and its third is not read.
    for (std::size_t row = 0; row < value.Size(); ++row) rows.push_back(value[RowName(entry, row)]);
    return FromJson(Json(std::move(rows)), *entry.type, entry.field(tables), IfMissing::Fail);
}

Json WriteEntry(const Entry& entry, const Tables& tables) {
    // The accessor serves reading too; nothing is changed through it here.
    Json value = ToJson(*entry.type, entry.field(const_cast<Tables&>(tables)));
    if (entry.rowNames.empty()) return value;
    Json rows;
    // Uses the same names as ReadEntry. An empty list stays null, which ReadEntry accepts as an
    // empty list again.
    for (std::size_t row = 0; row < value.Size(); ++row) rows.Set(RowName(entry, row), value[row]);
    return rows;
}

}  // namespace

// Refers to constant data, so the reference stays valid throughout the program.
const TableModuleInfo& InfoOf(TableModule module) { return kLayouts[Index(module)].info; }

ReadResult PullModule(TableModule module, const Snapshot& node, FirebaseCommonData& tables) {
    const Layout& layout = kLayouts[Index(module)];
    const Json json = JsonOf(node);
    // An absent list reads as empty, so a module made only of lists would otherwise accept any node at all.
    if (std::ranges::all_of(layout.entries, [&](const Entry& entry) { return ValueOf(entry, json).IsNull(); })) {
        return {layout.info.NodePath() + ": missing"};
    }
    // Working on a copy keeps the caller's tables whole if, say, the third entry fails after two
    // were read. The copy starts from those tables, so other modules' fields and all the version
    // texts carry over.
    Tables copy = tables;
    for (const Entry& entry : layout.entries) {
        const ReadResult result = ReadEntry(entry, ValueOf(entry, json), copy);
        if (result) continue;
        const std::string group = entry.group.empty() ? "" : std::string(entry.group) + "/";
        // Names the exact place, for instance "Module/Construction/Resource house/Blood" followed
        // by the reader's own message.
        return {layout.info.NodePath() + "/" + group + std::string(entry.key) + result.error};
    }
    tables = std::move(copy);
    return {};
}

Json ModuleNode(TableModule module, const FirebaseCommonData& tables) {
    Json node;
    for (const Entry& entry : kLayouts[Index(module)].entries) {
        if (entry.group.empty()) {
            node.Set(entry.key, WriteEntry(entry, tables));
        } else {
            // Takes the group as written so far, adds one key and puts it back. Starting from an
            // empty group each time would let "Blood" wipe out "Speed up".
            Json group = node[entry.group];
            group.Set(entry.key, WriteEntry(entry, tables));
            node.Set(entry.group, std::move(group));
        }
    }
    return node;
}

}  // namespace wk
