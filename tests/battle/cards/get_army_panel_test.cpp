/*
 * Drives the panel that presents new cards, and the unlocking of soldier kinds in the army data.
 * ShowArmy does double duty: given a card or a list it shows the first one at once, and given
 * nullopt it acts as the tap that moves on to the next card or closes the panel. The name on the
 * card tells the tests which one is up.
 */
#include "battle/cards/get_army_panel.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_upgrade_view.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "support/game_test.hpp"
#include "ui/data/currency_card.hpp"

namespace wk {
namespace {

using NewArmyTest = GameTest;

std::string ShownName() { return GetArmyPanel::Instance->cardView->nameText->GetText(); }

TEST_F(NewArmyTest, EachCallShowsAtOnceAndTheLastTapFinishesOnce) {
    Boot();
    GetArmyPanel& panel = *GetArmyPanel::Instance;
    int done = 0;
    panel.ShowArmy(ShowedCardData(1));
    const std::string first = ShownName();
    GetArmyPanel::OnGetDone = [&done] { ++done; };
    // A second kind unlocked at once takes the first one's place, without waiting for a tap.
    panel.ShowArmy(ShowedCardData(4));
    EXPECT_NE(ShownName(), first);
    EXPECT_TRUE(panel.IsShowing());
    EXPECT_EQ(done, 0);

    panel.ShowArmy(std::nullopt);
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_EQ(done, 1);
    // A tap on a closed panel must not report again, so the count stays at one.
    panel.ShowArmy(std::nullopt);
    EXPECT_EQ(done, 1);

    // A queue shows its cards one tap at a time.
    panel.ShowArmy(std::vector{ShowedCardData(2), ShowedCardData(3)});
    const std::string second = ShownName();
    panel.ShowArmy(std::nullopt);
    EXPECT_TRUE(panel.IsShowing());
    EXPECT_NE(ShownName(), second);
    panel.ShowArmy(std::nullopt);
    EXPECT_FALSE(panel.IsShowing());
}

TEST_F(NewArmyTest, ABonusIsPaidOnceWhateverEndsTheCard) {
    Boot();
    const Number before = UserAssetManager::Instance->Balance(CurrencyType::diamond);
    ShowedCardData tank(7, 3, 0);
    tank.listReward = CardList{std::make_shared<CurrencyCard>(LevelCard::RARE, 40, CurrencyType::diamond)};
    GetArmyPanel::Instance->ShowArmy(tank);
    // The bonus is credited when the card is shown, before a tap, so replacing or closing the card
    // later has nothing more to pay.
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond), before.AddNumber(40));
    // Replaced by the next card, then tapped away: nothing more.
    GetArmyPanel::Instance->ShowArmy(ShowedCardData(1));
    GetArmyPanel::Instance->ShowArmy(std::nullopt);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond), before.AddNumber(40));
}

TEST_F(NewArmyTest, AKindIsUnlockedOnceAndADrilledOneIsLeftAlone) {
    Boot();
    BattleDataManager& army = *BattleDataManager::Instance;
    // Kind 0 is already at level 12, and setting it to 0 on a second unlock would lose that drill.
    // Kind 9 lies past the nine entries.
    army.data.listUpgradedSolidersLevel = {12, -1, -1, -1, -1, -1, -1, -1, -1};
    EXPECT_TRUE(army.UnlockSoldier(3));
    EXPECT_FALSE(army.UnlockSoldier(3));
    EXPECT_FALSE(army.UnlockSoldier(0));
    EXPECT_FALSE(army.UnlockSoldier(9));
    EXPECT_EQ(army.data.listUpgradedSolidersLevel[3], 0);
    EXPECT_EQ(army.data.listUpgradedSolidersLevel[0], 12);
}

}  // namespace
}  // namespace wk
