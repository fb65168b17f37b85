// A few pieces of a rescue map, made from map-file entries as the scene makes a map and played through the real
// physics, on the first screen of a launched game where nothing else moves.
#pragma once

#include "engine/core/stage.hpp"
#include "engine/physics/body.hpp"
#include "rescue/map/map_level_manager.hpp"
#include "rescue/map/map_template.hpp"
#include "rescue/map/piece_registry.hpp"
#include "rescue/map/rescue_tags.hpp"
#include "rescue/pieces/unit.hpp"
#include "support/game_test.hpp"

namespace wk {

class PiecesTest : public GameTest {
protected:
    PiecesTest() {
        Launch({.isHostUp = false});
        // The first screen's loading panel would take the taps.
        if (Node* panel = Stage::Kept().Find("loadPanel")) panel->SetActive(false);
    }

    // The entries of a map file's "pieces", as a JSON array; figures and walls may be among them. It replaces the
    // map made before.
    void Build(std::string_view pieces) {
        if (map) {
            map->Destroy();
            RunFrames(1);
        }
        std::string error;
        const auto parsed = ParseMapTemplate(R"({"quest": "Beauty", "pieces": )" + std::string(pieces) + "}", &error);
        ASSERT_TRUE(parsed) << error;
        map = &BuildMap(Stage::Scene(), *parsed, -1);
    }

    // A zone that stands for a person's, and remembers what touched it.
    struct Probe : ContactListener {
        std::vector<std::string> touched;
        void OnTriggerEnter(Collider& other) override { touched.push_back(other.tag); }
    };
    Probe& Person(Vec2 at, std::string_view tag, Vec2 size = {0.8f, 1.6f}) {
        Node& node = map->AddChild(std::string(tag));
        node.SetLocalPosition(at);
        auto& zone = node.Add<BoxCollider>(size);
        zone.isTrigger = true;
        zone.tag = std::string(tag);
        rescue_layer::Place(zone, rescue_layer::kZone);
        return node.Add<Probe>();
    }

    Node& Piece(std::string_view name) const {
        Node* found = map->Find(name);
        Require(found != nullptr, "no piece named " + std::string(name));
        return *found;
    }

    template <class T>
    std::vector<T*> All() const {
        return map->GetAllInChildren<T>();
    }

    // Frames until `done` holds, or the seconds run out; the seconds it took.
    double Until(const std::function<bool()>& done, double seconds = 5) {
        const double start = Time::Real();
        while (!done() && Time::Real() - start < seconds) RunFrames(1);
        return Time::Real() - start;
    }

    Node* map = nullptr;
};

}  // namespace wk
