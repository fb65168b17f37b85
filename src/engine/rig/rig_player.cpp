/*
 * Plays a rig's animations on a node and draws its parts. SetRig, Play and Loop start an animation
 * through Begin, which can keep the pose shown so far to fade from. OnUpdate moves the fade and
 * the progress on and calls Complete at the end. Draw and BoneWorldPosition work out the pose
 * afresh through CurrentPose. Loaded rigs are shared by path for as long as one is in use.
 */
#include "engine/rig/rig_player.hpp"

#include <fmt/format.h>

#include <map>

#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/batcher.hpp"

namespace wk {

std::shared_ptr<const RigAsset> RigAsset::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<const RigAsset>> loaded;
    auto& entry = loaded[std::string(path)];
    if (auto shared = entry.lock()) return shared;

    // A missing file becomes no bytes, which Decode refuses, so both cases share one report.
    // Nothing is cached then, and the next Load tries again.
    std::optional<Rig> rig = Rig::Decode(Resources::FindText(path).value_or(""));
    if (!rig) {
        ReportContentFault(fmt::format("there is no rig \"{}\"", path));
        return nullptr;
    }
    auto asset = std::make_shared<RigAsset>(std::move(*rig));
    // Keeps the rig's order, since Draw looks sprites up by part index.
    for (const std::string& part : asset->rig.parts) asset->parts.push_back(Resources::LoadSprite(part));
    entry = asset;
    return asset;
}

RigPlayer::RigPlayer(std::string_view path, Sorting place) {
    sorting = place;
    SetRig(path);
}

void RigPlayer::SetRig(std::string_view path) { SetRig(path.empty() ? nullptr : RigAsset::Load(path)); }

void RigPlayer::SetRig(std::shared_ptr<const RigAsset> asset) {
    asset_ = std::move(asset);
    // Stops Begin from fading: the old animation belongs to the rig just let go, and the new bones
    // need not match the old pose.
    hasMoved_ = false;
    Begin(asset_ && !asset_->rig.animations.empty() ? &asset_->rig.animations.front() : nullptr, true);
}

void RigPlayer::Play(std::string_view animation, std::string_view next) {
    const RigAnimation* found = Find(animation);
    if (!found) return;
    Begin(found, false);
    // After Begin, which clears `next_`.
    if (!next.empty()) next_ = Find(next);
}

void RigPlayer::Loop(std::string_view animation) {
    const RigAnimation* found = Find(animation);
    if (found && !(loops_ && found == animation_)) Begin(found, true);
}

void RigPlayer::Seek(float seconds) {
    if (!animation_) return;
    const float progress = seconds / animation_->seconds;
    // A loop wraps either way: -0.25 becomes -0.25 - (-1) = 0.75.
    progress_ = loops_ ? progress - std::floor(progress) : Clamp01(progress);
}

float RigPlayer::Length(std::string_view animation) const {
    const RigAnimation* found = Find(animation);
    return found ? found->seconds : 0;
}

Vec2 RigPlayer::BoneWorldPosition(std::string_view bone) const {
    const auto index = asset_ ? asset_->rig.FindBone(bone) : std::nullopt;
    if (!index) {
        ReportContentFault(fmt::format("the rig on {} has no bone \"{}\"", node().Path(), bone));
        return node().WorldPosition();
    }
    const float unit = DrawState{.isInCanvas = node().GetInParents<Canvas>() != nullptr}.SpriteUnit();
    return node().LocalToWorld() * (ToNode(unit) * CurrentPose().Place(asset_->rig)[*index].transform.origin);
}

Rect RigPlayer::Bounds(const DrawState& state) const {
    return asset_ ? ToNode(state.SpriteUnit()).Bounds(asset_->rig.bounds) : Rect{};
}

void RigPlayer::Draw(Batcher& batcher, const DrawState& state) const {
    if (!asset_) return;
    const Affine toNode = ToNode(state.SpriteUnit());
    const auto bones = CurrentPose().Place(asset_->rig);
    for (const int index : asset_->rig.drawOrder) {
        const PlacedBone& bone = bones[index];
        if (bone.part != kNoPart && bone.opacity > 0 && asset_->parts[bone.part])
            batcher.AddSprite(asset_->parts[bone.part], toNode * bone.transform, kWhite.WithAlpha(bone.opacity));
    }
}

void RigPlayer::OnUpdate() {
    const float seconds = (usesGameTime ? Time::GameDelta() : Time::RealDelta()) * speed;
    if (!(seconds > 0)) return;
    hasMoved_ = true;
    // Counts down from 1 to 0 over `fadeSeconds`, even when no animation is playing.
    fadeLeft_ = fadeSeconds > 0 ? std::max(0.0f, fadeLeft_ - seconds / fadeSeconds) : 0;
    if (!IsPlaying()) return;
    progress_ += seconds / animation_->seconds;
    if (progress_ >= 1) Complete();
}

const RigAnimation* RigPlayer::Find(std::string_view animation) const {
    const RigAnimation* found = asset_ ? asset_->rig.FindAnimation(animation) : nullptr;
    if (!found) ReportContentFault(fmt::format("the rig on {} has no animation \"{}\"", node().Path(), animation));
    return found;
}

void RigPlayer::Begin(const RigAnimation* animation, bool loops) {
    const bool fades = hasMoved_ && asset_ && fadeSeconds > 0;
    // Before the fields below change, as CurrentPose reads them. A fade cut short is itself part
    // of that pose, so the picture does not jump.
    if (fades) fadingPose_ = CurrentPose();
    fadeLeft_ = fades ? 1 : 0;
    animation_ = animation;
    next_ = nullptr;
    loops_ = loops;
    progress_ = 0;
}

// The listeners come last, so that whatever they play, or whichever rig they set, stands.
void RigPlayer::Complete() {
    // `name` points into the asset, which a listener may replace through SetRig. Holding the asset
    // keeps the name alive through OnComplete.
    const auto keepsTheName = asset_;
    const std::string_view name = animation_->name;
    // A loop keeps what it overshot: 1.25 goes on from 0.25.
    progress_ = loops_ ? progress_ - std::floor(progress_) : 1;
    if (next_) Begin(next_, true);
    OnComplete(name);
}

// The result is shared scratch that the next call overwrites. The blend weight is the share of the
// old pose: 1 as a fade begins, 0 when it ends.
Pose& RigPlayer::CurrentPose() const {
    pose_.Sample(asset_->rig, animation_, progress_);
    if (fadeLeft_ > 0) pose_.BlendTowards(fadingPose_, SmoothStep(fadeLeft_));
    return pose_;
}

}  // namespace wk
