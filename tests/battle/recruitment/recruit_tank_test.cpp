/*
 * Recruits heavy tanks for potions or diamonds and follows the luck, the purse and the reported
 * actions through the draws. A RecruitTank names its payment by an index into recruitedPrice, 0
 * for potions and 1 for diamonds. Execute charges the price, moves the luck and returns a card, or
 * an empty pointer when it refuses; the tank does not join the owned list at this point.
 */
#include "battle/recruitment/recruit_tank.hpp"
#include "battle/army/battle_data_manager.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class RecruitTankTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        // Enough for exactly sixty potion draws and one diamond draw, which is why both purses end
        // at 0.
        Purse(CurrencyType::potion) = 8000 * 60;
        Purse(CurrencyType::diamond) = 380;
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static float& Luck() { return BattleDataManager::Instance->data.luckyPoint; }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

// Luck climbs by a half with every R tank up to 10, and any rarer tank ends the run; it never changes the draw.
TEST_F(RecruitTankTest, DrawsNoSsrAndOnlyShowsTheLuck) {
    Luck() = 8;
    int rTanks = 0;
    for (int i = 0; i < 60; ++i) {
        const float before = Luck();
        const CardPtr card = Execute(RecruitTank{0});
        ASSERT_TRUE(card);
        const int rarity = Index(card->level);
        EXPECT_LT(rarity, 2);
        EXPECT_EQ(HeavyTankCard::FindStats(static_cast<HeavyTankCard&>(*card).Id())->rareLevel, rarity);
        // From 8 the luck reads 8.5, 9, 9.5 and 10 after four R tanks in a row and then stays;
        // steps of a half are exact in a float, so plain equality works.
        EXPECT_EQ(Luck(), rarity == 0 ? std::min(before + 0.5f, 10.0f) : 0.0f);
        rTanks += rarity == 0;
    }
    // Together the two bounds demand at least one rarer tank among the sixty, so the fall of the
    // luck to 0 is exercised as well.
    EXPECT_GT(rTanks, 40);
    EXPECT_LT(rTanks, 60);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 0);
    EXPECT_EQ(BattleDataManager::Instance->data.listHeavyTanksData.size(), 0u) << "the card grants the tank";
    EXPECT_EQ(BeautyDataManager::Instance->data.process.GetProcessValue(GetBeautyProcess::kRecruitTank), 60);
    ASSERT_EQ(told.size(), 60u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::recruitTank);

    EXPECT_TRUE(Execute(RecruitTank{1}));
    EXPECT_EQ(Purse(CurrencyType::diamond).IntValue(), 0);
}

TEST_F(RecruitTankTest, RefusesAndChangesNothing) {
    // Each purse is one unit below its price.
    Purse(CurrencyType::potion) = 7999;
    Purse(CurrencyType::diamond) = 379;
    Luck() = 3;
    for (const int payment : {0, 1}) {
        const Refusal refusal = Check(RecruitTank{payment});
        EXPECT_EQ(refusal.kind, Refusal::shortage);
        EXPECT_EQ(refusal.missing, recruitedPrice[payment]);
        EXPECT_FALSE(Execute(RecruitTank{payment}));
    }
    EXPECT_EQ(Check(RecruitTank{2}).kind, Refusal::locked);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 7999);
    EXPECT_EQ(Luck(), 3);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
