// What a player would see on the screen now, and where a finger could reach it.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas/text.hpp"
#include "engine/core/node.hpp"
#include "engine/core/random.hpp"
#include "engine/render/picking.hpp"
#include "pilot/script.hpp"

namespace wk::pilot {

// Holds until the next frame.
class Sight {
public:
    struct Control {
        const Node* node;
        Vec2 point;
    };

    Sight();

    bool Shows(const Target& target) const { return !Matches(target).empty(); }
    // The frontmost match that a tap can reach. Failing that, nothing and the reason.
    std::optional<Vec2> Aim(const Target& target, std::string& whyNot) const;
    // Where each match stands on the screen, shown or not: a node's visible middle, else its origin; a text's middle.
    // Nodes that are switched off, or under one that is, are not there.
    std::vector<Control> Places(const Target& target) const;
    // Up to `count` of the nodes that would answer a tap, drawn by chance, each with a point on it.
    std::vector<Control> DrawPressables(Rng& rng, std::size_t count) const;
    // A line for each text and each pressable node, back to front, with what a player would take for a fault in
    // capitals; then a line for each open dialog or screen that has no title.
    std::string Tree() const;

private:
    // A node with something visible in its subtree.
    struct Seen {
        Node* node;
        Rect rect;  // of its own items if it has any, else of its subtree's
        bool hasOwnItem = false;
        std::size_t depth = 0;     // its subtree's frontmost place in the drawing order
        std::size_t ownDepth = 0;  // and its own items'
    };

    void Note(Node& node, const VisibleItem& item, std::size_t depth);
    const Seen* Find(const Node* node) const;
    std::vector<const Seen*> Matches(const Target& target) const;
    bool Reaches(Vec2 point, const Seen& seen) const;
    std::optional<Vec2> PointOn(const Seen& seen) const;
    std::vector<std::string_view> FaultsOf(const Seen& seen, const Text* text) const;
    bool IsOverTopBar(const Seen& seen) const;
    bool IsUnderTopBar(const Seen& seen) const;
    const Seen* FaceOf(const Seen& text) const;
    std::vector<const Node*> Untitled() const;

    std::vector<Seen> seen_;
    std::unordered_map<const Node*, std::size_t> indexOf_;
    std::vector<const Seen*> topBar_;  // its own pictures and texts
    bool isRussian_ = false;
};

}  // namespace wk::pilot
