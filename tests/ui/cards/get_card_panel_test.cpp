/*
 * Drives the card reveal with spy cards that write to two lists: one when a card is granted, the
 * other when its effect plays. The panel's OnGetDone notes itself in the second list as well, so a
 * single expectation covers the order of cards and callback. The last case uses real diamonds and
 * compares the purse with the counter on screen.
 */
#include "ui/cards/get_card_panel.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/data/normal_card.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Notes when it is granted, and when what it shows of that plays.
struct SpyCard : NormalCard {
    void AchiveCard(int, Vec2) const override {
        onGrant();
        onTaken();
    }
    CardShow Grant(int) const override {
        onGrant();
        // The action is copied into the result, so the effect can play without reaching back into
        // the card.
        return [onTaken = onTaken](Vec2) { onTaken(); };
    }

    Action onGrant;
    Action onTaken;
};

class RevealTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
    }

    Action Note(std::string what) {
        return [this, what] { taken.push_back(what); };
    }
    CardPtr Card(std::string name, Action afterGrant = {}) {
        const auto card = std::make_shared<SpyCard>();
        // The name is logged before the extra action runs, so a reveal started by that action logs
        // its grants later. The lambda takes a copy of the name, which has to happen before the
        // name is moved away below.
        card->onGrant = [this, name, afterGrant] {
            granted.push_back(name);
            Call(afterGrant);
        };
        card->onTaken = Note(std::move(name));
        return card;
    }
    void TapCard() { Play("wait 0.7\ntap 621 1270"); }
    // Stops after eight taps, so a panel that never closes fails the expectation instead of
    // hanging the test.
    const std::vector<std::string>& TapThrough() {
        for (int i = 0; i < 8 && Panel().IsShowing(); ++i) TapCard();
        return taken;
    }
    static GetCardPanel& Panel() { return *GetCardPanel::Instance; }
    static bool IsBlocked() { return BlockCanvas::Instance->blockGetCard->IsActive(); }

    std::vector<std::string> granted;
    std::vector<std::string> taken;
};

// With the time scale at 0 the reveal still has to advance. The null card is skipped, the callback
// set before ShowCard is discarded, and the two taps without a wait take nothing. "done" comes
// before "c" and does not come again after it, so a callback serves one reveal.
TEST_F(RevealTest, CardsAreGrantedOnceAsTheyComeAndEachTapTakesOneAway) {
    Time::SetScale(0);
    GetCardPanel::OnGetDone = Note("replaced");
    Panel().ShowCard({Card("a"), nullptr, Card("b")});
    GetCardPanel::OnGetDone = Note("done");
    EXPECT_THAT(granted, ElementsAre("b")) << "the first may yet become a preview";
    Play("tap 621 1270\ntap 621 1270");
    EXPECT_THAT(granted, UnorderedElementsAre("a", "b"));
    EXPECT_THAT(taken, IsEmpty());
    TapCard();
    EXPECT_THAT(taken, ElementsAre("a"));
    TapCard();
    Panel().ShowCard(Card("c"));
    EXPECT_THAT(TapThrough(), ElementsAre("a", "b", "done", "c"));
    EXPECT_THAT(granted, UnorderedElementsAre("a", "b", "c"));
    EXPECT_FALSE(IsBlocked());
}

// "c" and "d" interrupt last and are shown first, then the first reveal resumes with "a", the card
// that was on screen. The preview and the choice neither return nor get granted.
TEST_F(RevealTest, AnInterruptedCardComesBackUnlessItWasAPreviewOrAChoice) {
    Panel().ShowCard({Card("a"), Card("b")});
    Panel().ShowCard(Card("preview"));
    GetCardPanel::clickToGetCard = false;
    Panel().ShowCard(Card("choice"));
    Panel().SetupTakeOrPutBack();
    Panel().ShowCard({Card("c"), Card("d")});
    EXPECT_THAT(TapThrough(), ElementsAre("c", "d", "a", "b"));
    EXPECT_THAT(granted, UnorderedElementsAre("a", "b", "c", "d"));
}

// The grant of "a" opens "bonus" over it, and "a" comes back afterwards. The callback then starts
// a second reveal and replaces itself while it is running, and that replacement must survive until
// "d" is taken.
TEST_F(RevealTest, AGrantOrTheCallbackMayStartAnotherReveal) {
    Panel().ShowCard({Card("a", [this] { Panel().ShowCard(Card("bonus")); }), Card("b")});
    GetCardPanel::OnGetDone = [this] {
        Panel().ShowCard({Card("c"), Card("d")});
        GetCardPanel::OnGetDone = Note("done");
    };
    EXPECT_THAT(TapThrough(), ElementsAre("bonus", "a", "b", "c", "d", "done"));
    EXPECT_THAT(granted, UnorderedElementsAre("a", "bonus", "b", "c", "d"));
}

TEST_F(RevealTest, DismissalDuringTheFlipFreesInput) {
    Panel().ShowCard(Card("a"));
    RunFrames(3);
    ASSERT_TRUE(IsBlocked());
    // Ends the reveal three frames into the flip, while input is still blocked. The block must go
    // at once, and the second that follows must not grant the card again.
    Panel().GetAndShowNext(false);
    EXPECT_FALSE(IsBlocked());
    RunSeconds(1);
    EXPECT_THAT(granted, ElementsAre("a"));
}

TEST_F(RevealTest, AnEmptyRevealStillFinishesButNeverEndsAnotherEarly) {
    Panel().ShowCard(CardList{});
    // Set after the call and still heard, so even a reveal without cards finishes later and not
    // inside ShowCard.
    GetCardPanel::OnGetDone = Note("empty");
    RunFrames(2);
    Panel().ShowCard(Card("a"));
    Panel().ShowCard(CardList{});
    GetCardPanel::OnGetDone = Note("done");
    EXPECT_THAT(TapThrough(), ElementsAre("empty", "a", "done"));
}

TEST_F(RevealTest, APreviewGrantsNothingAndAChoiceOnlyWhenTaken) {
    Panel().ShowCard(Card("preview"));
    GetCardPanel::clickToGetCard = false;
    GetCardPanel::OnGetDone = Note("done");
    TapCard();
    Panel().ShowCard(Card("choice"));
    Panel().SetupRollCard({"item card", "choose"});
    // Taking a choice is left to this listener: the tap on the card before it changes nothing, and
    // only GetAndShowNext(true) grants.
    Panel().okRollBtn->onClick.AddUnowned([] { Panel().GetAndShowNext(true); });
    TapCard();
    EXPECT_THAT(taken, ElementsAre("done"));
    EXPECT_THAT(granted, IsEmpty());
    Tap("okRollBtn");
    EXPECT_THAT(taken, ElementsAre("done", "choice"));
    EXPECT_THAT(granted, ElementsAre("choice"));
}

TEST_F(RevealTest, LeavingTheSceneDropsOnlyAChoiceAndAResetDropsWhatIsLeftToShow) {
    Panel().ShowCard({Card("a"), Card("b"), Card("c")});
    Panel().ShowCard(Card("choice"));
    Panel().SetupCollectBeauty();
    LoadSceneManager::OnLoadSceneDone.Add(&Panel(), Note("left"));
    LoadSceneManager::LoadScene(SceneName::LoadScene, false);
    RunSeconds(1);
    // Drops the choice and brings "a" back for the next tap. The reset then removes "b" and "c"
    // from the show together with the "done" callback, though both cards stay granted.
    LoadSceneManager::BeforeExitScene();
    TapCard();
    GetCardPanel::OnGetDone = Note("done");
    GameController::OnResetLocalGame();
    EXPECT_THAT(TapThrough(), ElementsAre("left", "a"));
    EXPECT_THAT(granted, UnorderedElementsAre("a", "b", "c"));
    EXPECT_FALSE(IsBlocked());
}

// With the top bar, for the coins to fly to.
class MoneyCardTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        RunFrames(2);
    }
    static int Diamonds() { return UserAssetManager::Instance->Balance(CurrencyType::diamond).IntValue(); }
    static int Shown() { return MoneyEffect::Instance->ShownBalance(CurrencyType::diamond).IntValue(); }
};

// The purse gains 120 + 30 = 150 within a frame, while the counter follows card by card: nothing
// at first, 120 after the first coins land, 150 after the second.
TEST_F(MoneyCardTest, IsInThePurseAtOnceAndOnTheCounterWhenItsCoinsLand) {
    const int before = Diamonds();
    GetCardPanel::Instance->ShowCard({std::make_shared<CurrencyCard>(LevelCard::RARE, 120, CurrencyType::diamond),
                                      std::make_shared<CurrencyCard>(LevelCard::RARE, 30, CurrencyType::diamond)});
    RunFrames(1);
    EXPECT_EQ(Diamonds(), before + 150);
    EXPECT_EQ(Shown(), before);
    Play("wait 0.7\ntap 621 1270\nwait 3");
    EXPECT_EQ(Shown(), before + 120);
    Play("wait 0.7\ntap 621 1270\nwait 3");
    EXPECT_EQ(Shown(), before + 150);
    EXPECT_EQ(Diamonds(), before + 150);
}

}  // namespace
}  // namespace wk
