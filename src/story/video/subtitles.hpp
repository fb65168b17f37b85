// The subtitle file of a video.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/describe.hpp"

namespace wk {

struct SubSentence {
    int startTime = 0;
    int endTime = 0;
    std::string category;
    std::string key;

    WK_FIELDS(SubSentence, startTime, endTime, category, key)
};

// A file counts seconds from the start of the video. In the result, `startTime` is the pause before a sentence and
// `endTime` how long it stays.
std::vector<SubSentence> GetListSub(std::string_view url);

}  // namespace wk
