// The game-table row of a package that is claimed by watching a video.
#pragma once

#include "engine/math/bound.hpp"
#include "engine/serial/describe.hpp"

namespace wk {

struct VideoRewardCardPackage {
    int cardPackageId = 0;
    int adsCd = 0;  // seconds until it can be claimed again

    WK_FIELDS(VideoRewardCardPackage, cardPackageId, adsCd)
    bool AfterRead() {
        Bound(adsCd, 0, kMostSeconds);
        return true;
    }

private:
    static constexpr int kMostSeconds = 86'400;
};

}  // namespace wk
