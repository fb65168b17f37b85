/*
 * Builds the node tree that the panel's other methods switch on and off, with everything on screen
 * hanging under bgGetCard. Activating that one node therefore shows the whole greeting. It has to
 * run before OnCreate, which looks up the event trigger added here.
 */
#include "battle/cards/get_army_panel.hpp"
#include "battle/cards/heavy_tank_upgrade_view.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/cards/reveal_particles.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {
namespace {

// Shared by the rays, the particles and the card, so that they stay centred on one point.
constexpr float kCardY = 200;

}  // namespace

void GetArmyPanel::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "NewArmy", Layer::Reveal);
    bgGetCard = kit::Shade(canvas, "bgGetCard", kRevealNight).node();
    bgGetCard->Add<EventTrigger>();
    // IsShowing reads this flag, so the panel starts out as closed.
    bgGetCard->SetActive(false);
    Node& stage = *bgGetCard;

    kit::Picture(stage, "rays", at::Centre(0, kCardY, 2100, 2100), "Kit/rays").color = palette::kGold;
    // One particle system for each style; listParticle has three places, so a fourth style needs a
    // larger array.
    const std::array styles{RevealStreaks(), RevealStars(), RevealTwinkles()};
    for (int i = 0; i < std::ssize(styles); ++i)
        listParticle[i] =
            stage.AddChild("particles" + std::to_string(i), at::Centre(0, kCardY)).Add<ParticleSystem>(styles[i]);

    newTroopObj = stage.AddChild("newTroopObj", at::Centre(0, 820, 1100, 200));
    kit::Words(*newTroopObj, "headline", at::Fill(), kit::Outlined(96).Tinted(palette::kGold), {"new army", "title"});

    Node& holder = stage.AddChild("holder", at::Centre(0, kCardY));
    holder.Add<CanvasGroup>().blocksRaycasts = false;  // a tap on the card is a tap on the background
    cardTrans = holder.AddChild("cardTrans");
    flipper =
        cardTrans->AddChild("flipper", at::Centre(0, 0, HeavyTankUpgradeView::kSize.x, HeavyTankUpgradeView::kSize.y));
    // Larger than the 352 by 536 card, so the glow reaches 144 past its sides and 142 past its top
    // and bottom.
    brightCover = kit::Picture(*flipper, "brightCover", at::Centre(0, 0, 640, 820));
    brightCover->blend = Blend::Additive;
    cardView = flipper->AddChild("cardView").Add<HeavyTankUpgradeView>();

    kit::Words(stage, "message", at::Centre(0, -430, 1000, 160), kit::Outlined(52).Wrapped(), {"new army", "message"});
    bonusObj = stage.AddChild("bonusObj", at::Centre(0, -640, 1000, 240));
    rewardsView = bonusObj->AddChild("rewardsView", at::Fill()).Add<RewardsView>();
    // ShowSingleCard turns this on for cards that carry a bonus.
    bonusObj->SetActive(false);
    kit::Words(stage, "tapHint", at::Centre(0, -860, 1000, 80), kit::Outlined(46).Tinted(palette::kSky),
               {"item card", "tap to close"});
}

}  // namespace wk
