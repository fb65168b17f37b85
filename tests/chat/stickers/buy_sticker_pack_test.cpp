/*
 * Buys sticker packs through the Offer, Check and Execute helpers, then compares the purse, the
 * list of owned packs and the player actions that were announced. Each test starts with a price of
 * 150 and pack 0 as the one owned pack, and sets its own diamonds.
 */
#include "chat/stickers/buy_sticker_pack.hpp"

#include "chat/rooms/chat_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

class BuyStickerPackTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        PullSourceManager::commonData.stickerPrice = 150;
        ChatDataManager::Instance->data.listStickerPg = {0};
        // The callback captures this fixture, while the event is reached without any instance, so
        // TearDown has to remove it again.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }
    static std::vector<int>& Packs() { return ChatDataManager::Instance->data.listStickerPg; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(BuyStickerPackTest, APackCostsExactlyThePriceAndIsOwnedOnce) {
    // The lower edge of what is enough: 150 - 150 leaves 0, and the purchase still goes through.
    Diamonds() = 150;
    EXPECT_EQ(Offer(BuyStickerPack{1}), (Currency{CurrencyType::diamond, 150}));
    ASSERT_TRUE(Execute(BuyStickerPack{1}));
    EXPECT_EQ(Diamonds().IntValue(), 0);
    EXPECT_THAT(Packs(), ElementsAre(0, 1));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::buyStickerPack);
    EXPECT_EQ(told[0].detail, 1);
}

TEST_F(BuyStickerPackTest, ARefusedPurchaseChangesNothing) {
    // Pack 0 is owned already, pack 1 is one diamond short of 150, pack 2 comes before pack 1 is
    // owned, and -1 is no pack at all.
    const struct {
        int pack;
        int diamonds;
        Refusal::Kind refusal;
    } cases[] = {
        {0, 500, Refusal::maxed}, {1, 149, Refusal::shortage}, {2, 500, Refusal::locked}, {-1, 500, Refusal::locked}};
    for (const auto& [pack, diamonds, refusal] : cases) {
        Diamonds() = diamonds;
        EXPECT_EQ(Check(BuyStickerPack{pack}).kind, refusal) << pack;
        EXPECT_FALSE(Execute(BuyStickerPack{pack}));
        EXPECT_EQ(Diamonds().IntValue(), diamonds);
        EXPECT_THAT(Packs(), ElementsAre(0));
    }
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
