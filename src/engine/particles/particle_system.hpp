// Emits, moves and draws particles, in the world or inside a canvas.
#pragma once

#include "engine/particles/particle_style.hpp"
#include "engine/render/drawable.hpp"

namespace wk {

class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleStyle style, Sorting place = {});

    // The last particle has died and no more will come. Not raised by Clear or by being disabled.
    Event<> OnFinished;

    // Starts a round from its beginning. Particles that are alive live on.
    void Play();
    // Stops emitting.
    void Stop() { isEmitting_ = false; }
    void Clear() { particles_.clear(); }
    // Adds particles at once, playing or not.
    void Emit(int count);
    void SetRate(float particlesPerSecond) { style_.rate = particlesPerSecond; }
    // For the particles still to come.
    void SetColors(std::vector<Color> colors) { style_.colors = std::move(colors); }

    bool IsEmitting() const { return isEmitting_; }
    bool IsAlive() const { return isEmitting_ || !particles_.empty(); }
    int Count() const { return static_cast<int>(particles_.size()); }

    Rect Bounds(const DrawState&) const override { return particles_.empty() ? Rect{} : kUnbounded; }
    void Draw(Batcher& batcher, const DrawState& state) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Late, so that particles leave from where the frame's tweens have put the node.
    void OnLateUpdate() override;

private:
    struct Particle {
        Affine emitter;  // to the world, at its birth
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float tumble;
        Color color;
        int sprite;
    };

    void Advance(float seconds);
    void EmitDuring(float seconds);
    void Prewarm();
    Particle NewParticle(const Affine& emitter);
    Vec2 PointInShape();

    ParticleStyle style_;
    std::vector<Sprite> sprites_;
    std::vector<Particle> particles_;  // oldest first
    Rng rng_;
    float largestTexel_ = 0;  // in canvas units, on the largest particle there can be
    bool isEmitting_ = false;
    float roundTime_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rate has left over
};

}  // namespace wk
