/*
 * Turns a map template into a node tree in three passes: build each piece, join the pieces by
 * name, then look up the key pieces. Names are searched among the root's direct children, so the
 * two later passes need every build behind them. An entry that cannot be resolved is reported, and
 * the loops go on to the next one.
 */
#include "rescue/map/piece_registry.hpp"

#include <memory>

#include "engine/core/fault.hpp"
#include "rescue/map/map_level_manager.hpp"
#include "rescue/pieces/interacable_obj.hpp"

namespace wk {
namespace {

std::string Where(int mapIndex) { return mapIndex >= 0 ? MapResourcePath(mapIndex) : std::string("a rescue map"); }

// Pieces stand right under the root; their own parts may bear any names.
Node* PieceNamed(Node& root, std::string_view name) {
    // The first match in child order wins, so of two pieces with one name, links and keys reach
    // only the first.
    for (Node* child : root.Children())
        if (child->Name() == name) return child;
    return nullptr;
}

}  // namespace

const PieceBuilder* FindMapPieceBuilder(std::string_view kind) {
    for (const PieceBuilder& builder : FigureBuilders())
        if (builder.kind == kind) return &builder;
    return FindPieceBuilder(kind);
}

PieceSetup SetupOf(const PieceTemplate& piece) {
    // A nameless piece goes by its kind, so links and keys can still find it, and one without a
    // size is 1 by 1.
    return {.kind = piece.kind,
            .name = piece.name.empty() ? std::string_view(piece.kind) : std::string_view(piece.name),
            .position = piece.at,
            .size = piece.size.value_or(Vec2{1, 1}),
            .rotation = piece.rotation,
            .params = piece.members};
}

Node& BuildMap(Node& parent, const MapTemplate& map, int mapIndex) {
    // Built apart and then attached, so every piece is whole, links and all, before any of them is created.
    auto detached = std::make_unique<Node>(mapIndex >= 0 ? "Map " + std::to_string(mapIndex + 1) : "Map");
    Node& root = *detached;
    MapLevelManager& level = root.Add<MapLevelManager>();
    level.mapQuest = map.quest;
    struct Made {
        const PieceBuilder* builder;
        const PieceTemplate* piece;
        Ref<Node> node;
    };
    std::vector<Made> made;
    for (const PieceTemplate& piece : map.pieces) {
        const PieceBuilder* builder = FindMapPieceBuilder(piece.kind);
        if (!builder) {
            ReportContentFault(Where(mapIndex) + ": no piece of kind \"" + piece.kind + "\"");
            continue;
        }
        // Asked before the build, because afterwards the lookup would find the new piece itself.
        // The second piece is still built.
        if (!piece.name.empty() && PieceNamed(root, piece.name))
            ReportContentFault(Where(mapIndex) + ": two pieces named \"" + piece.name + "\"");
        Node& node = builder->build(root, SetupOf(piece));
        made.push_back({builder, &piece, &node});
    }
    // A loop of its own, since a link may name a piece that comes later in the file.
    for (const Made& entry : made) {
        for (const auto& [role, target] : entry.piece->links)
            if (!PieceNamed(root, target))
                ReportContentFault(Where(mapIndex) + ": \"" + role + "\" names no piece \"" + target + "\"");
        if (entry.builder->link && entry.node) entry.builder->link(*entry.node, root, SetupOf(*entry.piece));
    }
    for (const std::string& key : map.keys) {
        Node* node = PieceNamed(root, key);
        // The tappable component may sit on a part below the named node.
        InteracableObj* piece = node ? node->GetInChildren<InteracableObj>() : nullptr;
        if (piece)
            level.listKeyObj.emplace_back(piece);
        else
            ReportContentFault(Where(mapIndex) + ": key \"" + key + "\" is no pin, stick or head stick");
    }
    return parent.Attach(std::move(detached));
}

}  // namespace wk
