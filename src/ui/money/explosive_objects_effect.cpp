/*
 * Flies icons from startPos to magnetPos and reports their arrivals. Play sets the count, fires
 * the star burst and launches one ParticleFly task after another; a task borrows an icon from the
 * pool, moves it frame by frame and ends in Arrive, which picks the callback. The sprite, the
 * points and the range are read as the flights go on, so they must be set before Play and stay
 * valid until the last arrival.
 */
#include "ui/money/explosive_objects_effect.hpp"

#include "engine/particles/particle_system.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kIconSize = 86;
constexpr float kEmissionsPerSecond = 30;
constexpr float kMinDistance = 24;
// Game time may stand still, and the money must arrive all the same.
constexpr double kLongestFlightSeconds = 5;

// An icon moves by a fixed step each frame: a push that dies away, and a pull that takes over.
constexpr float kStepSeconds = 0.02f;
constexpr float kLifeTime = 1;
constexpr float kSpeed = 1150;
constexpr float kGravity = 4200;
// The six keys stand at ages 0, 0.2, 0.4, 0.6, 0.8 and 1. The push is gone by 0.6, while the pull
// grows until 1 and then holds.
constexpr std::array kSpeedOverLifetime{1.0f, 0.3f, 0.05f, 0.0f, 0.0f, 0.0f};
constexpr std::array kGravityOverLifetime{0.01f, 0.01f, 0.06f, 0.4f, 0.8f, 1.0f};

// The keys are evenly spaced from 0 to 1.
float Sample(std::span<const float> curve, float t) {
    // With six keys, t = 0.5 gives place 2.5, halfway between keys 2 and 3. At t = 1 the key is
    // capped at 4, so that key + 1 stays inside the curve; a curve needs at least two keys.
    const float place = Clamp01(t) * ToFloat(curve.size() - 1);
    const std::size_t key = std::min<std::size_t>(ToInt(place), curve.size() - 2);
    return Lerp(curve[key], curve[key + 1], place - ToFloat(key));
}

ParticleStyle Starburst() {
    return {.sprites = {"Textures/Particles/star", "Textures/Particles/spark"},
            .bursts = {{14}},
            .playsOnEnable = false,
            .lifetime = {0.35f, 0.6f},
            .speed = {500, 1100},
            .drag = 4,
            .size = {36, 70},
            .spin = {-240, 240},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {0.6f, 1, 0.3f}};
}

ParticleStyle Trail() {
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 14,
            .loops = true,
            .area = {50, 50},
            .lifetime = 0.3f,
            .size = {26, 44},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {1, 0.2f},
            .staysInWorld = true};
}

}  // namespace

void ExplosiveObjectsEffect::OnBuild() {
    explosiveStar = node().AddChild("explosiveStar").Add<ParticleSystem>(Starburst());
}

// Hiding the icons returns them to the pool, and dropping the callbacks keeps a cut-off flight
// from reporting.
void ExplosiveObjectsEffect::OnDisable() {
    for (const auto& icon : particlePool) icon->SetActive(false);
    onArrival = onLastArrival = nullptr;
}

void ExplosiveObjectsEffect::Play(Action onTime, Action onDone) {
    onArrival = std::move(onTime);
    onLastArrival = std::move(onDone);
    // At least one icon flies, so that onDone still has an arrival to follow when totalEmission is
    // zero.
    iconsToCome = std::max(totalEmission, 1);
    explosiveStar->node().placement.position = startPos;
    explosiveStar->Play();
    Start(Master::RepeatCall(1 / kEmissionsPerSecond, iconsToCome, [this](int) { Start(ParticleFly()); }));
}

// The pool grows only when all its icons are in flight, and later bursts use them again.
Image& ExplosiveObjectsEffect::GetParticleObj() {
    for (const auto& icon : particlePool)
        if (!icon->IsActive()) return *icon;
    Image& icon = kit::Picture(node(), "icon", at::Centre(0, 0, kIconSize, kIconSize));
    icon.node().AddChild("trail").Add<ParticleSystem>(Trail());
    return *particlePool.emplace_back(icon);
}

Task ExplosiveObjectsEffect::ParticleFly() {
    const Ref<Image> icon = GetParticleObj();
    Vec2 position = startPos;
    icon->sprite = spriteParticle;
    icon->node().placement.position = position;
    icon->node().rotation = 0;
    icon->SetActive(true);

    // Only the direction of the random point counts, as its distance is normalized away.
    const Vec2 direction = range.At({Random::Value(), Random::Value()}).Normalized();
    const double deadline = Time::Real() + kLongestFlightSeconds;
    for (float age = 0;;) {
        co_await EndOfFrame();
        // Age follows game time, but the step is taken per frame. While game time stands still the
        // pull stays at 42 against a push of 1150, so the icon may never arrive; the real-time
        // deadline ends such a flight.
        age += Time::GameDelta();
        const Vec2 way = magnetPos - position;
        const Vec2 pull = way.Normalized() * (kGravity * Sample(kGravityOverLifetime, age / kLifeTime));
        const Vec2 push = direction * (kSpeed * Sample(kSpeedOverLifetime, age / kLifeTime));
        const Vec2 step = (push + pull) * kStepSeconds;
        // At full pull a step is 84 long, far more than kMinDistance, so an icon could leap over
        // the magnet. From 60 away such a step counts as reaching it.
        const bool isReaching = Dot(step, way.Normalized()) >= way.Length();
        if (isReaching || way.Length() <= kMinDistance || Time::Real() >= deadline) break;
        position += step;
        icon->node().placement.position = position;
        icon->node().rotation += Degrees(std::abs(std::atan2(step.x, step.y)));
    }
    // Hidden first, so that the icon is already free if the callback starts another burst.
    icon->SetActive(false);
    Arrive();
}

// Of 12 icons, the first 11 leave 11 to 1 still to come and call onArrival; the twelfth leaves 0
// and calls onLastArrival.
void ExplosiveObjectsEffect::Arrive() { Call(--iconsToCome > 0 ? onArrival : onLastArrival); }

}  // namespace wk
