/*
 * Loads all of a clip's pictures up front, then derives everything it draws from the time since
 * Play. Nothing advances from frame to frame: Draw asks each layer for its opacity and pose at the
 * elapsed time. The frames and the clip's layers share their indices, so both are filled and
 * cleared together.
 */
#include "engine/video/video_player.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.hpp"
#include "engine/render/batcher.hpp"

namespace wk {

void VideoPlayer::Play(VideoClip clip) {
    Stop();
    clip_ = std::move(clip);
    for (const VideoLayer& layer : clip_.layers)
        frames_.push_back(layer.fps > 0 ? Resources::LoadSprites(layer.picture)
                                        : std::vector{Resources::LoadSprite(layer.picture)});
    // Taken after the loading, so that the time it took does not cut off the beginning.
    startTime_ = Time::Real();
    if (clip_.track.empty()) return;
    track_.emplace(clip_.track, AudioBus::Video);
    track_->loop = isLooping;
    track_->volume = volume;
    track_->Play();
}

void VideoPlayer::Stop() {
    clip_ = {};
    frames_.clear();
    track_.reset();
}

float VideoPlayer::Elapsed() const {
    const auto elapsed = static_cast<float>(Time::Real() - startTime_);
    return isLooping && clip_.length > 0 ? std::fmod(elapsed, clip_.length) : elapsed;
}

void VideoPlayer::Draw(Batcher& batcher, const DrawState& state) const {
    const Vec2 size = state.rect.Size();
    // The larger ratio wins: an 800 by 600 clip in a 1600 by 900 rectangle is scaled by 2, not
    // 1.5, and overhangs by 300 in height.
    const float cover = std::max(size.x / clip_.width, size.y / clip_.height);
    const Affine frame = Affine::From(state.rect.At({0.5f, 0.5f}), 0, {cover, cover});
    const float time = Elapsed();
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const VideoLayer& layer = clip_.layers[i];
        const float opacity = layer.OpacityAt(time);
        if (opacity <= 0 || frames_[i].empty()) continue;
        // An opacity above 0 means that the layer has started, so the index is not negative. At 12
        // fps, 3 seconds into a sheet of 30, it is 36 % 30 = 6; a still picture has fps 0 and
        // stays at 0.
        const Sprite& sprite = frames_[i][ToInt((time - layer.start) * layer.fps) % frames_[i].size()];
        const VideoPose pose = layer.PoseAt(time);
        const Affine place = Affine::From({pose.x, pose.y}, pose.rotation, {pose.scale, pose.scale});
        if (sprite) batcher.AddSprite(sprite, frame * place, kWhite.WithAlpha(opacity));
    }
}

}  // namespace wk
