// The game-table row of a package that is claimed by watching a video.
#pragma once

#include "engine/serial/describe.hpp"

namespace wk {

struct VideoRewardCardPackage {
    int cardPackageId = 0;
    int adsCd = 0;  // seconds until it can be claimed again

    WK_FIELDS(VideoRewardCardPackage, cardPackageId, adsCd)
};

}  // namespace wk
