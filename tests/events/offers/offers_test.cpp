/*
 * Takes diamond packs, potion packs and granted offers through their whole course: the price or
 * amount on offer, the refusal, the change to the purse and the VIP points that follow. The
 * actions share one pattern, in which Offer works out the terms, Check gives the refusal and
 * Execute changes the purse and tells the player action. The fixture sets the purse and the event
 * states in the running game's singletons and gathers the told actions in a list. A test therefore
 * sets events and granted flags first, acts, and then compares purse, shown balance and list.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/data/vip_point_stats.hpp"
#include "events/offers/buy_potion_pack.hpp"
#include "events/offers/offer_messages.hpp"
#include "events/offers/take_diamond_pack.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

using enum EventState;

// A player with 1,000 diamonds, no pack granted yet and no event running.
class Offers : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        // Written after Launch, so that they replace whatever start-up put in the purse and in the
        // event states.
        Purse(CurrencyType::diamond) = 1000;
        Purse(CurrencyType::potion) = 0;
        Events(NonActive, NonActive, NonActive);
        // Added last, so that the list starts with what the test itself does.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    // The lambda holds a pointer to this fixture; left in the shared event, it would write to a
    // destroyed list at the next player action.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number& Purse(CurrencyType type) { return UserAssetManager::Instance->data.listCurrency[Index(type)]; }
    static int Diamonds() { return Purse(CurrencyType::diamond).IntValue(); }
    // Sets the states directly, whatever the calendar says. All three are written on every call,
    // so none is left over from the case before.
    static void Events(EventState xDiamond, EventState noelPotion, EventState salePotion) {
        OnlEventsManager& events = *OnlEventsManager::Instance;
        events.xDiamondEvent.eventState = xDiamond;
        events.noelPotionEvent.eventState = noelPotion;
        events.salePotionEvent.eventState = salePotion;
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

// The first grant takes precedence over the event: pack 0 holds 150 and gives 300 when both apply,
// not 450. Once granted, it gives 225 while the event runs and the plain 150 while the event is
// only announced. The label spells out the sum and is empty when nothing is added.
TEST_F(Offers, APackIsDoubledTheFirstTimeAndRaisedByHalfInTheEventButNeverBoth) {
    const struct {
        int order;
        bool granted;
        EventState xDiamond;
        int diamonds;
        std::string_view label;
    } cases[] = {
        {0, false, InEvent, 300, "150*200%=300"},
        {0, true, InEvent, 225, "150*150%=225"},
        {0, true, NotYetEvent, 150, ""},
        {1, true, InEvent, 1200, "800*150%=1200"},
        {2, true, InEvent, 2550, "1700*150%=2550"},
        {5, false, NonActive, 40000, "20000*200%=40000"},
        {4, true, NonActive, 9500, ""},
        {3, false, NotYetEvent, 7200, "3600*200%=7200"},
    };
    for (const auto& [order, granted, xDiamond, diamonds, label] : cases) {
        // Flag and event are both written for each case, because the cases share one launch and
        // pack 0 comes up with either flag.
        PlayerPrefsManager::SetDiamondPackGranted(order, granted);
        Events(xDiamond, NonActive, NonActive);
        EXPECT_EQ(Offer(TakeDiamondPack{order}).IntValue(), diamonds) << "pack " << order;
        EXPECT_EQ(BonusInsert(order), label) << "pack " << order;
    }
}

TEST_F(Offers, TakingAPackCreditsItHeldForItsIconsAndMarksTheFirstGrantOnThisDevice) {
    Events(InEvent, NonActive, NonActive);
    // The same pack twice in a running event: doubled to 300 at first, then 225, because the first
    // turn has set the granted flag.
    for (const int expected : {300, 225}) {
        const DiamondPackTaken taken = Execute(TakeDiamondPack{0});
        EXPECT_EQ(taken.diamonds.IntValue(), expected);
        EXPECT_EQ(taken.wasFirstGrant, expected == 300);
        EXPECT_EQ(Diamonds(), 1000 + expected) << "in the purse before it flies";
        // The hold keeps the shown balance at 1000 while the purse already has 1300; playing the
        // held effect lets the two meet again.
        EXPECT_EQ(MoneyEffect::Instance->ShownBalance(CurrencyType::diamond).IntValue(), 1000);
        MoneyEffect::Instance->PlayHeldMoneyEffect(taken.hold, {}, 15);
        RunSeconds(3);
        EXPECT_EQ(MoneyEffect::Instance->ShownBalance(CurrencyType::diamond).IntValue(), Diamonds());
        // Back to the start, since the second turn counts from 1000 again.
        Purse(CurrencyType::diamond) = 1000;
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].kind, PlayerActionKind::takeDiamondPack);
    EXPECT_EQ(told[1].detail, 0);
    EXPECT_EQ(told[1].amount, 225);

    // Only pack 0 has been taken up to here; the loop takes the rest, and then no first grant is
    // left.
    EXPECT_TRUE(HasUngrantedDiamondPack());
    for (int order = 1; order < DiamondPackTable::kPacks; ++order) Execute(TakeDiamondPack{order});
    EXPECT_FALSE(HasUngrantedDiamondPack());

    // One below the first pack and one past the last. Execute refuses on its own and returns zero,
    // so a caller that skips Check still leaves the purse alone.
    for (const int order : {-1, DiamondPackTable::kPacks}) {
        EXPECT_EQ(Check(TakeDiamondPack{order}).kind, Refusal::locked);
        const int before = Diamonds();
        EXPECT_EQ(Execute(TakeDiamondPack{order}).diamonds.IntValue(), 0);
        EXPECT_EQ(Diamonds(), before);
    }
}

TEST_F(Offers, PotionPacksGiveTenADiamondAndEitherPotionEventHalvesThePriceOnce) {
    const std::pair<std::string_view, std::string_view> table[] = {
        {"1K", "100"}, {"50K", "5K"},  {"1M", "100K"}, {"50M", "5M"},   {"1B", "100M"},
        {"50B", "5B"}, {"1T", "100B"}, {"50T", "5T"},  {"1AA", "100T"},
    };
    for (int order = 0; order < PotionPackTable::kPacks; ++order) {
        const Number potions = PotionPackTable::Potions(order);
        const Number price = PotionPackTable::Price(order);
        EXPECT_EQ(potions.DisplayNumber(), table[order].first) << "pack " << order;
        EXPECT_EQ(price.DisplayNumber(), table[order].second) << "pack " << order;
        // Ties the two tables together: 100 diamonds buy 1K potions, and ten times 100T reads 1AA,
        // the next suffix after T.
        EXPECT_EQ(price.Multiply(10), potions) << "pack " << order;
    }

    const struct {
        EventState noel, sale;
        int price;
    } cases[] = {{InEvent, NonActive, 50},
                 {NotYetEvent, InEvent, 50},
                 {InEvent, InEvent, 50},
                 {NotYetEvent, NotYetEvent, 100},
                 {NonActive, NonActive, 100}};
    // Two running events still give 50, not 25, and an event that is only announced leaves the
    // full 100. The full price stays 100 throughout, whatever the discount.
    for (const auto& [noel, sale, price] : cases) {
        Events(NonActive, noel, sale);
        const PotionPackOffer offer = Offer(BuyPotionPack{0});
        EXPECT_EQ(offer.price.IntValue(), price);
        EXPECT_EQ(offer.fullPrice.IntValue(), 100);
        EXPECT_EQ(offer.isDiscount, price == 50);
    }
    Events(NonActive, InEvent, NonActive);
    // Half of the 5M that pack 3 costs in full.
    EXPECT_EQ(Offer(BuyPotionPack{3}).price.DisplayNumber(), "2.5M");
}

TEST_F(Offers, BuyingAPotionPackPaysAndCreditsAtOnceAndAShortageChangesNothing) {
    Events(NonActive, InEvent, NonActive);
    // The running event halves the price of 100, so 1000 diamonds become 950 for 1000 potions.
    EXPECT_EQ(Execute(BuyPotionPack{0}).IntValue(), 1000);
    EXPECT_EQ(Diamonds(), 950);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 1000);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::buyPotionPack);
    EXPECT_EQ(told[0].detail, 0);
    EXPECT_EQ(told[0].units.IntValue(), 1000);

    // One diamond short of the halved price of pack 0, and far short of pack 8.
    Purse(CurrencyType::diamond) = 49;
    for (const BuyPotionPack action : {BuyPotionPack{0}, BuyPotionPack{8}}) {
        const Refusal refusal = Check(action);
        EXPECT_EQ(refusal.kind, Refusal::shortage);
        // The refusal carries the whole price, 50 for pack 0, not the single diamond that is
        // lacking.
        EXPECT_EQ(refusal.missing, (Currency{CurrencyType::diamond, Offer(action).price}));
        EXPECT_EQ(Execute(action).IntValue(), 0);
    }
    // An order past the last pack is refused as locked, before any talk of a shortage.
    EXPECT_EQ(Check(BuyPotionPack{PotionPackTable::kPacks}).kind, Refusal::locked);
    EXPECT_EQ(Diamonds(), 49);
    EXPECT_EQ(Purse(CurrencyType::potion).IntValue(), 1000);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(Offers, EveryGrantedItemHasItsVipPoints) {
    std::vector<std::string_view> items{vip_item::kGiftPacks.begin(), vip_item::kGiftPacks.end()};
    items.insert(items.end(), vip_item::kDiamondPacks.begin(), vip_item::kDiamondPacks.end());
    items.insert(items.end(), {vip_item::kVeryRareBox, vip_item::kNoAds});
    const std::vector<VipPointStats>& rows = PullSourceManager::commonData.vipPointStats;
    for (const std::string_view item : items) {
        // Items and rows are matched by the text of their id alone. The assert stops the test when
        // no row is found, because the next line reads through the iterator.
        const auto row = std::ranges::find(rows, item, &VipPointStats::itemId);
        ASSERT_NE(row, rows.end()) << item;
        EXPECT_GT(row->point, 0) << item;
    }
}

// However the player closes the offer, its VIP points come after it, and only once.
TEST_F(Offers, AGrantedOffersVipPointsFollowItsDialog) {
    // A table of its own makes the awaited 40 independent of the loaded data; the other row's 7
    // would show if the wrong item were credited.
    PullSourceManager::commonData.vipPointStats = {{"diamond pack 2", 40}, {"no ads", 7}};
    const UserAssetData& data = UserAssetManager::Instance->data;
    int total = data.currentVipPoint;
    for (const char* close : {"buttons/mainBtn", "NormalSmallDialog/closeBtn"}) {
        // Starts from zero for each way of closing, so a callback that ran twice would read 2.
        int closed = 0;
        OpenGetDiamondPackage(1700, vip_item::kDiamondPacks[2], [&closed] { ++closed; });
        RunSeconds(0.5);
        ASSERT_TRUE(Tap(close)) << close;
        RunSeconds(1);
        EXPECT_EQ(closed, 1) << close;
        // The offer is closed and its callback has run, but the points wait until the reward view
        // is closed too. The expected total then grows by 40 a turn, 80 over both.
        EXPECT_EQ(data.currentVipPoint, total) << "shown before it is credited";
        ASSERT_TRUE(Tap("RewardViewDialog/closeBtn"));
        RunSeconds(1);
        total += 40;
        EXPECT_EQ(data.currentVipPoint, total) << close;
        EXPECT_FALSE(Dialog::Instance->isOpenDialog);
    }
}

}  // namespace
}  // namespace wk
