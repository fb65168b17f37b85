// Plays a video clip in real time, enlarged until it covers its node's rectangle.
#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/video/video_clip.hpp"

namespace wk {

class VideoPlayer : public Graphic {
public:
    // Both are read by Play.
    bool isLooping = false;
    float volume = 1;

    void Play(VideoClip clip);
    // Also lets go of the pictures.
    void Stop();
    bool IsPlaying() const { return Elapsed() < clip_.length; }
    float Length() const { return clip_.length; }

    void Draw(Batcher& batcher, const DrawState& state) const override;

private:
    float Elapsed() const;

    VideoClip clip_;
    std::vector<std::vector<Sprite>> frames_;  // of each layer
    std::optional<AudioSource> track_;
    double startTime_ = 0;
};

}  // namespace wk
