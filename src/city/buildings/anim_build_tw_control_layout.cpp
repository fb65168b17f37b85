/*
 * Assembles the nodes of a site once, when the pool has to create one; later uses keep them. The
 * sorting of the picture, the hammer and the canvas is not settled here, because
 * BuildConstructionControl sets it for each plot.
 */
#include "city/buildings/anim_build_tw_control.hpp"
#include "city/scene/scenery.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Waits for AnimHammer to call Play, as a site becomes active long before its last stroke.
ParticleStyle Dust() {
    return {.sprites = {"Textures/Particles/smoke"},
            .bursts = {{18}},
            .duration = 0.1f,
            .playsOnEnable = false,
            .shape = EmitterShape::Ring,
            .area = {340, 170},
            .lifetime = {0.7f, 1.2f},
            .speed = {120, 260},
            .fliesOutward = true,
            .gravity = {0, 140},
            .drag = 2.5f,
            .size = {120, 200},
            .rotation = {0, 360},
            .spin = {-50, 50},
            .colors = {palette::kCream, kWhite},
            .sizeOverLife = {0.6f, 1, 1.15f}};
}

ParticleStyle Stars() {
    return {.sprites = {"Textures/Particles/star"},
            .bursts = {{16}},
            .duration = 0.1f,
            .playsOnEnable = false,
            .area = {200, 100},
            .lifetime = {0.8f, 1.3f},
            .speed = {500, 900},
            .direction = {55, 125},
            .gravity = {0, -1100},
            .size = {36, 70},
            .spin = {-240, 240},
            .colors = {palette::kGold, kWhite}};
}

}  // namespace

void AnimBuildTwControl::OnBuild() {
    buildSpriteRend = node().AddChild("buildSpriteRend").Add<MapSprite>(scenery::Picture("build_site"), 200, 190);
    // The frames are loaded first because the hammer starts on the front one, so the list must not
    // be empty.
    listSpriteHammer = scenery::Frames("hammer");
    hammer = node().AddChild("hammer").Add<SpriteRenderer>(listSpriteHammer.front());

    particleBuild = node().AddChild("particleBuild");
    particleBuild->AddChild("dust").Add<ParticleSystem>(Dust(), OnLayer(Layer::WorldOverlay, -1));
    particleBuild->AddChild("stars").Add<ParticleSystem>(Stars(), OnLayer(Layer::WorldOverlay, -1));

    canvas = kit::WorldCanvas(node(), "canvas", {}, {}).Get<Canvas>();
    noticeIconBtn = kit::IconButton(canvas->node(), "noticeIconBtn", at::Centre(0, 70, 160, 190).Pivot(0.5f, 0),
                                    "City/build_bubble");
    noticeIcon = noticeIconBtn->node().Add<SwingingIcon>();
}

}  // namespace wk
