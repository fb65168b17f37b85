/*
 * Opens another player's city through the profile dialog and checks what the scene draws from that
 * player's record. A test writes the record, if it wants one, before the visit, then looks at the
 * texts on screen and at the objects of OtherCity and UIOtherUserMap. The last test starts a raid
 * with no turns left and follows the purchase that is offered instead.
 */
#include "battle/army/battle_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/account_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "worldmap/players/player_profile_manager.hpp"
#include "worldmap/profile/player_profile_dialog.hpp"
#include "worldmap/visit/other_city.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"

namespace wk {
namespace {

class OtherUserMapTest : public AccountTest {
protected:
    // Through the card's visit button, as a player goes.
    void Visit(const std::string& id) {
        Dialog::Instance->OpenPlayerProfileDialog(id, "Wanderer", 1);
        // The button becomes active some time after the dialog opens, so a click before this wait
        // could come too early.
        ASSERT_TRUE(session->RunFor(5, [] { return Dialog::PlayerProfileDialogI->visitBtn->IsActive(); }));
        Dialog::PlayerProfileDialogI->visitBtn->Click();
        // The current scene alone is not enough to go on: the name text must also be filled, since
        // the tests read it.
        ASSERT_TRUE(session->RunFor(30, [] {
            return LoadSceneManager::CurrentScene() == SceneName::OtherUserMap && UIOtherUserMap::Instance &&
                   UIOtherUserMap::Instance->otherNameText->PlainText() != "";
        }));
        RunSeconds(1);
    }
    static int Factories() { return OtherCity::Instance->goldMine->FactoryCount(); }
    // The index is into OtherCity's own list, which is not ordered like upgradeNumber in the
    // record: 0 is the Main Building here, while its level is the sixth number there.
    static std::string Label(std::size_t building) {
        return OtherCity::Instance->buildings[building]->nameTextBg->node().GetInChildren<Text>()->PlainText();
    }
};

TEST_F(OtherUserMapTest, TheCityIsDrawnFromTheRecordAndWhatCannotStandIsLeftOut) {
    Boot();
    std::string factories;
    // Tiers run 0 to 5 over and over, so the factory at index 4 has tier 4, one past the highest
    // that can be shown.
    for (int i = 0; i < 70; ++i) factories += std::string(i ? "," : "") + R"({"tier": )" + std::to_string(i % 6) + "}";
    Put("Users/Rival", R"({"userName": "Mara", "userAssetData": {"level": 12, "avaId": 9},
        "buildingData": {"upgradeNumber": [2, 0, 0, 0, 0, 4]}, "resourcesData": {"barriers": [{"upgradeNumber": 3}]},
        "goldMineData": {"listGoldFactory": [)" +
                           factories + "]}}");
    Visit("Rival");
    EXPECT_TRUE(Sees("\"Mara\""));
    // Stored levels count from zero and the screen from one: 12 shows as 13, and the sixth
    // upgradeNumber, 4, as level 5.
    EXPECT_TRUE(Sees("\"Lv.13\""));
    EXPECT_TRUE(Sees("\"Main Building (Lv.5)\""));
    EXPECT_TRUE(Sees("\"Barrack (Lv.3)\""));
    EXPECT_TRUE(Sees("\"Protective Barrier (Lv.4)\""));
    EXPECT_EQ(Factories(), 58) << "one for each place";
    EXPECT_TRUE(Sees("place5/factory5/building"));
    // A tier past the last is the last.
    EXPECT_EQ(OtherCity::Instance->goldMine->listFactory->Child(4).GetInChildren<OtherGoldFactoryControl>()->tier, 3);
}

TEST_F(OtherUserMapTest, SomebodyWithNoRecordHasOneFactoryAndTheNameTheMarkerShowed) {
    BootAtLevel7();
    Visit("ABCDEFGHIJ");
    EXPECT_EQ(UIOtherUserMap::Instance->otherNameText->PlainText(), "Wanderer");
    EXPECT_TRUE(Sees("\"Lv.1\""));
    EXPECT_EQ(Factories(), 1);
    EXPECT_EQ(Label(0), "Main Building (Lv.1)");
}

TEST_F(OtherUserMapTest, WithNoTurnLeftTheStealButtonOffersTenForTenDiamonds) {
    Boot();
    Visit("ABCDEFGHIJ");
    CooldownTurn& turns = BattleDataManager::Instance->stealDataControl;
    turns.SetCurrentTurn(0);
    UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)] = 25;
    UIOtherUserMap::Instance->stealBtn->Click();
    RunSeconds(1);
    EXPECT_FALSE(UIOtherUserMap::Instance->isStealingMode);
    ASSERT_TRUE(Dialog::NormalSmallDialogI->panel->IsActive());
    Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->Click();
    RunSeconds(1);
    EXPECT_EQ(turns.CurrentTurn(), BattleDataManager::maxSteal);
    // The price of 10 is taken from the 25 set above.
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond).IntValue(), 15);
    EXPECT_TRUE(Sees("\"Raids: 10/10\""));
    EXPECT_FALSE(UIOtherUserMap::Instance->stealTurnCdText->IsActive());
}

}  // namespace
}  // namespace wk
