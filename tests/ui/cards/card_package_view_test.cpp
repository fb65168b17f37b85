/*
 * Sets up the card package dialog on a blank page, once directly to measure its panel and once
 * through the dialog stack to follow its buttons. The fixture launches in its constructor, so each
 * case starts with the game running.
 */
#include "support/game_test.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

CardList Diamonds(int count) {
    CardList cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(std::make_shared<CurrencyCard>(LevelCard::COMMON, ToFloat(i + 1), CurrencyType::diamond));
    return cards;
}

class CardPackageViewTest : public GameTest {
protected:
    CardPackageViewTest() {
        options.galleryPage = "blank";
        Launch();
    }

    static CardPackageViewDialog& Package() { return *Dialog::CardPackageViewDialogI; }
    static int Shown() { return Package().panel->GetInChildren<GridControlSize>()->node().ChildCount(); }
    // Counts the views under the whole panel, parked ones included, whereas Shown counts the
    // children of the grid alone.
    static std::size_t Made() { return Package().panel->GetAllInChildren<CardObj>().size(); }
};

TEST_F(CardPackageViewTest, TheDialogGrowsForASecondRowAndKeepsTheViewsOfLargerPackages) {
    // Three cards fit one row and a fourth opens the second. The counts shrink and grow again, so
    // the last set-up has to reuse the four views of the first.
    const std::pair<int, float> cases[] = {{4, 1700}, {0, 1200}, {3, 1200}, {4, 1700}};
    for (const auto& [count, height] : cases) {
        Package().SetupDialog(Diamonds(count), TextData{"UI", "information"});
        EXPECT_EQ(Shown(), count);
        EXPECT_EQ(Package().panel->Size().y, height) << count;
    }
    EXPECT_EQ(Made(), 4u) << "a smaller package parks the views that it does not need";
}

// The host sets a dialog up again whenever it surfaces.
TEST_F(CardPackageViewTest, AModeShowsItsButtonWithoutTheListenersOfTheLastSetUp) {
    int claims = 0;
    // The set-up runs at the opening and again when the small dialog above closes, and adds a
    // listener each time. One tap may still claim only once, so SetNormalBtnClaim has to drop the
    // earlier listener.
    Dialog::Instance->OpenCardPackageView(Diamonds(2), CardPackageViewDialog::RewardTexts(), [&claims] {
        Package().SetNormalBtnClaim();
        Package().normalBtn->onClick.AddUnowned([&claims] { ++claims; });
    });
    RunSeconds(0.5);
    Dialog::Instance->OpenNormalSmallDialog([] { SetupFeatureForNextVer(*Dialog::NormalSmallDialogI); });
    RunSeconds(0.5);
    Dialog::Instance->OnClickCloseDialog();
    RunSeconds(0.5);
    EXPECT_FALSE(Package().adsBtn->IsActive());
    EXPECT_TRUE(Sees("\"Claim\""));
    Tap("CardPackageViewDialog/footer/buttons/normalBtn");
    EXPECT_EQ(claims, 1);

    Package().SetAutoCollectFactory();
    // This amount belongs to the collect mode and must vanish with the change to the next one.
    Package().normalBtnMoneyText->SetText("150");
    RunFrames(1);
    EXPECT_TRUE(Sees("\"Collect now\""));
    EXPECT_TRUE(Sees("\"150\""));
    Package().SetGoToBtn();
    RunFrames(1);
    EXPECT_TRUE(Sees("\"Go\""));
    EXPECT_FALSE(Sees("\"150\""));
}

}  // namespace
}  // namespace wk
