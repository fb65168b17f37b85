// The numbered scenes of a game, and the loading of one over several frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/core/node.hpp"

namespace wk {

struct SceneDefinition {
    int number = 0;
    std::string name;
    // Each adds its share to the scene's detached root, in a frame of its own.
    std::vector<std::function<void(Node& root)>> steps;
};

// The usual step: a child of the root named `name`, carrying a T.
template <class T>
auto Step(const char* name) {
    return [name](Node& root) { root.AddChild(name).Add<T>(); };
}

class Scenes : public Ambient<Scenes> {
public:
    static constexpr int kNone = -1;

    static void Register(SceneDefinition scene);
    static bool Has(int number);
    static int Active() { return Current().active_; }
    // Builds and enters a scene within this call.
    static void LoadNow(int number);

private:
    friend class SceneLoad;

    std::vector<SceneDefinition> definitions_;
    int active_ = kNone;
};

// Its owner calls Step once a frame. The old scene plays on until the last step swaps it for the new one.
class SceneLoad {
public:
    explicit SceneLoad(int number);

    void Step();
    bool IsDone() const { return !root_; }
    float Progress() const;

private:
    SceneDefinition scene_;
    std::unique_ptr<Node> root_;
    std::size_t stepsDone_ = 0;
};

}  // namespace wk
