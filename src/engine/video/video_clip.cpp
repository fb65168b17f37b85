/*
 * Loads a clip from JSON and works out how visible a layer is, and where, at a given time.
 */
#include "engine/video/video_clip.hpp"

#include "engine/assets/resources.hpp"
#include "engine/core/fault.hpp"
#include "engine/math/scalar.hpp"
#include "engine/serial/json_fields.hpp"

namespace wk {

float VideoLayer::OpacityAt(float time) const {
    if (time < start || time >= end) return 0;
    const auto ramp = [](float elapsed, float seconds) { return elapsed < seconds ? elapsed / seconds : 1; };
    // The two fades multiply where they overlap. With start 2, end 6, fadeIn 1 and fadeOut 2, time
    // 2.5 gives 0.5 and so does time 5. A fade of 0 seconds gives 1 without dividing.
    return ramp(time - start, fadeIn) * ramp(end - time, fadeOut);
}

VideoPose VideoLayer::PoseAt(float time) const {
    const float t = (time - start) / (end - start);
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.scale, to.scale, t),
            Lerp(from.rotation, to.rotation, t)};
}

VideoClip VideoClip::Load(std::string_view path) {
    const auto json = Json::Parse(Resources::LoadText(path));
    VideoClip clip;
    // Fields that are absent keep their defaults; a failed read returns a fresh clip, not the
    // half-filled one.
    if (json && FromJson(*json, clip, IfMissing::KeepDefault)) return clip;
    ReportContentFault(std::string(path) + " is not a video");
    return {};
}

}  // namespace wk
