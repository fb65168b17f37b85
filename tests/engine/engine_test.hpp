// The fixture of tests that run frames of a windowless engine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace wk {

class EngineTest : public testing::Test {
protected:
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame();
    }
    void RunSeconds(float seconds) { RunFrames(ToInt(std::round(seconds / Engine::kFrameSeconds))); }

    static Node& NewNode(const Placement& placement = {}) { return Stage::Scene().AddChild("node", placement); }

    Engine engine;
};

}  // namespace wk
