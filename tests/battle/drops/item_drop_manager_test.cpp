#include "battle/drops/item_drop_manager.hpp"

#include "battle/field/battle_fixture.hpp"
#include "engine/canvas/image.hpp"
#include "engine/core/time.hpp"

namespace wk {
namespace {

class ItemDropTest : public BattleTest {};

// At triple speed a marker rises and fades on the battle's clock, so one taken back from the pool shows at full
// strength rather than carrying on its last fade.
TEST_F(ItemDropTest, AMarkerBackFromThePoolShowsWholeAtTripleSpeed) {
    EnterBattle(0, 2);
    PlayOpening();
    ItemDropManager& drops = *ItemDropManager::Instance;
    Time::SetScale(3);
    int done = 0;
    drops.SetItemUp(CurrencyType::potion, ItemDropManager::PotionShown(5, 2), {0, 0}, [&done] { ++done; });
    EXPECT_EQ(drops.MarkersOnTheirWay(), 1);
    ASSERT_TRUE(session->RunFor(2, [&done] { return done == 1; }));
    EXPECT_EQ(drops.MarkersOnTheirWay(), 0);

    drops.SetItemUp(CurrencyType::potion, 15, {0, 0});
    RunSeconds(0.1);  // less than the wait before it fades, in game time too
    const Image* icon = drops.node().GetInChildren<Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->color.a, 1);
    EXPECT_EQ(ItemDropManager::PotionShown(5, 2), 15);
}

}  // namespace
}  // namespace wk
