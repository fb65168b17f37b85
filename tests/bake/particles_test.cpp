/*
 * Runs particle systems on a baked stage and checks how many particles live, when a system
 * finishes and where its particles are drawn. The fixture bakes one sprite before a test starts;
 * the tests then add systems, advance the clock with RunSeconds and read either the count or the
 * quads of a built frame.
 */
#include "bake/baked_stage.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/renderer.hpp"

namespace wk::bake {
namespace {

class Particles : public BakedStage {
protected:
    Particles() {
        Write("art/dot.svg", R"(<svg data-folder="P" viewBox="-8 -8 16 16"><circle r="7"/></svg>)");
        BakeAndOpen();
    }

    static ParticleSystem& Add(ParticleStyle style, Node& parent = Stage::Scene()) {
        style.sprites = {"P/dot"};
        return parent.AddChild("particles").Add<ParticleSystem>(std::move(style));
    }

    // In canvas units from the middle of the screen.
    static Vec2 OnlyParticle() {
        const auto quads = Renderer::Current().Build(ToInt(kReferenceCanvas.x), ToInt(kReferenceCanvas.y)).Quads();
        // The position is read from a single quad, so a test must have exactly one particle on
        // screen. Any other number is reported as a failure and gives the zero vector.
        if (quads.size() != 1) return ADD_FAILURE() << quads.size() << " particles", Vec2{};
        // Corners 0 and 2 lie opposite each other, so their mean is the centre. The y factor of -1
        // turns the renderer's downward axis up.
        return ((quads[0][0].position + quads[0][2].position) / 2 - kReferenceCanvas / 2) * Vec2{1, -1};
    }
};

TEST_F(Particles, RatesAndBurstsGiveTheirCounts) {
    // The lifetime of 9 outlasts the 2.25 seconds run below, so the counts are what was emitted. A
    // looping rate of 10 gives 22; prewarmed, it starts with a full lifetime's worth, 10 * 9 = 90.
    // Looping bursts fall at 0, 0.5, 1, 1.5 and 2 seconds: 5 + 2 + 5 + 2 + 5 = 19.
    const std::pair<ParticleStyle, int> cases[] = {
        {{.rate = 10.5f, .lifetime = 9}, 10},
        {{.rate = 10, .loops = true, .lifetime = 9}, 22},
        {{.rate = 10, .loops = true, .prewarms = true, .lifetime = 9}, 90},
        {{.rate = 1000, .maxParticles = 30, .lifetime = 9}, 30},
        {{.rate = 10, .playsOnEnable = false, .lifetime = 9}, 0},
        {{.bursts = {{5}, {2, 0.5f}, {1, 1}}, .lifetime = 9}, 8},
        {{.bursts = {{5}, {2, 0.5f}}, .loops = true, .lifetime = 9}, 19},
    };
    std::vector<ParticleSystem*> systems;
    for (const auto& [style, count] : cases) systems.push_back(&Add(style));
    RunSeconds(2.25f);
    for (std::size_t i = 0; i < systems.size(); ++i) EXPECT_EQ(systems[i]->Count(), cases[i].second) << "case " << i;
}

TEST_F(Particles, StoppingLetsThemDieAndThenFinishesOnce) {
    ParticleSystem& system = Add({.rate = 20, .loops = true, .usesGameTime = true});
    int finished = 0;
    system.OnFinished.AddUnowned([&] { ++finished; });
    RunSeconds(2);
    system.Stop();
    // The system runs on game time, so at scale 0 its particles stop ageing and it stays alive,
    // although it was told to stop.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(system.IsAlive());
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(Particles, FlyAlikeInTheWorldAndInACanvasAndMayStayBehind) {
    Node& canvas = Stage::Scene().AddChild("canvas");
    canvas.Add<Canvas>();
    for (Node* parent : {&Stage::Scene(), &canvas}) {
        for (const bool stays : {false, true}) {
            ParticleSystem& system = Add(
                {.lifetime = 9, .speed = 100, .direction = 0, .gravity = {0, -200}, .staysInWorld = stays}, *parent);
            system.Emit(1);
            system.node().SetWorldPosition({3, 0});
            RunSeconds(1);
            // After one second the speed has carried the particle 100 right and gravity half of
            // 200 down. Moving the node by 3 world units adds 300 canvas units unless the particle
            // stays in the world.
            EXPECT_LT(Distance(OnlyParticle(), {stays ? 100.0f : 400.0f, -100}), 4);
            system.node().Destroy();
        }
    }
}

TEST_F(Particles, LeaveTheGamesChanceAlone) {
    Random::Seed(7);
    Add({.rate = 100, .speed = {1, 9}});
    RunSeconds(0.5f);
    // The first shared random value after seeding must still be the first of a fresh generator
    // with that seed, so emitting with a varied speed may not draw from the shared one.
    EXPECT_EQ(Random::Value(), Rng(7).Value());
}

}  // namespace
}  // namespace wk::bake
