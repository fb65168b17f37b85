/*
 * Brings saved player data back into range after it is read, so that later code can use the values
 * as limits and indexes. Numbers are clamped, while an unknown avatar or assistant falls back to a
 * default; nothing makes the read fail.
 */
#include "city/data/user_asset_data.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/data/level_limit.hpp"
#include "foundation/assets/load_source.hpp"
#include "story/script/story_control.hpp"

namespace wk {
namespace {

using Assets = UserAssetManager;

constexpr int kMostVipPoints = 10'000'000;  // more than any VIP level asks for
constexpr int kMostRenames = 100;
constexpr int kFirstAssistant = 31;  // as a new game has it

}  // namespace

bool UserAssetData::AfterRead() {
    energyTime = std::clamp(energyTime, 0, Assets::energyTimeCd);
    level = SoundLevel(level);
    changeUserNameTimes = std::clamp(changeUserNameTimes, 0, kMostRenames);
    if (avaId < 0 || avaId >= LoadSource::AvaCount) avaId = 0;
    if (std::ranges::count(StoryControl::listBeauty, assistantBeautyId) == 0) assistantBeautyId = kFirstAssistant;
    vip = std::clamp(vip, 0, Assets::vipMax);
    currentVipPoint = std::clamp(currentVipPoint, 0, kMostVipPoints);
    // One past the top level is valid: it is where the counter stands once the top level's reward
    // has been taken.
    currentVipReward = std::clamp(currentVipReward, 0, Assets::vipMax + 1);
    return true;
}

}  // namespace wk
