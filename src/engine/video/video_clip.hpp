// A video as a timeline: pictures that come, drift and go over a sound track.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

// In the clip's own units, from the middle of its frame.
struct VideoPose {
    float x = 0;
    float y = 0;
    float scale = 1;
    float rotation = 0;

    WK_FIELDS(VideoPose, x, y, scale, rotation)
};

struct VideoLayer {
    std::string picture;  // a sprite, or with `fps` a sheet that loops
    float fps = 0;
    float start = 0;
    float end = 0;
    float fadeIn = 0;
    float fadeOut = 0;
    VideoPose from;
    VideoPose to;

    // Both at a time on the clip's timeline.
    float OpacityAt(float time) const;
    VideoPose PoseAt(float time) const;

    WK_FIELDS(VideoLayer, picture, fps, start, end, fadeIn, fadeOut, from, to)
};

struct VideoClip {
    float length = 0;
    float width = 1;
    float height = 1;
    std::string track;               // a sound's name, if it has one
    std::vector<VideoLayer> layers;  // back to front

    // A missing or unreadable clip is a content fault, and empty.
    static VideoClip Load(std::string_view path);

    WK_FIELDS(VideoClip, length, width, height, track, layers)
};

}  // namespace wk
