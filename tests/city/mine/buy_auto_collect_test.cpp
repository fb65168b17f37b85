/*
 * Checks the purchase of an auto collect period through its three steps: Offer gives the price,
 * Check the refusal, and Execute pays and starts the period. A listener records the announced
 * player actions, so a refused purchase can be shown to announce nothing.
 */
#include "city/mine/buy_auto_collect.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class BuyAutoCollectTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        // The callback captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(BuyAutoCollectTest, FiveDiamondsBuyAPeriodLengthenedByItsBuffAndNoSecondWhileItRuns) {
    Diamonds() = 9;
    // Other sources of this buff are cleared first, so that 50 percent on the basic 180 s gives
    // exactly 270.
    BuffManager::IncreaseFactoryAutoCollect.ResetBuff();
    BuffManager::IncreaseFactoryAutoCollect.SetBuffValue("test", 50);
    EXPECT_EQ(Offer(BuyAutoCollect{}), (Currency{CurrencyType::diamond, 5}));
    Execute(BuyAutoCollect{});
    EXPECT_EQ(Diamonds().IntValue(), 4);
    EXPECT_TRUE(GoldFactoryDataManager::isAutoCollect);
    EXPECT_EQ(GoldFactoryDataManager::Instance->data.autoCollectTime, 270);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::buyAutoCollect);

    // The purse is refilled so that the running period is the only ground for refusal.
    Diamonds() = 100;
    EXPECT_EQ(Check(BuyAutoCollect{}).kind, Refusal::busy);
    Execute(BuyAutoCollect{});
    EXPECT_EQ(Diamonds().IntValue(), 100);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(BuyAutoCollectTest, ShortOfDiamondsChangesNothing) {
    Diamonds() = 4;
    const Refusal refusal = Check(BuyAutoCollect{});
    EXPECT_EQ(refusal.kind, Refusal::shortage);
    // The refusal names the full price of 5, not the single diamond that is lacking.
    EXPECT_EQ(refusal.missing, (Currency{CurrencyType::diamond, 5}));
    Execute(BuyAutoCollect{});
    EXPECT_EQ(Diamonds().IntValue(), 4);
    EXPECT_FALSE(GoldFactoryDataManager::isAutoCollect);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
