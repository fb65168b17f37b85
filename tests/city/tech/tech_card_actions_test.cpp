/*
 * Tests the player's three actions on tech cards, use, stop and sell, through Check, which answers
 * with a refusal or nothing, and Execute, which acts. Cards are put into the store of the speed
 * engine, and results are read from that engine, the diamond purse and the actions announced to
 * the listener.
 */
#include "city/tech/tech_card_actions.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum LevelCard;
constexpr CardTechType kSpeed = CardTechType::decreaseFactoryTime;

// Speed cards, which do not start by themselves, and an empty diamond purse.
class TechCardActionsTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        // Without this a granted card could start at once, and Stored would not find it in the
        // store.
        PlayerPrefsManager::SetAutoRunCard(Index(kSpeed), false);
        Diamonds() = 0;
        // The subscription has no owner to end it and its lambda holds this, so TearDown must
        // remove it before the fixture goes.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static RunTechTypeManager& Engine() { return TechDataManager::Instance->EngineOf(kSpeed); }
    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }
    // Takes the last stored card for the new one. In these tests the store is empty before each
    // grant, so there is no other it could be.
    static std::shared_ptr<TechCardStore> Stored(LevelCard level, float value, int time) {
        TechCard(level, value, time, kSpeed).AchiveCard(1, {});
        return Engine().listStoredTechCards.back();
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(TechCardActionsTest, AStartedCardBoostsUntilItIsCancelled) {
    const auto card = Stored(RARE, 20, 600);
    // A refusal converts to true, so false here means the action is allowed.
    ASSERT_FALSE(Check(UseTechCard{card}));
    Execute(UseTechCard{card});
    EXPECT_EQ(Engine().RunningTotal(), 20);
    EXPECT_TRUE(Engine().listStoredTechCards.empty());
    EXPECT_EQ(TechDataManager::Instance->data.listCurrentTech.size(), 1u);

    // A stop names the kind, the rarity slot and the very card. The local pointer still holds the
    // card after it has left the store.
    const StopTechCard stop{kSpeed, Index(RARE), card->techData};
    ASSERT_FALSE(Check(stop));
    Execute(stop);
    EXPECT_EQ(Engine().RunningTotal(), 0);
    EXPECT_TRUE(TechDataManager::Instance->data.listCurrentTech.empty());
    // Two checks and two executions gave two announcements: checking is silent.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::useTechCard);
    EXPECT_EQ(told[0].detail, Index(kSpeed));
    EXPECT_EQ(told[1].kind, PlayerActionKind::stopTechCard);
}

TEST_F(TechCardActionsTest, ASoldCardPaysADiamondForEachStepOfRarity) {
    // Value and time are the same for all three, so the price can depend on the rarity alone: 1 +
    // 2 + 3 = 6.
    for (const auto [level, diamonds] : {std::pair{COMMON, 1}, {RARE, 2}, {VERYRARE, 3}})
        EXPECT_EQ(Execute(SellTechCard{Stored(level, 5, 300)}), diamonds);
    EXPECT_EQ(Diamonds().IntValue(), 6);
    EXPECT_TRUE(Engine().listStoredTechCards.empty());
    EXPECT_EQ(told.size(), 3u);
    EXPECT_EQ(told.back().kind, PlayerActionKind::sellTechCard);
}

TEST_F(TechCardActionsTest, RefusesAndChangesNothing) {
    const auto running = Stored(RARE, 20, 600);
    Execute(UseTechCard{running});
    const auto waiting = Stored(RARE, 30, 900);
    // Drops the announcement of the first start, so that the last line can demand silence.
    told.clear();

    // A better card of the same rarity is still refused as busy, not swapped in, while the slot is
    // taken.
    EXPECT_EQ(Check(UseTechCard{waiting}).kind, Refusal::busy);
    const struct {
        Refusal refusal;
        const char* what;
    } cases[] = {
        {Check(UseTechCard{running}), "started already"},
        {Check(UseTechCard{}), "no card"},
        {Check(SellTechCard{running}), "sold while running"},
        {Check(StopTechCard{kSpeed, Index(RARE), waiting->techData}), "stopped while stored"},
        {Check(StopTechCard{kSpeed, Index(COMMON), running->techData}), "another rarity"},
        {Check(StopTechCard{kSpeed, 7, running->techData}), "no such rarity"},
    };
    for (const auto& [refusal, what] : cases) EXPECT_EQ(refusal.kind, Refusal::locked) << what;

    // Executed without asking Check first: Execute must refuse by itself and leave boost, store,
    // purse and listener as they were.
    Execute(UseTechCard{waiting});
    Execute(SellTechCard{running});
    Execute(StopTechCard{kSpeed, Index(RARE), waiting->techData});
    EXPECT_EQ(Engine().RunningTotal(), 20);
    EXPECT_EQ(Engine().listStoredTechCards.size(), 1u);
    EXPECT_EQ(Diamonds().IntValue(), 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
}  // namespace wk
