#include <fmt/format.h>

#include "engine/assets/resources.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "support/built_in_tables.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using CompanionContent = GameTest;

// The room swaps the second outfit in on the spot and plays her voice, so each must be there for every row.
TEST_F(CompanionContent, EveryCompanionHasASecondOutfitAndFourVoicesAndTheRoomItsMusic) {
    Launch();
    for (int id = 0; id < std::ssize(BuiltInTables().listBeautiesStats); ++id) {
        SCOPED_TRACE(id);
        const auto outfit = RigAsset::Load(fmt::format("Rigs/Companion outfits/{}", id));
        ASSERT_NE(outfit, nullptr);
        for (const std::string_view animation : {"idle", "talk", "cheer"})
            EXPECT_TRUE(outfit->rig.FindAnimation(animation)) << animation;
        for (int line = 0; line < 4; ++line) EXPECT_TRUE(Resources::FindSound(fmt::format("g{}-{}", id, line))) << line;
    }

    // The tune is long, so it comes with the room's pack.
    Resources::OpenPack(packs::kBeautyModels);
    while (Resources::PollPack(packs::kBeautyModels) == PackState::Loading) RunFrames(1);
    const auto music = Resources::FindSound("beauty_music_2");
    ASSERT_TRUE(music);
    EXPECT_GT(music->seconds, 45);
    EXPECT_LT(music->seconds, 90);
}

}  // namespace
}  // namespace wk
