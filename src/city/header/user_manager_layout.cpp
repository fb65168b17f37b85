/*
 * OnBuild puts the header together from kit parts and keeps references to the pieces that change
 * later: the level bar's fill, the labels, the avatar, two spark emitters and the strip for added
 * money. They all hang from userInfor, so moving or hiding that node takes them along. Parents
 * must be made first, since later parts are attached to plate, power and avaBg. No player data is
 * filled in here.
 */
#include "city/header/user_manager.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "missions/vip/vip_mark.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Sparks round the level while experience is on its way to it.
ParticleStyle EarnSparks(Vec2 area, float rate) {
    // Loops, yet does not play on enable, so the sparks stay off until something starts them. Each
    // grows from nothing and shrinks back to nothing within its lifetime, so none pops in or out.
    return {.sprites = {"Textures/Particles/spark"},
            .rate = rate,
            .loops = true,
            .playsOnEnable = false,
            .area = area,
            .lifetime = {0.4f, 0.8f},
            .speed = {20, 60},
            .size = {22, 40},
            .spin = {-180, 180},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {0, 1, 0}};
}

}  // namespace

void UserManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "Header", layer);
    userInfor = canvas.AddChild("userInfor", at::TopLeft(0, 0, 430, 230).Pivot(0, 1));

    Node& plate = kit::Panel(*userInfor, "plate", at::TopLeft(286, -90, 276, 124), kit::Surface::Steel).node();
    kit::Picture(plate, "mineIcon", at::TopLeft(74, -38, 56, 56), "Overlay/output");
    goldmineCoeffText = kit::Label(plate, "goldmineCoeffText", at::Fill(108, 12, 12, 60), kit::Outlined(38).Left());
    levelProcessImage = kit::Bar(plate, "levelProcessImage", at::Fill(46, 70, 16, 18), BarTone::Blue).fill;

    KitButton& power = kit::BareButton(*userInfor, "powerTeamBg", at::TopLeft(308, -184, 232, 58));
    powerTeamBg = power;
    kit::Picture(power.node(), "plate", at::Fill(10, 2, 0, 2), "Kit/pill");
    kit::Picture(power.node(), "icon", at::Left(28, 0, 64, 64), "Overlay/power");
    powerTeamText = kit::Label(power.node(), "powerTeamText", at::Fill(64, 2, 14, 2), kit::Outlined(36));

    // Outside the city the mark's node is never made, rather than made and hidden.
    if (isInCity) userInfor->AddChild("VipMark", at::TopLeft(496, -196, 124, 124)).Add<VipMark>();

    avaBg = kit::IconButton(*userInfor, "avaBg", at::TopLeft(102, -104, 172, 172), "Overlay/avatar_frame");
    userAva = kit::Picture(avaBg->node(), "userAva", at::Fill(12));
    Node& badge = kit::Picture(avaBg->node(), "badge", at::Bottom(0, -6, 140, 70), "Overlay/level_badge").node();
    levelUserText = kit::Words(badge, "levelUserText", at::Fill(10, 2, 10, 16), kit::Outlined(36));

    // The margins repeat those of the levelProcessImage bar, so that the sparks lie over it:
    // change the two together.
    earnPar[0] = plate.AddChild("earnPar0", at::Fill(46, 70, 16, 18)).Add<ParticleSystem>(EarnSparks({230, 30}, 24));
    earnPar[1] = avaBg->node().AddChild("earnPar1", at::Centre(0, 0)).Add<ParticleSystem>(EarnSparks({170, 170}, 10));
    // It opens downwards from the bar, over the army's power for the moment that it is there.
    addedMoneyBg = kit::Panel(*userInfor, "addedMoneyBg", at::TopLeft(308, -155, kAddedWidth, 0).Pivot(0.5f, 1),
                              kit::Surface::Pill)
                       .node();
    // The strip is built with no height and cuts its content to its own box, so the amount comes
    // into view as the height grows.
    addedMoneyBg->Add<Clip>();
    addedMoneyText = kit::Amount(*addedMoneyBg, "addedMoneyText", at::Top(0, -kAddedHeight / 2, kAddedWidth, 44),
                                 kit::Outlined(36).Tinted(palette::kGreen));
    addedMoneyBg->SetActive(false);
}

}  // namespace wk
