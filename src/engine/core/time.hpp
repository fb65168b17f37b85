// The frame clock. Real time is the sum of the frames' lengths; game time is the same under the time scale.
#pragma once

#include <cstdint>

namespace wk {

class Time {
public:
    static float RealDelta() { return realDelta_; }
    static float GameDelta() { return gameDelta_; }
    static double Real() { return real_; }
    static double Game() { return game_; }
    static std::int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    // Takes effect with the next frame.
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class Stage;

    static void Reset() {
        realDelta_ = gameDelta_ = 0;
        real_ = game_ = 0;
        frame_ = 0;
        scale_ = 1;
    }

    static void Advance(float seconds) {
        realDelta_ = seconds;
        gameDelta_ = seconds * scale_;
        real_ += static_cast<double>(realDelta_);
        game_ += static_cast<double>(gameDelta_);
        ++frame_;
    }

    static inline float realDelta_ = 0;
    static inline float gameDelta_ = 0;
    static inline double real_ = 0;
    static inline double game_ = 0;
    static inline std::int64_t frame_ = 0;
    static inline float scale_ = 1;
};

}  // namespace wk
