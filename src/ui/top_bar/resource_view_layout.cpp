/*
 * Builds the counter as one button holding the plate, the number and the icon, with a particle
 * system on either side of the icon. Neither system plays when enabled; ResourceView starts and
 * stops both around flying money.
 */
#include "engine/particles/particle_system.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/top_bar/resource_view.hpp"

namespace wk {
namespace {

// The single burst gives a glow at once, and the rate then keeps about 12 x 0.4, or five, alive.
ParticleStyle Halo() {
    return {.sprites = {"Textures/Particles/glow"},
            .rate = 12,
            .bursts = {{1}},
            .loops = true,
            .playsOnEnable = false,
            .lifetime = 0.4f,
            .size = 210,
            .colors = {palette::kGold},
            .sizeOverLife = {0.6f, 1},
            .alphaOverLife = {0.8f, 0},
            .isAdditive = true};
}

ParticleStyle Sparkle() {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 40,
            .loops = true,
            .playsOnEnable = false,
            .lifetime = {0.3f, 0.5f},
            .speed = {160, 320},
            .drag = 2,
            .size = {24, 46},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {1, 0.3f}};
}

}  // namespace

void ResourceView::OnBuild() {
    node().SetSize({228, 110});
    KitButton& button = kit::BareButton(node(), "rec", at::Fill());
    rec = button;
    Node& face = button.node();
    kit::Picture(face, "plate", at::Centre(14, 0, 196, 62), "Kit/pill");
    moneyText = kit::Amount(face, "moneyText", at::Centre(36, 1, 138, 56), kit::Outlined(40));

    const Placement icon = at::Left(40, 0, 84, 84);
    // Halo, icon and sparkle share a placement, and the order they are added in puts the glow
    // beneath the picture and the sparks above it.
    earnPar[0] = face.AddChild("halo", icon).Add<ParticleSystem>(Halo());
    moneyIcon = kit::Picture(face, "moneyIcon", icon);
    earnPar[1] = face.AddChild("sparkle", icon).Add<ParticleSystem>(Sparkle());
    // Centred 56 below the middle of a counter 110 high, so it straddles the lower edge.
    addedMoneyText = kit::Amount(node(), "addedMoneyText", at::Centre(32, -56, 190, 50), kit::Outlined(38));
}

}  // namespace wk
