/*
 * Keeps a list of live particles, moves them once a frame and draws each as a tinted sprite. The
 * late update calls Advance, which ages and moves the particles, removes the dead, then lets
 * EmitDuring add those due in the same span. Births go through Emit, which holds the list to the
 * style's maximum. Position and velocity stay in the emitter's space, and drawing applies the
 * transform that the particle received at birth.
 */
#include "engine/particles/particle_system.hpp"

#include <cmath>

#include "engine/assets/resources.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"

namespace wk {
namespace {

constexpr float kFullTurn = 360;
constexpr float kPrewarmStep = 1.0f / 30;

Vec2 Towards(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

float TexelsPerUnit(const Sprite& sprite) { return ToFloat(sprite.Pixels().width) / sprite.Quad().Size().x; }

// Stops lie evenly from 0 to 1, with straight lines between. For {1, 1, 0} at 0.75 the place is
// 1.5, halfway from the second stop to the third, which gives 0.5. The two limits keep the indices
// inside the list at the end and with a single stop; an empty list is not allowed.
template <class T>
T Along(const std::vector<T>& stops, float t) {
    const int last = static_cast<int>(stops.size()) - 1;
    const float place = t * ToFloat(last);
    const int before = std::min(ToInt(place), last);
    return Lerp(stops[before], stops[std::min(before + 1, last)], place - ToFloat(before));
}

// Differs between systems and between plays, yet repeats from run to run and leaves the game's chance alone.
std::uint64_t SeedFor(const Node& node) {
    // Folds in the sibling index of each node up to the root, so that siblings enabled in the same
    // frame get different seeds. Overflow simply wraps, as the type is unsigned.
    constexpr std::uint64_t kPrime = 1000003;
    auto seed = static_cast<std::uint64_t>(Time::Frame());
    for (const Node* step = &node; step->Parent(); step = step->Parent()) seed = seed * kPrime + step->SiblingIndex();
    return seed;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleStyle style, Sorting place) : style_(std::move(style)) {
    // With a duration of 0 a looping round would take steps of no length, and EmitDuring would
    // never end.
    Require(style_.duration > 0 && !style_.sprites.empty(), "particles need a duration and a sprite");
    Require(!style_.sizeOverLife.empty() && !style_.alphaOverLife.empty() && !style_.colorOverLife.empty(),
            "a curve over a particle's life needs a value");
    sorting = place;
    blend = style_.isAdditive ? Blend::Additive : Blend::Normal;
    const float largest = style_.size.max * std::ranges::max(style_.sizeOverLife);
    // A sprite that fails to load still takes its place in the list, and Draw skips its particles.
    // The largest texel is a width over a texel count: 64 units across 128 texels gives 0.5.
    for (const std::string& path : style_.sprites)
        if (const Sprite& sprite = sprites_.emplace_back(Resources::LoadSprite(path)))
            largestTexel_ = std::max(largestTexel_, largest / (sprite.Size().x * TexelsPerUnit(sprite)));
}

void ParticleSystem::Play() {
    // Must come before Prewarm, which emits nothing unless this is set.
    isEmitting_ = true;
    roundTime_ = 0;
    if (style_.prewarms && style_.loops && particles_.empty()) Prewarm();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the maximum are dropped, not put off until there is room.
    count = std::min(count, style_.maxParticles - Count());
    if (count <= 0) return;
    particles_.reserve(style_.maxParticles);
    // Staying in the world means keeping the node's transform from the moment of birth; the
    // identity lets the particle follow the node instead.
    const Affine emitter = style_.staysInWorld ? node().LocalToWorld() : Affine{};
    while (count-- > 0) particles_.push_back(NewParticle(emitter));
}

void ParticleSystem::Draw(Batcher& batcher, const DrawState& state) const {
    if (particles_.empty()) return;
    if (style_.staysInWorld) batcher.UseWorldSpace();
    const float unit = state.SpriteUnit();
    // One level of detail for all, fit for the largest, or every change of size would cost a draw call.
    const float texelLength = largestTexel_ * unit * particles_.back().emitter.xAxis.Length();
    for (const Particle& particle : particles_) {
        const Sprite& sprite = sprites_[particle.sprite];
        // Also keeps TexelsPerUnit from dividing by a width of zero.
        if (!sprite || sprite.Quad().IsEmpty()) continue;
        const Brush brush = batcher.BrushFor(sprite, texelLength * TexelsPerUnit(sprite));
        const float life = particle.age / particle.lifetime;
        // The size is a width, so it is divided by the sprite's own: 32 on a sprite 64 wide gives
        // a scale of 0.5.
        const float scale = particle.size * Along(style_.sizeOverLife, life) / sprite.Size().x * unit;
        const float heading = style_.followsMotion ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        // Tumbling squeezes the height by a cosine: flat at 90 degrees, upside down at 180.
        const Affine place =
            Affine::From(particle.position * unit, heading + particle.rotation + particle.spin * particle.age,
                         {scale, scale * std::cos(Radians(particle.tumble * particle.age))});
        // This product includes alpha, so the colour curve's alpha and the alpha curve both fade
        // the particle.
        Color tint = particle.color * Along(style_.colorOverLife, life);
        tint.a *= Along(style_.alphaOverLife, life);
        batcher.AddSprite(sprite, brush, particle.emitter * place, tint);
    }
}

void ParticleSystem::OnEnable() {
    // Seeded before Play, because prewarming already draws random numbers.
    rng_ = Rng(SeedFor(node()));
    if (style_.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = style_.usesGameTime ? Time::GameDelta() : Time::RealDelta();
    // Leaving early when nothing is alive also keeps OnFinished from being raised again in every
    // later frame.
    if (!IsAlive() || seconds <= 0) return;
    Advance(seconds);
    if (!IsAlive()) OnFinished();
}

void ParticleSystem::Advance(float seconds) {
    // Exponential, so that drag alone slows a particle equally however the time is cut into
    // frames: a drag of 2 over half a second leaves about 0.37 of the speed.
    const float slowing = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style_.gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
    }
    // Keeps the order of the rest, on which "oldest first" depends.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Comes last, so that newborn particles are first drawn at age 0, where they were emitted.
    EmitDuring(seconds);
}

// One frame may span the end of a round, or several short rounds.
void ParticleSystem::EmitDuring(float seconds) {
    while (isEmitting_ && seconds > 0) {
        const float step = std::min(seconds, style_.duration - roundTime_);
        // With a duration of 1, a round time of 0.9 and 0.25 seconds to go, the step is 0.1 and
        // the other 0.15 belongs to the next round. The first test catches the end even if
        // rounding leaves the sum just short of the duration.
        const bool endsRound = step < seconds || roundTime_ + step >= style_.duration;
        // A burst on the border of two steps fires only in the later one. The last step of a round
        // takes all that remain, even those timed at or past its end.
        for (const ParticleBurst& burst : style_.bursts)
            if (burst.time >= roundTime_ && (endsRound || burst.time < roundTime_ + step)) Emit(burst.count);
        owed_ += style_.rate * step;
        Emit(ToInt(owed_));
        // Drops the whole part even when Emit had no room, so no backlog builds up. At 50 a second
        // and 60 frames, 0.83 emits none, then 1.67 emits one and keeps 0.67.
        owed_ -= std::floor(owed_);

        seconds -= step;
        roundTime_ = endsRound ? 0 : roundTime_ + step;
        if (endsRound) isEmitting_ = style_.loops;
    }
}

void ParticleSystem::Prewarm() {
    // Runs for the longest lifetime, after which even the first particles would have been
    // replaced. A lifetime of 2 seconds takes about 60 steps.
    for (float time = 0; time < style_.lifetime.max; time += kPrewarmStep) Advance(kPrewarmStep);
}

ParticleSystem::Particle ParticleSystem::NewParticle(const Affine& emitter) {
    const auto pick = [&](const auto& choices) { return rng_.Range(0, static_cast<int>(choices.size())); };
    const Vec2 position = PointInShape();
    // The exact middle has no outward direction, so the style's own direction is used there.
    const bool hasOutward = style_.fliesOutward && position != Vec2{};
    const Vec2 direction = hasOutward ? position.Normalized() : Towards(style_.direction.Draw(rng_));
    // The random draws follow the order of these members, so reordering them changes what a seed
    // produces. The lifetime stays above zero because Draw divides by it.
    return {.emitter = emitter,
            .position = position,
            .velocity = direction * style_.speed.Draw(rng_),
            .age = 0,
            .lifetime = std::max(style_.lifetime.Draw(rng_), std::numeric_limits<float>::min()),
            .size = style_.size.Draw(rng_),
            .rotation = style_.rotation.Draw(rng_),
            .spin = style_.spin.Draw(rng_),
            .tumble = style_.tumble.Draw(rng_),
            .color = style_.colors.empty() ? kWhite : style_.colors[pick(style_.colors)],
            .sprite = pick(sprites_)};
}

Vec2 ParticleSystem::PointInShape() {
    const float u = rng_.Value();
    const float v = rng_.Value();
    if (style_.shape == EmitterShape::Box) return Rect::Around({}, style_.area).At({u, v});
    // The root spreads particles evenly over the area: a quarter of them fall within half the
    // radius, which encloses a quarter of the ellipse.
    const float radius = style_.shape == EmitterShape::Ring ? 1 : std::sqrt(v);
    return Towards(u * kFullTurn) * style_.area * (radius / 2);
}

}  // namespace wk
