/*
 * Turns the JSON text of a map into a MapTemplate. LoadMapTemplate finds the text, and
 * ParseMapTemplate reads the quest, the key names, the pieces and then the two stored plays. The
 * first fault ends the parse with a message and no map, so a caller never gets half of one. Each
 * piece also keeps its whole entry, from which the accessors later read the values special to its
 * kind.
 */
#include "rescue/map/map_template.hpp"

#include <array>

#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"

namespace wk {
namespace {

// The index is cast to MapQuest, so the order must follow the enum: "Chest" at 3 is
// MapQuest::Chest.
constexpr std::array<std::string_view, 4> kQuestNames{"Gem", "Beauty", "KillZombie", "Chest"};

// Takes exactly two numbers; [1, 2, 3] or [1, "a"] gives nothing.
std::optional<Vec2> ReadPoint(const Json& json) {
    if (json.Size() != 2) return std::nullopt;
    const auto x = json[0].AsFloat();
    const auto y = json[1].AsFloat();
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
}

bool ReadTaps(const Json& json, std::vector<MapTap>& taps, std::string& error) {
    for (const Json& entry : json.Items()) {
        const auto at = entry["at"].AsFloat();
        auto tap = entry["tap"].AsString();
        if (!at || !tap) {
            error = "a tap needs \"at\" and \"tap\"";
            return false;
        }
        taps.push_back({*at, std::move(*tap)});
    }
    return true;
}

// Fills the piece as it goes, so on false it may be half filled and the caller must drop it.
bool ReadPiece(const Json& json, PieceTemplate& piece, std::string& error) {
    auto kind = json["kind"].AsString();
    if (!kind || kind->empty()) {
        error = "a piece without a kind";
        return false;
    }
    piece.kind = std::move(*kind);
    piece.name = json["name"].AsString().value_or("");
    const auto at = ReadPoint(json["at"]);
    if (!at) {
        error = "piece \"" + piece.kind + "\" has no place";
        return false;
    }
    piece.at = *at;
    // An absent size is allowed and leaves the choice to SizeOr's fallback. A size that is present
    // but malformed is a fault, so a typing slip does not pass as the default.
    if (!json["size"].IsNull()) {
        piece.size = ReadPoint(json["size"]);
        if (!piece.size) {
            error = "piece \"" + piece.kind + "\" has a broken size";
            return false;
        }
    }
    piece.rotation = json["rotation"].AsFloat().value_or(0);
    // Any text but exactly "left" means right, "Left" included.
    piece.facesLeft = json["face"].AsString().value_or("right") == "left";
    // A link whose value is not a string is skipped without a fault.
    for (const Json::Member& link : json["links"].Members())
        if (auto target = link.value.AsString()) piece.links[link.key] = std::move(*target);
    piece.members = json;
    return true;
}

}  // namespace

// The fallback serves for a member of the wrong type as well as for a missing one, so neither is
// reported.
float PieceTemplate::Number(std::string_view key, float otherwise) const {
    return members[key].AsFloat().value_or(otherwise);
}

std::string PieceTemplate::Text(std::string_view key, std::string_view otherwise) const {
    return members[key].AsString().value_or(std::string(otherwise));
}

bool PieceTemplate::Flag(std::string_view key, bool otherwise) const {
    return members[key].AsBool().value_or(otherwise);
}

std::optional<Vec2> PieceTemplate::Point(std::string_view key) const { return ReadPoint(members[key]); }

// Malformed points are left out, so the result can be shorter than the list and its indexes can
// shift.
std::vector<Vec2> PieceTemplate::Points(std::string_view key) const {
    std::vector<Vec2> points;
    for (const Json& item : members[key].Items())
        if (const auto point = ReadPoint(item)) points.push_back(*point);
    return points;
}

std::string PieceTemplate::Link(std::string_view role) const {
    const auto found = links.find(std::string(role));
    return found == links.end() ? std::string{} : found->second;
}

std::optional<MapTemplate> ParseMapTemplate(std::string_view text, std::string* error) {
    std::string fault;
    // Every failure leaves through here, so a caller that passed `error` gets a message whenever
    // there is no map.
    const auto fail = [&](std::string message) -> std::optional<MapTemplate> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    const auto json = Json::Parse(text);
    if (!json || !json->IsObject()) return fail("not a JSON object");
    MapTemplate map;
    const std::string quest = (*json)["quest"].AsString().value_or("");
    bool isKnown = false;
    // The match is exact, case included. A missing quest reads as "" and fails here, so the Beauty
    // default of MapTemplate never stands in for it.
    for (std::size_t i = 0; i < kQuestNames.size(); ++i)
        if (quest == kQuestNames[i]) {
            map.quest = static_cast<MapQuest>(i);
            isKnown = true;
        }
    if (!isKnown) return fail("unknown quest \"" + quest + "\"");
    for (const Json& key : (*json)["keys"].Items())
        if (auto name = key.AsString()) map.keys.push_back(std::move(*name));
    // Pieces must be an array, though an empty one passes.
    if (!(*json)["pieces"].IsArray()) return fail("no pieces");
    for (const Json& entry : (*json)["pieces"].Items()) {
        PieceTemplate piece;
        if (!ReadPiece(entry, piece, fault)) return fail(fault);
        map.pieces.push_back(std::move(piece));
    }
    if (!ReadTaps((*json)["solution"], map.solution, fault) || !ReadTaps((*json)["wrong"], map.wrong, fault))
        return fail(fault);
    return map;
}

// Indexes count from 0 and file names from 1, so index 4 is "Map 5".
std::string MapResourcePath(int index) { return "Data/Hero rescue maps/Map " + std::to_string(index + 1); }

std::optional<MapTemplate> LoadMapTemplate(int index) {
    const std::string path = MapResourcePath(index);
    const auto text = Resources::FindText(path);
    if (!text) {
        ReportContentFault("no rescue map at " + path);
        return std::nullopt;
    }
    std::string error;
    auto map = ParseMapTemplate(*text, &error);
    // Reported with the path, because the parser knows only the text; the caller just gets
    // nothing.
    if (!map) ReportContentFault(path + ": " + error);
    return map;
}

}  // namespace wk
