// Draws and animates a cut-out rig, in the world or inside a canvas, with the rig's origin on the node.
#pragma once

#include <memory>

#include "engine/canvas/graphic.hpp"
#include "engine/rig/pose.hpp"

namespace wk {

// A rig with its pictures. Everyone who plays the same one shares it.
struct RigAsset {
    Rig rig;
    std::vector<Sprite> parts;

    // Null, and a content fault, when there is no such rig.
    static std::shared_ptr<const RigAsset> Load(std::string_view path);
};

class RigPlayer : public Graphic {
public:
    explicit RigPlayer(std::string_view path = {}, Sorting place = {});

    bool flipX = false;  // rigs face right
    float speed = 1;
    bool usesGameTime = false;
    float fadeSeconds = 0.15f;  // from one animation into the next
    // Gets the animation's name when it ends, or after each round if it loops. Not raised for one that is cut short.
    Event<std::string_view> OnComplete;

    // Starts the rig's first animation in a loop. No rig draws nothing.
    void SetRig(std::string_view path);
    void SetRig(std::shared_ptr<const RigAsset> asset);

    // From the start, once; then it holds the last pose, or loops `next` if there is one.
    void Play(std::string_view animation, std::string_view next = {});
    // Carries on if that animation is looping already.
    void Loop(std::string_view animation);
    // Jumps within the current animation, e.g. to put a crowd out of step.
    void Seek(float seconds);

    bool Has(std::string_view animation) const { return asset_ && asset_->rig.FindAnimation(animation); }
    // In seconds at speed 1.
    float Length(std::string_view animation) const;
    std::string_view Current() const { return animation_ ? animation_->name : std::string_view{}; }
    bool IsPlaying() const { return animation_ && (loops_ || progress_ < 1); }
    // Where a joint is now, e.g. the muzzle that a shot leaves from.
    Vec2 BoneWorldPosition(std::string_view bone) const;

    Rect Bounds(const DrawState& state) const override;
    void Draw(Batcher& batcher, const DrawState& state) const override;

protected:
    void OnUpdate() override;

private:
    const RigAnimation* Find(std::string_view animation) const;
    void Begin(const RigAnimation* animation, bool loops);
    void Complete();
    Pose& CurrentPose() const;
    Affine ToNode(float unit) const { return Affine::From({}, 0, {flipX ? -unit : unit, unit}); }

    std::shared_ptr<const RigAsset> asset_;
    const RigAnimation* animation_ = nullptr;
    const RigAnimation* next_ = nullptr;
    bool loops_ = false;
    bool hasMoved_ = false;  // until then there is nothing to fade from
    float progress_ = 0;
    float fadeLeft_ = 0;  // from 1 to 0
    Pose fadingPose_;
    mutable Pose pose_;  // only worked out when it is looked at
};

}  // namespace wk
