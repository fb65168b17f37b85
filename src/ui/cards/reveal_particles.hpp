// The stage of a reveal: the night behind the card and the bursts around it, shared by every kind of reveal.
#pragma once

#include "engine/math/color.hpp"
#include "engine/particles/particle_system.hpp"

namespace wk {

inline constexpr Color kRevealNight = Color::Hex(0x0E1422, 0.96f);

// Light that shoots out of the card as it turns.
ParticleStyle RevealStreaks();
// Stars thrown out and falling back.
ParticleStyle RevealStars();
// Goes on for as long as the card is admired.
ParticleStyle RevealTwinkles();

}  // namespace wk
