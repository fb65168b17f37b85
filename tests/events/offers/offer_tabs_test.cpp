/*
 * Checks the diamond and potion tabs of the gift store while their events are switched on and off
 * by hand. Each event change goes through Turn, which leads the tabs to choose their banners,
 * labels and prices anew. The fixture shows the diamond tab first and ends on the potion tab, so
 * the diamond banners do not take turns until a test brings their tab back. Other tests measure
 * the cards on two screen sizes and follow the online boxes from their notes to the tabs and the
 * building.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "engine/canvas/text.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/offers/potion_gift_control.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using enum EventState;
using Store = GiftStoreControl;

// Taken from the control itself, so the waits follow if the time of a banner changes.
constexpr auto kTurn = static_cast<double>(DiamondGiftControl::displayBannerTime);

// The city with the gift store open. The host's calendar has every event still to come, so the tabs watch them all.
class OfferTabs : public GameTest {
protected:
    void SetUp() override {
        Boot(R"({"tutorialData": {"listDoneTut": ["Language_Region", "Build_Gift_Store"]}})");
        // Pack 0 counts as granted before the store opens, so the packs start out different: the
        // first has no bonus label without an event, the others still have theirs.
        PlayerPrefsManager::SetDiamondPackGranted(0, true);
        RunSeconds(1);
        Store::OpenOn(Store::kDiamondTab);
        RunSeconds(1);
        Store::Instance->DisplayContentReward(Store::kPotionTab);
        RunSeconds(1);
    }

    static OnlEventsManager& Events() { return *OnlEventsManager::Instance; }
    // Stands in for the clock. The state is written before the call, because what reacts to the
    // call reads the state.
    static void Turn(OnlEventsManager::OnlEvent& event, EventState state) {
        event.eventState = state;
        event.OnTimeEventDone();
    }
    static DiamondGiftControl& Diamonds() { return *DiamondGiftControl::Instance; }
    static PotionGiftControl& Potions() { return *PotionGiftControl::Instance; }
    static bool Labelled(int pack) { return Diamonds().packageEventBanner[pack]->IsActive(); }
    // The diamond cards on screen, and the room of their grid.
    static std::pair<std::vector<Rect>, Rect> DiamondCards() {
        // The rectangles are copies taken at the time of the call, so call it after the layout has
        // settled and again after any change.
        const Node& content = *Diamonds().packDiamondContent;
        std::vector<Rect> cards;
        for (const Node* card : content.Children()) cards.push_back(card->WorldRect());
        return {cards, content.Parent()->WorldRect()};
    }
    static std::vector<bool> WordsShown(const std::array<AdBanner, 2>& banners) {
        return {banners[0].bannerDescripText->node().IsActive(), banners[1].bannerDescripText->node().IsActive()};
    }
};

TEST_F(OfferTabs, TheDiamondStripAndBonusLabelsFollowTheFirstGrantsAndTheEvent) {
    DiamondGiftControl& tab = Diamonds();
    // Entry 0 stands for the first grants still open, entry 1 for the running event. Pack 0 is
    // used up but others are not, so entry 0 remains.
    EXPECT_EQ(tab.listEvents, (std::vector<int>{0}));
    EXPECT_FALSE(Labelled(0)) << "granted, and no event";
    EXPECT_TRUE(Labelled(1));

    // The event starts while another tab is shown: the banners take turns once this one is back.
    Turn(Events().xDiamondEvent, InEvent);
    EXPECT_EQ(tab.listEvents, (std::vector<int>{0, 1}));
    EXPECT_TRUE(Labelled(0));
    Store::Instance->DisplayContentReward(Store::kDiamondTab);
    EXPECT_EQ(WordsShown(tab.adEventBanners), (std::vector<bool>{true, false}));
    // The 0.7 puts the check a little after the turn instead of right on it, and the next wait of
    // one kTurn keeps that distance from the second turn.
    RunSeconds(kTurn + 0.7);
    EXPECT_EQ(tab.currentBanner, 1);
    EXPECT_EQ(WordsShown(tab.adEventBanners), (std::vector<bool>{false, true}));
    RunSeconds(kTurn);
    EXPECT_EQ(tab.currentBanner, 0);

    // Ending the event has to take its banner out of the rotation and leave the labels to the
    // first grants again: off for pack 0, on for pack 1.
    Turn(Events().xDiamondEvent, NonActive);
    EXPECT_EQ(tab.listEvents, (std::vector<int>{0}));
    EXPECT_FALSE(Labelled(0));
    EXPECT_TRUE(Labelled(1));
    RunSeconds(kTurn * 2);
    EXPECT_EQ(tab.currentBanner, 0) << "one banner does not rotate";
    EXPECT_FALSE(tab.defaultBanner->IsActive());

    for (int pack = 1; pack < DiamondPackTable::kPacks; ++pack) PlayerPrefsManager::SetDiamondPackGranted(pack, true);
    // The grants were written straight to the preferences, so the tab is told to read them again.
    // With no grant left and no event, the strip falls back to its default banner.
    tab.InitEventBanner();
    EXPECT_TRUE(tab.listEvents.empty());
    EXPECT_TRUE(tab.defaultBanner->IsActive());
    EXPECT_EQ(WordsShown(tab.adEventBanners), (std::vector<bool>{false, false}));
}

// The cards keep three to a row where two would hardly be larger, and fill a tall screen two to a row, inside it and
// apart, each still taking its pack.
class TallOfferTabs : public OfferTabs {
protected:
    void SetUp() override {
        // The size has to be set before the base class boots the game with these options.
        options.size = {1080, 2400};
        OfferTabs::SetUp();
    }
};

TEST_F(OfferTabs, TheDiamondCardsSitThreeToARowOnAStandardScreen) {
    const auto [cards, room] = DiamondCards();
    EXPECT_FLOAT_EQ(Diamonds().packDiamondContent->Child(0).scale.x, 1);
    // Equal lower edges mean the same row, and y grows upwards, so card 3 with its top below the
    // foot of card 0 starts the second row.
    EXPECT_FLOAT_EQ(cards[2].min.y, cards[0].min.y);
    EXPECT_LT(cards[3].max.y, cards[0].min.y);
}

TEST_F(TallOfferTabs, TheDiamondCardsGrowTwoToARowToFillATallScreen) {
    // The fixture ends on the potion tab; the diamond cards are measured after theirs is shown and
    // has had time to settle.
    Store::Instance->DisplayContentReward(Store::kDiamondTab);
    RunSeconds(0.5);
    const auto [cards, room] = DiamondCards();
    EXPECT_GT(Diamonds().packDiamondContent->Child(0).scale.x, 1.1f);
    EXPECT_FLOAT_EQ(cards[1].min.y, cards[0].min.y);
    EXPECT_LT(cards[2].max.y, cards[0].min.y);
    for (std::size_t pack = 0; pack < cards.size(); ++pack) {
        // The intersection equals the card only when the card lies wholly inside the room.
        EXPECT_EQ(room.Intersection(cards[pack]), cards[pack]) << "pack " << pack;
        // Starting at pack + 1 compares each pair once and no card with itself.
        for (std::size_t other = pack + 1; other < cards.size(); ++other)
            EXPECT_FALSE(cards[pack].Overlaps(cards[other])) << pack << " and " << other;
    }
    // Two to a row, cards 4 and 5 form the third row. Its gap to the foot must stay under a
    // twentieth of the room's height, so the cards do fill the screen.
    EXPECT_LT(cards[4].min.y - room.min.y, room.Size().y * 0.05f) << "the last row reaches the foot";

    const int diamonds = UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)].IntValue();
    // A tap through the screen rather than a direct call shows that the enlarged card still
    // reaches its own button.
    ASSERT_TRUE(Tap("pack5/packBtn"));
    EXPECT_EQ(UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)].IntValue(), diamonds + 40000);
}

TEST_F(OfferTabs, ThePotionStripNamesOneEventAndThePricesAreHalvedOnce) {
    PotionGiftControl& tab = Potions();
    // Returns the price asked and the full price beside it, the latter empty while its label is
    // hidden, so a leftover text in a hidden label does not count.
    const auto prices = [&tab](int pack) {
        const Text& real = *tab.realDiamondText[pack];
        return std::pair{tab.requiredDiamondText[pack]->GetText(), real.node().IsActive() ? real.GetText() : ""};
    };
    EXPECT_TRUE(tab.defaultBanner->IsActive());
    EXPECT_EQ(prices(0), (std::pair<std::string, std::string>{"100", ""}));

    Turn(Events().salePotionEvent, InEvent);
    Turn(Events().noelPotionEvent, InEvent);
    EXPECT_TRUE(tab.eventBanners[PotionGiftControl::kNoelBanner].obj->IsActive());
    EXPECT_FALSE(tab.eventBanners[PotionGiftControl::kSaleBanner].obj->IsActive());
    EXPECT_FALSE(tab.defaultBanner->IsActive());
    // With both events running the price is halved once, 100 to 50 and not 25, and the strip names
    // the Noel event.
    EXPECT_EQ(prices(0), (std::pair<std::string, std::string>{"50", "(100)"}));
    // A price with a unit keeps it when halved: 100T becomes 50T.
    EXPECT_EQ(prices(8), (std::pair<std::string, std::string>{"50T", "(100T)"}));

    // The sale is still on, so its banner takes over and the price stays at 50 instead of going
    // back to 100.
    Turn(Events().noelPotionEvent, NonActive);
    EXPECT_TRUE(tab.eventBanners[PotionGiftControl::kSaleBanner].obj->IsActive());
    EXPECT_EQ(prices(0), (std::pair<std::string, std::string>{"50", "(100)"}));
    Turn(Events().salePotionEvent, NonActive);
    EXPECT_TRUE(tab.defaultBanner->IsActive());
    EXPECT_EQ(prices(3), (std::pair<std::string, std::string>{"5M", ""}));
}

TEST_F(OfferTabs, TheOnlineBoxesLightTheirTabsAndTheBuilding) {
    BuildingManager& building = *Store::Instance->building;
    // Reads the notes afresh at each call: first the two boxes, diamond before potion, then their
    // two tabs in the same order.
    const auto values = [&building] {
        return std::vector{building.notifControl.Find(DiamondGiftControl::kNote)->CurrentValue(),
                           building.notifControl.Find(PotionGiftControl::kNote)->CurrentValue(),
                           Store::Instance->tabNotes[Store::kDiamondTab]->CurrentValue(),
                           Store::Instance->tabNotes[Store::kPotionTab]->CurrentValue()};
    };
    Diamonds().OnOnlRewardChangeState(false);
    Potions().OnOnlRewardChangeState(false);
    // Other things in the store may count on the building as well, so its number is taken with
    // both boxes off and later compared as a difference.
    const int tower = building.towerNote->CurrentValue();
    EXPECT_EQ(values(), (std::vector{0, 0, 0, 0}));

    Diamonds().OnOnlRewardChangeState(true);
    Potions().OnOnlRewardChangeState(true);
    EXPECT_EQ(values(), (std::vector{1, 1, 1, 1}));
    // Two more, not four: a box lights both its own note and its tab, but adds one to the
    // building.
    EXPECT_EQ(building.towerNote->CurrentValue(), tower + 2);
    Potions().OnOnlRewardChangeState(false);
    EXPECT_EQ(values(), (std::vector{1, 0, 1, 0}));
    EXPECT_EQ(building.towerNote->CurrentValue(), tower + 1);
}

}  // namespace
}  // namespace wk
