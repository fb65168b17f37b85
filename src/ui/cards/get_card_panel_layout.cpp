/*
 * Builds the node tree that the reveal animates. Everything hangs under bgGetCard, the shade that
 * also catches the taps, so switching that one node shows or hides the whole panel. The glow and
 * particles come first, then the card, then the texts and the two rows of buttons, and later nodes
 * lie over earlier ones. One face of each kind is made here and kept for good.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/cards/reveal_particles.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// The rays, shockwave, emitters and card all share this height, so that the effects burst from the
// card's centre.
constexpr float kCardY = 170;

// It must not play by itself when the stage is switched on, since that happens for every card;
// OnCardTurned starts it for very rare ones.
ParticleStyle Confetti() {
    return {.sprites = {"Textures/Particles/confetti"},
            .bursts = {{70}, {40, 0.15f}},
            .playsOnEnable = false,
            .area = {600, 700},
            .lifetime = {1.8f, 3},
            .speed = {1200, 3000},
            .direction = {0, 180},
            .gravity = {0, -1100},
            .drag = 2.4f,
            .size = {36, 64},
            .rotation = {0, 360},
            .spin = {-300, 300},
            .tumble = {300, 800},
            .colors = {palette::kGold, palette::kGreen, palette::kSky, palette::kRed, Color::Hex(0xDBA4FA)},
            .alphaOverLife = {1, 1, 1, 0}};
}

ParticleSystem& Emitter(Node& stage, std::string name, ParticleStyle style) {
    return stage.AddChild(std::move(name), at::Centre(0, kCardY)).Add<ParticleSystem>(std::move(style));
}

}  // namespace

void GetCardPanel::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "Reveal", Layer::Reveal);
    bgGetCard = kit::Shade(canvas, "bgGetCard", kRevealNight).node();
    // OnCreate looks this trigger up to listen for taps, so it has to be added here.
    bgGetCard->Add<EventTrigger>();
    bgGetCard->SetActive(false);
    Node& stage = *bgGetCard;

    rays = kit::Picture(stage, "rays", at::Centre(0, kCardY, 2100, 2100), "Kit/rays");
    shockwave = kit::Picture(stage, "shockwave", at::Centre(0, kCardY, 760, 760), "Anim/card_shockwave");
    shockwave->blend = Blend::Additive;
    listParticle = {Emitter(stage, "streaks", RevealStreaks()), Emitter(stage, "stars", RevealStars()),
                    Emitter(stage, "twinkles", RevealTwinkles())};
    confetti = Emitter(stage, "confetti", Confetti());
    BuildCard(stage);

    // Its lower edge and that of rarityText both lie at 695, so only one of the two may be visible
    // at a time.
    topDesText = kit::Words(stage, "topDesText", at::Centre(0, 790, 1080, 190), kit::Outlined(72).Wrapped());
    rarityText = kit::Words(stage, "rarityText", at::Centre(0, 770, 960, 150), kit::Outlined(112));
    botDesText = kit::Words(stage, "botDesText", at::Centre(0, -510, 1000, 300), kit::Outlined(56).Wrapped());
    tapHint = kit::Words(stage, "tapHint", at::Centre(0, -860, 1000, 80), kit::Outlined(46).Tinted(palette::kSky));
    BuildChoices(stage);
}

void GetCardPanel::BuildCard(Node& stage) {
    Node& holder = stage.AddChild("holder", at::Centre(0, kCardY));
    // The card of 352 by 536 appears at about 405 by 616, reaching from -138 to 478 in height,
    // clear of the texts above and below.
    holder.SetScale(1.15f);
    holder.Add<CanvasGroup>().blocksRaycasts = false;  // a tap on the card is a tap on the background
    // Two nested nodes keep the movements apart: this one changes size while its child turns, and
    // neither tween overwrites the other's scale.
    cardPos = holder.AddChild("cardPos");
    flipper = cardPos->AddChild("flipper", at::Centre(0, 0, CardObj::kSize.x, CardObj::kSize.y));
    // Larger than the card by about 140 on each side and added before the faces, so it glows out
    // from behind them.
    brightCover = kit::Picture(*flipper, "brightCover", at::Centre(0, 0, 640, 820));
    brightCover->blend = Blend::Additive;
    // The index is the kind, which is how ShowSingleCard finds the one face to switch on.
    for (int kind = 0; kind < kCardKindCount; ++kind)
        cardObj[kind] = CardObj::Make(static_cast<CardKind>(kind), *flipper);
    // Added after the faces, so it covers whichever is active until TurnFaceUpIE hides it.
    cardBack = kit::Picture(*flipper, "cardBack", at::Fill(), "Card/card_back");
}

void GetCardPanel::BuildChoices(Node& stage) {
    // Both panels use this row, and tapHint overlaps it. They do not clash, because a form with
    // buttons turns off the background tap, and the hint with it.
    constexpr Placement kRow = at::Centre(0, -800, 1000, 150);
    constexpr Placement kLeft = at::Centre(-250, 0, 440, 144);
    constexpr Placement kRight = at::Centre(250, 0, 440, 144);
    rollItemPanel = stage.AddChild("rollItemPanel", kRow);
    reRollBtn = kit::TextButton(*rollItemPanel, "reRollBtn", kLeft, ButtonTone::Blue, {"item card", "show another"});
    okRollBtn = kit::TextButton(*rollItemPanel, "okRollBtn", kRight, ButtonTone::Green, {"item card", "choose"});
    collectPanel = stage.AddChild("collectPanel", kRow);
    // These two get no words here, because ShowCollectChoice sets them for each choice.
    declineBtn = kit::TextButton(*collectPanel, "declineBtn", kLeft, ButtonTone::Blue);
    collectBtn = kit::TextButton(*collectPanel, "collectBtn", kRight, ButtonTone::Green);
}

}  // namespace wk
