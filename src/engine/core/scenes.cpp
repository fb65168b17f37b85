/*
 * Registers scenes by number and builds one step by step under a detached root, which then goes to
 * the stage.
 */
#include "engine/core/scenes.hpp"

#include <algorithm>

#include "engine/core/stage.hpp"

namespace wk {

void Scenes::Register(SceneDefinition scene) {
    Require(!Has(scene.number), "two scenes have the same number");
    Current().definitions_.push_back(std::move(scene));
}

bool Scenes::Has(int number) {
    return std::ranges::count(Current().definitions_, number, &SceneDefinition::number) > 0;
}

void Scenes::LoadNow(int number) {
    for (SceneLoad load(number); !load.IsDone();) load.Step();
}

SceneLoad::SceneLoad(int number) {
    if (!Scenes::Has(number)) Fatal("there is no scene " + std::to_string(number));
    // A copy, so later registrations cannot disturb a load in progress.
    scene_ = *std::ranges::find(Scenes::Current().definitions_, number, &SceneDefinition::number);
    root_ = std::make_unique<Node>(scene_.name);
}

void SceneLoad::Step() {
    if (IsDone()) return;
    if (stepsDone_ < scene_.steps.size()) return scene_.steps[stepsDone_++](*root_);
    // Set before the swap, so hooks that run during it already read the new number.
    Scenes::Current().active_ = scene_.number;
    Stage::Current().ReplaceScene(std::move(root_));
}

// The extra one counts the swap: three steps give 0, 0.25, 0.5, 0.75, then 1.
float SceneLoad::Progress() const { return IsDone() ? 1 : ToFloat(stepsDone_) / ToFloat(scene_.steps.size() + 1); }

}  // namespace wk
