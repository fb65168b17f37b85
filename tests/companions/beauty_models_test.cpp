/*
 * Checks that the assets keep up with the companion table: the loop runs over its rows, so a new
 * companion without portraits or a model fails under its id.
 */
#include "engine/core/stage.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/assets/load_source.hpp"
#include "support/built_in_tables.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using BeautyModelsTest = GameTest;

TEST_F(BeautyModelsTest, EveryCompanionOfTheTableHasPortraitsAndAnAnimatedModel) {
    Launch();
    for (int id = 0; id < std::ssize(BuiltInTables().listBeautiesStats); ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(LoadSource::BeautyAva(id));
        EXPECT_TRUE(LoadSource::BeautySmallAva(id));
        const Template* model = LoadSource::GetBeautyNormalModel(id);
        // ASSERT and not EXPECT, because the model is dereferenced next.
        ASSERT_NE(model, nullptr);
        const RigPlayer& rig = model->Instantiate<RigPlayer>(Stage::Scene());
        EXPECT_EQ(rig.Current(), "idle");
        EXPECT_TRUE(rig.Has("talk") && rig.Has("cheer"));
    }
    for (int avatar = 0; avatar < LoadSource::AvaCount; ++avatar) EXPECT_TRUE(LoadSource::ListAva(avatar));
}

}  // namespace
}  // namespace wk
