/*
 * Reads the tables from a folder of source files and stops with an Error at whatever is unknown,
 * doubled, absent or changed by the reading. Expander turns the short form of a value into the
 * game's JSON, FromJson reads that into the tables, and Differs compares what was read with what
 * was given. ReadVersions and ReadFields share one set of field addresses, by which
 * ReadTableSources knows at the end that every field was given.
 */
#include "bake/tables/table_sources.hpp"

#include <nlohmann/json.hpp>
#include <set>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "engine/math/scalar.hpp"
#include "remote/tables/table_module.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;
using Source = nlohmann::json;

constexpr int kGroup = 1000;
constexpr const TypeInfo& kTables = kTypeInfo<FirebaseCommonData>;

// Parser exceptions come out as an Error that names the file. Valid JSON whose top level is not an
// object falls through to the last throw.
Source ParseFile(const fs::path& file) {
    try {
        Source source = Source::parse(ReadFile(file), nullptr, true, /*ignore_comments=*/true);
        if (source.is_object()) return source;
    } catch (const Source::exception& problem) {
        throw Error(file, problem.what());
    }
    throw Error(file, "expected an object");
}

// Turns the short form into the one that the game reads.
class Expander {
public:
    // Keeps a reference to the path, so the path must outlive the expander.
    explicit Expander(const fs::path& file) : file_(file) {}

    Json Expand(const Source& source, const TypeInfo& type, const std::string& place) const {
        // The two number types are told by the address of their type info and must come before the
        // general kinds, because a source writes them as one plain number.
        if (&type == &kTypeInfo<Number>) return BigNumber(Whole(source, place));
        if (&type == &kTypeInfo<ShortCutNumber>) return ShortNumber(Whole(source, place));
        if (type.kind == TypeInfo::Kind::Record) return Record(source, type, place);
        if (type.element) return List(source, type, place);
        // Plain values cross from one JSON library to the other as text.
        return *Json::Parse(source.dump());
    }

    const TypeInfo::Field& FieldOf(const TypeInfo& type, const std::string& name, const std::string& place) const {
        const auto field = std::ranges::find(type.fields, name, &TypeInfo::Field::name);
        if (field == type.fields.end()) Fail(place, fmt::format("{} has no field {}", type.name, name));
        return *field;
    }

private:
    [[noreturn]] void Fail(const std::string& place, std::string_view what) const {
        throw Error(file_, fmt::format("{}: {}", place, what));
    }

    std::int64_t Whole(const Source& source, const std::string& place) const {
        // Anything but a number becomes -1 and fails with the negatives. Going through double lets
        // 1e6 pass as 1000000, while 2.5 fails because it differs from its whole part.
        const double value = source.is_number() ? source.get<double>() : -1;
        const auto whole = ToInt<std::int64_t>(value);
        if (value < 0 || static_cast<double>(whole) != value) Fail(place, "expected a whole number");
        return whole;
    }

    static Json BigNumber(std::int64_t value) {
        std::vector<int> groups;
        // The lowest group comes first: 1234567 gives 567, 234, 1. The test for empty groups lets
        // 0 give a single 0.
        for (; value > 0 || groups.empty(); value /= kGroup) groups.push_back(static_cast<int>(value % kGroup));
        return ToJson(Number(groups));
    }

    static Json ShortNumber(std::int64_t value) {
        int power = 0;
        // Only whole thousands are taken out, so nothing is lost to the power: 5000000 gives power
        // 2 and 5, but 2500000 gives power 1 and 2500. Without the test for value > 0, a 0 would
        // loop forever.
        for (; value > 0 && value % kGroup == 0; value /= kGroup) ++power;
        return ToJson(ShortCutNumber{.powerOf = power, .coeff = ToFloat(value)});
    }

    Json Record(const Source& source, const TypeInfo& type, const std::string& place) const {
        Json record;
        const auto add = [&](const TypeInfo::Field& field, const Source& value) {
            record.Set(field.name, Expand(value, *field.type, fmt::format("{}/{}", place, field.name)));
        };
        // A record may be an object by names, or a list that gives all fields in the order of the
        // type. Names left out of an object are not noticed here; ReadFields has FromJson fail on
        // them.
        if (source.is_object()) {
            for (const auto& [name, value] : source.items()) add(FieldOf(type, name, place), value);
        } else if (source.is_array() && source.size() == type.fields.size()) {
            for (std::size_t i = 0; i < source.size(); ++i) add(type.fields[i], source[i]);
        } else {
            Fail(place, fmt::format("expected the {} fields of {}", type.fields.size(), type.name));
        }
        return record;
    }

    Json List(const Source& source, const TypeInfo& type, const std::string& place) const {
        if (!source.is_array()) Fail(place, "expected a list");
        // The game would skip the surplus of a fixed array without a word.
        if (type.kind == TypeInfo::Kind::Array && source.size() != type.length) {
            Fail(place, fmt::format("expected {} entries", type.length));
        }
        Json::Array items;
        for (const Source& item : source) {
            items.push_back(Expand(item, *type.element, fmt::format("{}/{}", place, items.size())));
        }
        return items;
    }

    const fs::path& file_;
};

// Where the game, which bounds what it reads, would hold another value than the source gives; empty when nowhere.
// An enumeration's name stands for its value, and only named values are read at all.
std::string Differs(const Json& source, const TypeInfo& type, const Json& read, const std::string& place) {
    using enum TypeInfo::Kind;
    switch (type.kind) {
        case Enum: return "";
        case Record:
            for (const TypeInfo::Field& field : type.fields) {
                const std::string at =
                    Differs(source[field.name], *field.type, read[field.name], fmt::format("{}/{}", place, field.name));
                if (!at.empty()) return at;
            }
            return "";
        case Array:
        case List:
            // Runs to the longer of the two, so that entries dropped or added by the reading are
            // compared too.
            for (std::size_t i = 0; i < std::max(source.Size(), read.Size()); ++i) {
                const std::string at = Differs(source[i], *type.element, read[i], fmt::format("{}/{}", place, i));
                if (!at.empty()) return at;
            }
            return "";
        // The sharing adds no level to the JSON, so the place stays the same.
        case Shared: return Differs(source, *type.element, read, place);
        default: return source == read ? "" : place;
    }
}

void ReadFields(const fs::path& file, const Source& source, FirebaseCommonData& tables, std::set<void*>& filled) {
    const Expander expander(file);
    for (const auto& [name, value] : source.items()) {
        const TypeInfo::Field& field = expander.FieldOf(kTables, name, name);
        // The address inside `tables` identifies the field, so a repeat is found across files as
        // well, and before the second value overwrites the first.
        if (!filled.insert(field.of(&tables)).second) throw Error(file, name + " is given twice");
        const Json json = expander.Expand(value, *field.type, name);
        const ReadResult result = FromJson(json, *field.type, field.of(&tables), IfMissing::Fail);
        if (!result) throw Error(file, name + result.error);
        // Writes the field back to JSON at once, so that a bounded value is reported with its full
        // path.
        const std::string place = Differs(json, *field.type, ToJson(*field.type, field.of(&tables)), name);
        if (!place.empty()) throw Error(file, place + ": outside what the game reads");
    }
}

void ReadVersions(const fs::path& file, FirebaseCommonData& tables, std::set<void*>& filled) {
    // Not const, because looking up an absent key then adds a null, which the test for a string
    // turns into an Error.
    Source versions = ParseFile(file);
    for (const TableModule module : kEnumValues<TableModule>) {
        const TableModuleInfo& info = InfoOf(module);
        const Source& version = versions[std::string(info.versionKey)];
        if (!version.is_string()) throw Error(file, fmt::format("\"{}\" needs a version text", info.versionKey));
        tables.*info.version = version.get<std::string>();
        // Marks the version as given, so that a table file naming the same field fails as a
        // repeat.
        filled.insert(&(tables.*info.version));
    }
}

}  // namespace

FirebaseCommonData ReadTableSources(const fs::path& folder) {
    FirebaseCommonData tables;
    std::set<void*> filled;
    // All calls must get this same `tables` object, as the addresses in `filled` point into it.
    ReadVersions(folder / "versions.json", tables, filled);
    for (const fs::path& file : FilesIn(folder, ".jsonc")) ReadFields(file, ParseFile(file), tables, filled);
    // Catches a table that no file mentions, which would otherwise keep its default value.
    for (const TypeInfo::Field& field : kTables.fields) {
        if (!filled.contains(field.of(&tables))) throw Error(folder, fmt::format("no file gives {}", field.name));
    }
    return tables;
}

}  // namespace wk::bake
