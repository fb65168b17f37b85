/*
 * Plays the tech card store for one card type as a player would, by tapping labels in the running
 * game, and checks the shelf, the diamond balance and the numbers on the tower. The fixture boots
 * with the tech building done, auto-run off and the store open, so a test only hands out cards and
 * presses buttons. Several tests let a card start or run out while its dialog is open, because the
 * button then acts on a card whose state has changed.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/tech/panel_store_tech.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "events/store/item_store_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

using enum LevelCard;

class ItemStore : public GameTest {
protected:
    void SetUp() override {
        // No free turns, whose number the tower would count beside the unseen cards.
        Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region", "Build_Tech_Building"]},
                 "techsData": {"freeTurnsToSpin": 0}})");
        // With the switch on, a given card could start at once instead of staying on the shelf.
        PlayerPrefsManager::SetAutoRunCard(Index(kType), false);
        RunSeconds(1);
        ItemStoreManager::OpenOn(kType);
    }

    static constexpr CardTechType kType = CardTechType::multipleGold;

    static RunTechTypeManager& Engine() { return TechDataManager::Instance->EngineOf(kType); }
    // Index 0 is the panel of kType, so the two have to change together.
    static std::vector<CardStoreObj>& Shelf() { return ItemStoreManager::Instance->panelStore[0]->listStoredCard; }
    static int Diamonds() { return UserAssetManager::Instance->Balance(CurrencyType::diamond).IntValue(); }
    static int Unseen() {
        return ConstructionManager::GetBuilding(BuildingType::TechCenter)->towerNote->CurrentValue();
    }
    static void Give(LevelCard level, float value, int time) {
        TechDataManager::Instance->AddCardBuff({level, value, time, kType});
    }
    // ASSERT_TRUE needs a void function and returns from Press alone, so a failed tap is reported
    // while the test runs on.
    void Press(std::string_view target) {
        ASSERT_TRUE(Tap(target));
        RunSeconds(0.5);
    }
};

TEST_F(ItemStore, CardsAreShelvedBestFirstAndCountedUntilSeen) {
    Give(RARE, 20, 600);
    Give(VERYRARE, 5, 300);
    Give(RARE, 20, 900);
    Give(COMMON, 50, 1200);
    std::vector<std::pair<int, int>> placeAndTime;
    for (const CardStoreObj& card : Shelf())
        placeAndTime.emplace_back(card.cardObj->node().SiblingIndex(), card.cardData->techData->time);
    // Rarity decides first, so the common card comes last despite its value of 50. The rare cards
    // tie on 20, and the longer one, 900 seconds, goes ahead of 600.
    EXPECT_EQ(placeAndTime, (std::vector<std::pair<int, int>>{{0, 300}, {1, 900}, {2, 600}, {3, 1200}}));
    EXPECT_EQ(Unseen(), 4);

    Press(R"("15:00")");
    Press(R"("Use")");
    EXPECT_EQ(Unseen(), 3);
    // Opening the 600 second card marks it as seen, but it stays on the shelf because the 900
    // second one holds the rare slot.
    Press(R"("10:00")");
    Press(R"("Use")");
    EXPECT_TRUE(Dialog::Instance->isOpenDialog) << "the rare slot is taken";
    EXPECT_EQ(Shelf().size(), 3u);

    // Only the 300 and 1200 second cards are still unopened; removing the last on the shelf, the
    // 1200 second one, leaves 1.
    Engine().RemoveStoredCard(Shelf().back().cardData);
    EXPECT_EQ(Unseen(), 1);
}

TEST_F(ItemStore, ACardThatStartedBehindItsDialogIsNotPaidFor) {
    Give(VERYRARE, 5, 300);
    Press(R"("x5")");
    Engine().UseCard(Shelf().front().cardData);
    Press(R"("Sell")");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(Engine().isActive[Index(VERYRARE)]);
    EXPECT_FALSE(Dialog::Instance->isOpenDialog);
}

TEST_F(ItemStore, ACardThatStartsByItselfIsNotPaidFor) {
    PlayerPrefsManager::SetAutoRunCard(Index(kType), true);
    Give(RARE, 3, 2);
    Give(RARE, 4, 600);
    Press(R"("x4")");
    // The x3 card runs out after its 2 seconds and auto-run starts x4 while the sale dialog for x4
    // is open.
    RunSeconds(2);
    Press(R"("Sell")");
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_TRUE(Sees(R"("Card: Gold x4")"));
}

TEST_F(ItemStore, RemovingStopsOnlyTheCardThatWasTapped) {
    PlayerPrefsManager::SetAutoRunCard(Index(kType), true);
    Give(RARE, 3, 2);
    Give(RARE, 4, 600);
    Press("multipleGold/running/slot1/currentCard");
    // The dialog was opened on x3, which ends here, so Remove must not hit x4, its successor in
    // the same slot.
    RunSeconds(2);
    Press(R"("Remove")");
    ASSERT_TRUE(Sees(R"("Card: Gold x4")"));

    Press("multipleGold/running/slot1/currentCard");
    Press(R"("Remove")");
    EXPECT_EQ(Engine().RunningCardNumber(), 0);
    // A removed card is discarded, not put back on the shelf.
    EXPECT_TRUE(Shelf().empty());
}

TEST_F(ItemStore, TheSwitchStartsCommonAndRareCardsEitherWay) {
    Give(VERYRARE, 5, 300);
    for (const LevelCard level : {COMMON, RARE}) {
        const bool wasOn = PlayerPrefsManager::IsAutoRunCard(Index(kType));
        // The switch is off while the card is given, so that it is shelved, and then restored, so
        // that the tap is what starts it.
        PlayerPrefsManager::SetAutoRunCard(Index(kType), false);
        Give(level, 2, 600);
        PlayerPrefsManager::SetAutoRunCard(Index(kType), wasOn);
        ASSERT_FALSE(Engine().isActive[Index(level)]);
        Press("multipleGold/autoToggle");
        EXPECT_TRUE(Engine().isActive[Index(level)]);
    }
    // The very rare card is left: the switch does not start that rarity.
    EXPECT_EQ(Shelf().size(), 1u);
}

TEST_F(ItemStore, FreeTurnsCountOnTheTreasureTabAndTheTower) {
    const NumberNotification& notes = ConstructionManager::GetBuilding(BuildingType::TechCenter)->notifControl;
    TechDataManager::Instance->AddSpinTurnFromCard(12);
    // The same 12 is read at the leaf, at its tab and at the tower, since counts add up towards
    // the tower.
    EXPECT_EQ(notes.Find("0free spin")->CurrentValue(), 12);
    EXPECT_EQ(notes.Find("tab0")->CurrentValue(), 12);
    EXPECT_EQ(Unseen(), 12);
    TechDataManager::Instance->DecreaseSpinTurn(12);
    EXPECT_EQ(notes.Find("tab0")->CurrentValue(), 0);
    EXPECT_EQ(Unseen(), 0);
}

class LockedItemStore : public GameTest {};

TEST_F(LockedItemStore, StaysShutUntilTheStoryHasBuiltTheTechCentre) {
    // Build_Tech_Building is left out of the finished steps here, unlike in the ItemStore fixture.
    Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region"]}})");
    RunSeconds(1);
    ItemStoreManager::OpenOn(CardTechType::decreaseFactoryTime);
    RunSeconds(0.5);
    EXPECT_FALSE(ItemStoreManager::Instance->IsOpen);
    EXPECT_FALSE(Sees(R"("Tech Cards")"));
}

}  // namespace
}  // namespace wk
