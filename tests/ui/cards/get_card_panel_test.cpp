#include "ui/cards/get_card_panel.hpp"

#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"
#include "ui/data/normal_card.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SpyCard : NormalCard {
    void AchiveCard(int, Vec2) const override { onGrant(); }

    Action onGrant;
};

class RevealTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
    }

    Action Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    CardPtr Card(std::string name, Action afterGrant = {}) {
        const auto card = std::make_shared<SpyCard>();
        card->onGrant = [note = Note(std::move(name)), afterGrant] {
            note();
            Call(afterGrant);
        };
        return card;
    }
    void TapCard() { Play("wait 0.7\ntap 621 1270"); }
    const std::vector<std::string>& TapThrough() {
        for (int i = 0; i < 8 && Panel().IsShowing(); ++i) TapCard();
        return log;
    }
    static GetCardPanel& Panel() { return *GetCardPanel::Instance; }
    static bool IsBlocked() { return BlockCanvas::Instance->blockGetCard->IsActive(); }

    std::vector<std::string> log;
};

TEST_F(RevealTest, EachTapAfterTheFlipGrantsOneCardAndTheLastCallbackRunsOnce) {
    Time::SetScale(0);
    GetCardPanel::OnGetDone = Note("replaced");
    Panel().ShowCard({Card("a"), nullptr, Card("b")});
    GetCardPanel::OnGetDone = Note("done");
    Play("tap 621 1270\ntap 621 1270");
    EXPECT_THAT(log, IsEmpty());
    TapCard();
    EXPECT_THAT(log, ElementsAre("a"));
    TapCard();
    Panel().ShowCard(Card("c"));
    EXPECT_THAT(TapThrough(), ElementsAre("a", "b", "done", "c"));
    EXPECT_FALSE(IsBlocked());
}

TEST_F(RevealTest, AnInterruptedCardComesBackUnlessItWasAPreviewOrAChoice) {
    Panel().ShowCard({Card("a"), Card("b")});
    Panel().ShowCard(Card("preview"));
    GetCardPanel::clickToGetCard = false;
    Panel().ShowCard(Card("choice"));
    Panel().SetupTakeOrPutBack();
    Panel().ShowCard({Card("c"), Card("d")});
    EXPECT_THAT(TapThrough(), ElementsAre("c", "d", "a", "b"));
}

TEST_F(RevealTest, AGrantOrTheCallbackMayStartAnotherReveal) {
    Panel().ShowCard({Card("a", [this] { Panel().ShowCard(Card("bonus")); }), Card("b")});
    GetCardPanel::OnGetDone = [this] {
        Panel().ShowCard({Card("c"), Card("d")});
        GetCardPanel::OnGetDone = Note("done");
    };
    EXPECT_THAT(TapThrough(), ElementsAre("a", "bonus", "b", "c", "d", "done"));
}

TEST_F(RevealTest, DismissalDuringTheFlipFreesInput) {
    Panel().ShowCard(Card("a"));
    RunFrames(3);
    ASSERT_TRUE(IsBlocked());
    Panel().GetAndShowNext(false);
    EXPECT_FALSE(IsBlocked());
    RunSeconds(1);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(RevealTest, AnEmptyRevealStillFinishesButNeverEndsAnotherEarly) {
    Panel().ShowCard(CardList{});
    GetCardPanel::OnGetDone = Note("empty");
    RunFrames(2);
    Panel().ShowCard(Card("a"));
    Panel().ShowCard(CardList{});
    GetCardPanel::OnGetDone = Note("done");
    EXPECT_THAT(TapThrough(), ElementsAre("empty", "a", "done"));
}

TEST_F(RevealTest, APreviewGrantsNothingAndAChoiceIgnoresTheBackground) {
    Panel().ShowCard(Card("preview"));
    GetCardPanel::clickToGetCard = false;
    GetCardPanel::OnGetDone = Note("done");
    TapCard();
    Panel().ShowCard(Card("choice"));
    Panel().SetupRollCard({"item card", "choose"});
    Panel().okRollBtn->onClick.AddUnowned([] { Panel().GetAndShowNext(true); });
    TapCard();
    EXPECT_THAT(log, ElementsAre("done"));
    Tap("okRollBtn");
    EXPECT_THAT(log, ElementsAre("done", "choice"));
}

TEST_F(RevealTest, GoingAwayGrantsOnceWhatTapsWouldHave) {
    Panel().ShowCard({Card("a"), Card("b", [this] { Panel().ShowCard(Card("bonus")); })});
    Panel().ShowCard(Card("preview"));
    GetCardPanel::clickToGetCard = false;
    GetCardPanel::OnGetDone = Note("done");
    LocalDataManager::OnBeforeSaveLocalData();
    EXPECT_THAT(log, IsEmpty()) << "a save during play leaves the cards to the player";
    Away(5);
    Away(5);
    EXPECT_THAT(log, ElementsAre("a", "b", "bonus"));
    Panel().ShowCard(Card("c"));
    EXPECT_THAT(TapThrough(), ElementsAre("a", "b", "bonus", "c", "done"));
}

TEST_F(RevealTest, LeavingTheSceneDropsOnlyAChoiceAndAResetDropsEverything) {
    Panel().ShowCard({Card("a"), Card("b"), Card("c")});
    Panel().ShowCard(Card("choice"));
    Panel().SetupCollectBeauty();
    LoadSceneManager::OnLoadSceneDone.Add(&Panel(), Note("left"));
    LoadSceneManager::LoadScene(SceneName::LoadScene, false);
    RunSeconds(1);
    LoadSceneManager::BeforeExitScene();
    TapCard();
    GetCardPanel::OnGetDone = Note("done");
    GameController::OnResetLocalGame();
    EXPECT_THAT(TapThrough(), ElementsAre("left", "a"));
    EXPECT_FALSE(IsBlocked());
}

}  // namespace
}  // namespace wk
