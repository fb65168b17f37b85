/*
 * Runs the tech gift actions, claiming a video package and taking the card from the box, against
 * small tables with known numbers. Check tells whether an action is allowed and why not, while
 * Execute carries it out and, when refused, changes nothing and tells nobody. The fixture records
 * each announced player action in a list, so the tests can compare what was granted with what was
 * told. Cooldowns and stored cards are read straight from the tech data.
 */
#include <set>

#include "city/assets/user_asset_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "events/techgift/claim_video_package.hpp"
#include "events/techgift/take_box_card.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/get_card_panel.hpp"

namespace wk {
namespace {

// Two video packages that cool down for 300 and 600 seconds, and very rare tech ranges of one value each: 40 plus the
// type, for 2,010 seconds, a whole number of half minutes.
class TechGiftActions : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        auto& tables = PullSourceManager::commonData;
        tables.listVideoRewardPgDatas = {{.cardPackageId = 1, .adsCd = 300}, {.cardPackageId = 2, .adsCd = 600}};
        tables.techCardStats.resize(kEnumCount<CardTechType>);
        for (int type = 0; type < kEnumCount<CardTechType>; ++type) {
            tables.techCardStats[type].coeffVeryRareValue = {40 + type, 41 + type};
            tables.techCardStats[type].timeVeryRareValue = {2010, 2011};
            PlayerPrefsManager::SetAutoRunCard(type, false);
        }
        // Clears the cooldowns, so that both packages start out ready.
        Tech().data.cdPackageVR = {0, 0};
        // Registered last, so that told holds nothing from the launch. The lambda captures this,
        // so TearDown has to remove it before the fixture is destroyed.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static TechDataManager& Tech() { return *TechDataManager::Instance; }
    // Adds the running cards to the shelved ones, so that a granted card counts whether or not it
    // has started.
    static std::size_t Stored() { return Tech().data.listCardBuffStore.size() + Tech().data.listCurrentTech.size(); }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(TechGiftActions, AClaimLocksItsOwnPackageForItsCooldownAndHandsOverItsCards) {
    struct Case {
        int order;
        int cooldown;
    };
    for (const Case c : {Case{0, 300}, Case{1, 600}}) {
        SCOPED_TRACE(c.order);
        // The first case leaves package 0 cooling down, which would spoil the check that the other
        // package stays at 0.
        Tech().data.cdPackageVR = {0, 0};
        told.clear();
        const ClaimVideoPackage action{c.order};
        // A Refusal converts to false when nothing is refused, so this asserts that the claim is
        // allowed.
        ASSERT_FALSE(Check(action));
        const CardList cards = Execute(action).cards;
        EXPECT_EQ(cards.size(), VideoPackageCards(c.order).size());
        EXPECT_EQ(Tech().data.cdPackageVR[c.order], c.cooldown);
        // With two packages, 1 - order is the other one: 1 for order 0, and 0 for order 1.
        EXPECT_EQ(Tech().data.cdPackageVR[1 - c.order], 0);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kind, PlayerActionKind::claimVideoPackage);
        EXPECT_EQ(told[0].detail, c.order);

        EXPECT_EQ(Check(action).kind, Refusal::busy);
        // The repeated claim returns no cards and is not announced, so told still has its single
        // entry.
        EXPECT_TRUE(Execute(action).cards.empty());
        EXPECT_EQ(told.size(), 1u);
    }
}

// A game closed while the message before the reveal is open keeps what the claim gave, as it keeps the cooldown.
TEST_F(TechGiftActions, TheClaimGrantsThePackageAtOnceAndTheRevealOnlyShowsIt) {
    auto& packages = PullSourceManager::commonData.listPackageReward;
    // The resize comes before the reference below is taken, since growing the vector may move its
    // elements. Order 0 has cardPackageId 1, so it pays out packages[1], which needs at least two
    // entries.
    packages.resize(std::max<std::size_t>(packages.size(), 2));
    CardPackage& package = packages[1];
    package = {};
    package.listNormalCards = {{{.coefficientValue = 10}, CardNormalType::freeSpinTurn}};
    package.listCurrencyCards = {{{.coefficientValue = 1}, CurrencyType::diamond}};
    Tech().data.freeTurnsToSpin = 0;
    const Number diamonds = UserAssetManager::Instance->Balance(CurrencyType::diamond);

    const VideoPackageClaimed claimed = Execute(ClaimVideoPackage{0});
    ASSERT_EQ(claimed.cards.size(), 2u);
    ASSERT_EQ(claimed.shows.size(), 2u);
    EXPECT_EQ(Tech().data.freeTurnsToSpin, 10);
    const Number credited = UserAssetManager::Instance->Balance(CurrencyType::diamond);
    EXPECT_GT(credited, diamonds);

    // The cards were already paid by Execute. Were the reveal to grant them again, the turns would
    // read 20 and the diamonds would rise past credited.
    GetCardPanel::Instance->ShowGranted(claimed.cards, claimed.shows);
    RunSeconds(1);
    GetCardPanel::Instance->TakeAllCards();
    RunSeconds(3);
    EXPECT_FALSE(GetCardPanel::Instance->IsShowing());
    EXPECT_EQ(Tech().data.freeTurnsToSpin, 10);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond), credited);
}

TEST_F(TechGiftActions, TheCooldownRunsDownBySecondsUntilThePackageIsReadyAgain) {
    ASSERT_TRUE(Execute(ClaimVideoPackage{0}).cards.size() == VideoPackageCards(0).size());
    RunSeconds(100);
    EXPECT_NEAR(Tech().data.cdPackageVR[0], 200, 1);
    EXPECT_EQ(Check(ClaimVideoPackage{0}).kind, Refusal::busy);
    // 100 and 201 seconds make 301, one more than the cooldown of 300, to allow for the tick. The
    // counter has to stop at exactly 0 and not go below it.
    RunSeconds(201);
    EXPECT_EQ(Tech().data.cdPackageVR[0], 0);
    EXPECT_FALSE(Check(ClaimVideoPackage{0}));
}

TEST_F(TechGiftActions, APackageThatTheTableLacksIsRefusedAndChangesNothing) {
    // The table has orders 0 and 1, so these lie just outside it on both sides. They are locked,
    // not busy, as no waiting will open them.
    for (const int order : {-1, 2}) {
        EXPECT_EQ(Check(ClaimVideoPackage{order}).kind, Refusal::locked);
        EXPECT_TRUE(Execute(ClaimVideoPackage{order}).cards.empty());
    }
    // Order 1 still has its cooldown slot but no longer a row in the table, and the row is what
    // decides.
    PullSourceManager::commonData.listVideoRewardPgDatas.resize(1);
    EXPECT_EQ(Check(ClaimVideoPackage{1}).kind, Refusal::locked);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Tech().data.cdPackageVR, (std::array<int, 2>{0, 0}));
}

TEST_F(TechGiftActions, TheBoxDrawsEveryTypeVeryRareFromItsOwnRowAndGrantsNothingUntilTaken) {
    const std::size_t before = Stored();
    std::set<CardTechType> types;
    for (int draw = 0; draw < 200; ++draw) {
        const auto card = DrawBoxCard();
        EXPECT_EQ(card->level, LevelCard::VERYRARE);
        // The value names the row it came from: type 2 must give 42, so a card built from another
        // type's row would show.
        EXPECT_EQ(card->coefficientValue, ToFloat(40 + Index(card->techType)));
        EXPECT_EQ(card->time, 2010);
        types.insert(card->techType);
    }
    // The set keeps one entry per type, so it reaches the enum's count only if the 200 draws
    // brought up every type.
    EXPECT_EQ(types.size(), std::size_t{kEnumCount<CardTechType>});
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(told.empty());
}

TEST_F(TechGiftActions, TakingTheBoxCardGrantsItOnceAndOnlyAVeryRareTechCardIsTaken) {
    const std::size_t before = Stored();
    const auto card = DrawBoxCard();
    ASSERT_FALSE(Check(TakeBoxCard{card}));
    Execute(TakeBoxCard{card});
    // Drawing alone left Stored unchanged in the test above, so the one extra card comes from
    // taking it.
    EXPECT_EQ(Stored(), before + 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, PlayerActionKind::takeTechGiftBox);
    EXPECT_EQ(told[0].detail, Index(card->techType));

    const auto rare = std::make_shared<TechCard>(LevelCard::RARE, 5, 100, CardTechType::multipleGold);
    // A card of the wrong rarity and a null card get the same answer, and executing either one
    // neither stores a card nor tells an action.
    for (const TakeBoxCard& refused : {TakeBoxCard{rare}, TakeBoxCard{nullptr}}) {
        EXPECT_EQ(Check(refused).kind, Refusal::locked);
        Execute(refused);
    }
    EXPECT_EQ(Stored(), before + 1);
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace wk
