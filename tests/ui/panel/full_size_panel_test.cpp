/*
 * Opens and closes a small tree of pages and checks which are shown, in what order, and who gets
 * the back key. Each Page logs "+" or "-" with its name when shown or hidden, and TakeCalls
 * empties that log, so an expectation sees just the calls since the one before. The back key test
 * adds a guide, a sheet and a dialog that compete with the pages.
 */
#include "engine/core/stage.hpp"
#include "foundation/number/number.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

class Page : public FullSizePanel {
    void OnBuild() override { BuildBlank(); }
    void ShowPanel() override {
        FullSizePanel::ShowPanel();
        calls.push_back("+" + node().Name());
    }
    void HidePanel() override {
        FullSizePanel::HidePanel();
        calls.push_back("-" + node().Name());
    }
};

class FullSizePanelTest : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "blank";
        Launch();
        calls.clear();
        // The tree is root with A, B and C, where A has the pages A1 and A2 of its own.
        root = Stage::Scene().AddChild("Root").Add<FullSizePanelManager>();
        a = root->AddPanel<Page>("A");
        a1 = a->AddPanel<Page>("A1");
        a2 = a->AddPanel<Page>("A2");
        b = root->AddPanel<Page>("B");
        c = root->AddPanel<Page>("C");
    }

    Ref<FullSizePanel> root, a, a1, a2, b, c;
};

TEST_F(FullSizePanelTest, ABranchOpensWholeAndTheBackKeyUnwindsIt) {
    a->OpenPanel(true);
    // Opening A also opens its first page, and the child is shown before its parent.
    EXPECT_THAT(TakeCalls(), ElementsAre("+A1", "+A"));
    b->OpenPanel(true);
    // Opening B hides A1 but makes no HidePanel call on A, so going back has to show A1 alone
    // before B is hidden.
    EXPECT_THAT(TakeCalls(), ElementsAre("-A1", "+B"));
    Play("back");
    EXPECT_THAT(TakeCalls(), ElementsAre("+A1", "-B"));
    EXPECT_TRUE(root->IsOpen);
    Play("back");
    EXPECT_THAT(TakeCalls(), ElementsAre("-A1", "-A"));
    EXPECT_FALSE(root->IsOpen);
}

TEST_F(FullSizePanelTest, ClosingOutOfOrderKeepsTheNewestOnTop) {
    a2->OpenPanel(false);
    b->OpenPanel(false);
    c->OpenPanel(false);
    b->ClosePanel();
    EXPECT_EQ(root->LastChildOpen(), c.Get());
    c->ClosePanel();
    // The answer is the nested page A2 and not its parent A, so the search goes down into the open
    // branch.
    EXPECT_EQ(root->LastChildOpen(), a2.Get());

    b->OpenPanel(false);
    root->ClosePanel();
    for (const auto& page : {root, a, a1, a2, b, c}) EXPECT_FALSE(page->IsOpen || page->IsShow) << page->node().Name();
}

TEST_F(FullSizePanelTest, TheBackKeyGoesToTheFrontmostTakerOnly) {
    bool isSheetOpen = true;
    BackKey::Add(c.Get(), BackKey::Rank::BottomSheet, [&] { return isSheetOpen; }, [&] { isSheetOpen = false; });
    Node& guide = Stage::Scene().AddChild("guide");
    // The guide has a condition but no action: it takes the key and does nothing, which keeps the
    // dialog open until the guide is destroyed.
    BackKey::Add(&guide, BackKey::Rank::Overlay, [] { return true; });
    b->OpenPanel(false);
    Dialog::Instance->OpenSelectQuantity(20);

    Play("back\nwait 0.2");
    EXPECT_TRUE(Dialog::Instance->isOpenDialog);
    guide.Destroy();
    Play("back\nback\nwait 0.2");  // the second falls within the closing effect
    // The key pressed during the closing effect is swallowed as well. Had it passed through, the
    // sheet below would be closed already.
    EXPECT_TRUE(!Dialog::Instance->isOpenDialog && isSheetOpen);
    Play("back");
    EXPECT_TRUE(!isSheetOpen && b->IsOpen);
    Play("back");
    EXPECT_FALSE(b->IsOpen);
}

}  // namespace
}  // namespace wk
