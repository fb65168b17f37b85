/*
 * Opens the profile card and checks what it shows against the player's record on the test host.
 * The name and picture handed in by the caller fill the card when there is no record; otherwise
 * the stored name, medal and ranks appear. A read ends later than the call that starts it, so the
 * card has to match an answer to the player it shows now.
 */
#include "worldmap/profile/player_profile_dialog.hpp"

#include "foundation/assets/load_source.hpp"
#include "remote/account_test.hpp"
#include "ui/dialog/dialog.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

class PlayerProfileDialogTest : public AccountTest {
protected:
    static PlayerProfileDialog& Card() { return *Dialog::PlayerProfileDialogI; }
    static std::string Name() { return Card().playerNameText->PlainText(); }
};

TEST_F(PlayerProfileDialogTest, SomebodyWithNoRecordShowsWhatTheMarkerShowedAndStartsAtTheBottom) {
    Boot();
    Dialog::Instance->OpenPlayerProfileDialog("ABCDEFGHIJK", "Wanderer", 2);
    RunSeconds(1);
    EXPECT_EQ(Name(), "Wanderer");
    EXPECT_EQ(Card().idText->PlainText(), "ID: ABCDEFGH");
    EXPECT_EQ(Card().playerAvaImage->sprite.Path(), LoadSource::ListAva(2).Path());
    EXPECT_EQ(Card().vipBtn->icon->sprite.Path(), LoadSource::VipMedal(0).Path());
    EXPECT_EQ(Card().vipNumberImage->sprite.Path(), LoadSource::VipNumber(0).Path());
    for (const Ref<Image>& icon : Card().rankIcons) {
        EXPECT_EQ(icon->sprite.Path(), LoadSource::RecordRankImage(0).Path());
        EXPECT_EQ(icon->color.a, 1);
    }
    // The name handed in reaches the stored profile too, where the shortened id would be ABCDEFGH.
    EXPECT_EQ(PlayerProfileManager::Instance->Viewed("ABCDEFGHIJK")->profileData.playerName, "Wanderer");
    EXPECT_TRUE(Card().visitBtn->IsActive());
}

TEST_F(PlayerProfileDialogTest, ALateAnswerForSomebodyElseIsDropped) {
    Boot();
    Put("Users/Slow", R"({"userName": "Slow", "userAssetData": {"level": 4, "vip": 8},
        "recordsData": {"recordRanks": [2, -1, 5]}})");
    Put("Users/Quick", R"({"userName": "Quick"})");
    // Reading Quick beforehand makes its answer ready at once, while Slow still has to go to the
    // host. Slow's answer then comes last, when it could overwrite the card.
    Await(PlayerProfileManager::Instance->GetPlayerProfile("Quick"));

    Card().ShowPlayerProfile("Slow", "", 0);
    Card().ShowPlayerProfile("Quick", "", 0);
    RunSeconds(1);
    EXPECT_EQ(Name(), "Quick");

    Card().ShowPlayerProfile("Slow", "", 0);
    RunSeconds(1);
    EXPECT_EQ(Name(), "Slow");
    // VIP 8 gives medal 1: the medal's index is not the VIP level itself.
    EXPECT_EQ(Card().vipBtn->icon->sprite.Path(), LoadSource::VipMedal(1).Path());
    // The best record first, and the ranks not stored dimmed.
    EXPECT_EQ(Card().recordObjs[2]->SiblingIndex(), 0);
    EXPECT_EQ(Card().recordObjs[0]->SiblingIndex(), 1);
    EXPECT_EQ(Card().rankIcons[1]->color.a, 0.5f);
    EXPECT_EQ(Card().rankIcons[6]->color.a, 0.5f);
}

}  // namespace
}  // namespace wk
