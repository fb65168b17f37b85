/*
 * Builds the celebration's nodes under one shade and fills the references that the reveal switches
 * on step by step. HideAll hides the parts as well as the shade, so a new reveal opens with the
 * shade alone.
 */
#include "city/header/level_up_scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/kit/confetti.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/reward_obj.hpp"

namespace wk {
namespace {

// Shared by the rays, confetti and emblem, which keeps them concentric; the level number sits 24
// higher, at 424.
constexpr float kEmblemY = 400;

}  // namespace

void LevelUpScene::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "LevelUp", Layer::LevelUp);
    lockInputPanel = kit::Shade(canvas, "lockInputPanel", Color::Hex(0x141C2C, 0.88f)).node();
    Node& panel = *lockInputPanel;

    Image& rays = kit::Picture(panel, "sunshineImage", at::Centre(0, kEmblemY, 1300, 1300), "Kit/rays");
    rays.color = palette::kGold;
    sunshineImage = rays.node();
    // Added between the rays and the emblem, so the burst is drawn over the one and behind the
    // other.
    confetti = panel.AddChild("confetti", at::Centre(0, kEmblemY)).Add<ParticleSystem>(kit::Confetti(70, {260, 260}));
    levelUpImage = kit::Picture(panel, "levelUpImage", at::Centre(0, kEmblemY, 900, 680), "LevelUp/emblem").node();
    kit::Ribbon(*levelUpImage, "ribbon", at::Bottom(0, 70, 640, 130), {"overlay", "level up"});
    // A child of the panel, not of the emblem, so its stamp scales apart from the emblem's pulse.
    levelText = kit::Label(panel, "levelText", at::Centre(0, kEmblemY + 24, 290, 240), kit::Outlined(200));

    unlockText = kit::Words(panel, "unlockText", at::Centre(0, -90, 1000, 80), kit::Outlined(56).Tinted(palette::kGold),
                            {"overlay", "unlocked"})
                     .node();
    gridControl =
        panel.AddChild("gridControl", at::Centre(0, -360, 1060, 400)).Add<GridLayout>(RewardObj::kSize, Vec2{28, 28});
    gridControl->alignsLastRow = true;
    okBtn = kit::TextButton(panel, "okBtn", at::Centre(0, -670, 440, 140), ButtonTone::Green, {"UI", "ok"});
}

}  // namespace wk
