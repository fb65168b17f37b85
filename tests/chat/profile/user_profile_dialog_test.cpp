/*
 * Tests the profile dialog: record ranks and their rewards, the VIP medal, the avatar and the way
 * to a new name. Records are changed through RecordManager while the dialog is open, and the tests
 * watch its icons, notes and order follow. A claim goes through the same clicks a player makes,
 * and the listener added in SetUp collects the player actions it reports. The shared data is set
 * before the dialog opens, because the dialog shows what it finds there.
 */
#include "chat/profile/user_profile_dialog.hpp"

#include "chat/profile/change_user_ava.hpp"
#include "chat/profile/claim_record_reward.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "engine/canvas/image.hpp"
#include "foundation/assets/load_source.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/data/card_package.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

constexpr int kRow = RecordManager::kUpgradeFactory;

class UserProfileDialogTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(2);
        // This listener has no owner to end it and captures the fixture, so TearDown must remove
        // it by its id before the fixture is gone.
        listener =
            PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) { told.push_back(action); });
    }
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static UserProfileDialog& Profile() { return *Dialog::UserProfileDialogI; }
    static RecordsData& Records() { return MissionDataManager::Instance->recordData; }
    static int Note(std::string_view name) { return UserProfileDialog::notiControl.Find(name)->CurrentValue(); }
    // Ranks count from 0, so Milestone(2) is the value that earns the third rank.
    static int Milestone(int rank) {
        return PullSourceManager::commonData.recordsStats[kRow].mileStone[static_cast<std::size_t>(rank)].IntValue();
    }
    void Open() {
        Dialog::Instance->OpenUserProfileDialog();
        RunSeconds(1);
    }

    ListenerId listener{};
    std::vector<PlayerAction> told;
};

TEST_F(UserProfileDialogTest, TwoNewRanksLeaveOneRewardOfTheHigherRank) {
    // Clears whatever the save brought, so that no earlier rank or waiting reward affects the
    // counts below.
    Records().recordRanks.fill(RecordsData::kNoRank);
    Records().rewardState.fill(false);
    Open();
    const int waiting = Note(UserProfileDialog::kParentNote);  // the VIP rewards count there too
    // Refers to the live image, so the later checks see it change without the dialog being opened
    // again.
    Image& badge = *Profile().rankIcons[kRow]->icon;
    // Without a rank the badge shows the picture of rank 0 at half opacity and cannot be clicked.
    EXPECT_EQ(badge.color.a, 0.5f);
    EXPECT_EQ(badge.sprite, LoadSource::RecordRankImage(0));
    EXPECT_FALSE(Profile().rankIcons[kRow]->IsInteractable());

    RecordManager::UpdateUpgradeFactoryRecord(Milestone(0));
    // The rank rises from none to 0 and then to 2 with nothing claimed between. The note must stay
    // at 1, not 2, and the reward must be the one for rank 2.
    RecordManager::UpdateUpgradeFactoryRecord(Milestone(2));
    ASSERT_EQ(Records().recordRanks[kRow], 2);
    EXPECT_EQ(badge.color.a, 1);
    EXPECT_EQ(badge.sprite, LoadSource::RecordRankImage(2));
    EXPECT_EQ(Note(std::to_string(kRow)), 1);
    EXPECT_EQ(Note(UserProfileDialog::kParentNote), waiting + 1);
    EXPECT_EQ(Profile().recordObjs[kRow]->SiblingIndex(), 0) << "the best record comes first";
    // Compares the number of cards, since the reward is drawn from the package of the higher rank.
    EXPECT_EQ(RewardOf(ClaimRecordReward{kRow}).size(),
              CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.recordsStats[kRow].idReward[2]).size());

    // Claiming takes two clicks: the icon opens a view of the package, and the button in that view
    // takes the reward.
    Profile().rankIcons[kRow]->Click();
    RunSeconds(1);
    ASSERT_TRUE(Dialog::CheckOpeningDialog(*Dialog::CardPackageViewDialogI));
    Dialog::CardPackageViewDialogI->normalBtn->Click();
    RunSeconds(1);
    EXPECT_TRUE(GetCardPanel::Instance->IsShowing());
    EXPECT_FALSE(Records().rewardState[kRow]);
    // Back to the count before the new rank, so the claim removed its own mark and left the VIP
    // ones.
    EXPECT_EQ(Note(UserProfileDialog::kParentNote), waiting);
    EXPECT_FALSE(Profile().rankIcons[kRow]->IsInteractable());
    // The list holds each action reported since SetUp, so the other kinds are removed before the
    // claims are counted.
    std::erase_if(told, [](const PlayerAction& action) { return action.kind != PlayerActionKind::claimRecordReward; });
    ASSERT_EQ(told.size(), 1u);
    // The action carries the row in detail and the claimed rank in amount.
    EXPECT_EQ(told[0].detail, kRow);
    EXPECT_EQ(told[0].amount, 2);
    // With the reward taken and no higher rank reached, a second claim is refused.
    EXPECT_EQ(Check(ClaimRecordReward{kRow}).kind, Refusal::maxed);
}

TEST_F(UserProfileDialogTest, TheMedalTurnsGoldFromTheSeventhVipLevel) {
    // Levels 6 and 7 lie on either side of the change, and 0 and vipMax are the ends of the range.
    for (const auto& [vip, medal] : {std::pair{0, 0}, {6, 0}, {7, 1}, {UserAssetManager::vipMax, 1}}) {
        UserAssetManager::Instance->data.vip = vip;
        Open();
        EXPECT_EQ(Profile().vipBtn->icon->sprite, LoadSource::VipMedal(medal)) << vip;
        EXPECT_EQ(Profile().vipNumberImage->sprite, LoadSource::VipNumber(vip)) << vip;
        // Closing makes the next round open the dialog anew, so that it reads the new level.
        Dialog::Instance->CloseAllCurrentDialogs();
    }
}

TEST_F(UserProfileDialogTest, AnotherAvatarShowsInTheProfileAndIsKept) {
    // The ids just outside the valid range, which runs from 0 to AvaCount - 1.
    for (const int avaId : {-1, LoadSource::AvaCount}) EXPECT_EQ(Check(ChangeUserAva{avaId}).kind, Refusal::locked);
    Open();
    ASSERT_TRUE(Tap("changeUserAvaBtn"));
    RunSeconds(1);
    ASSERT_TRUE(Tap("avaBtn3"));
    ASSERT_TRUE(Tap("changeAvaBtn"));
    RunSeconds(1);
    EXPECT_EQ(UserAssetManager::Instance->data.avaId, 3);
    EXPECT_EQ(Profile().avaImage->sprite, LoadSource::ListAva(3));
    EXPECT_TRUE(Play("expect /userAssetData/avaId == 3"));
}

TEST_F(UserProfileDialogTest, AGuestLinksTheAccountBeforeChoosingAName) {
    Open();
    // The test boots as a guest with no linked account, so the name button has to lead to the
    // login dialog and not to renaming.
    EXPECT_TRUE(Profile().unboundText->node().IsActive());
    ASSERT_TRUE(Tap("changeUserNameBtn"));
    RunSeconds(1);
    EXPECT_TRUE(Sees("LoginDialog"));
    EXPECT_FALSE(Sees("ChangeUserNameDialog"));
}

}  // namespace
}  // namespace wk
