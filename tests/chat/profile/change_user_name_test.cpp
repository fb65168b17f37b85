/*
 * Tests renaming a player, from the rules for a valid name to the claim on the host and its price.
 * Try enters a name in the dialog and clicks the button that applies, and the result is then read
 * both from local data and from the host. A name belongs to the player whose id is stored under
 * it, so a change has to claim the new name, pay and release the old one. The later tests put a
 * rival's write or a stalled request into the middle of that sequence.
 */
#include "chat/profile/change_user_name.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "chat/profile/change_user_name_dialog.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "direct/direct_transport.hpp"
#include "engine/widgets/text_field.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

TEST(UserNameRulesTest, LettersAndDigitsOfAnyScriptAndUnderscoreOnly) {
    // The current name is itself refused as a new one, so the cases need a known value. It is
    // shared static state and is put back at the end.
    const std::string kept = std::exchange(LocalDataManager::localUserName, "Ann");
    // The length limit counts characters: 16 letters of two bytes pass and 17 do not. Tones typed
    // as separate marks are accepted after a letter but not at the start.
    const struct {
        const char* name;
        bool isValid;
    } cases[] = {
        {"Ann_2", true},
        {"Зоя", true},
        {"Nguyễn", true},
        {"Nguye\u0302\u0303n", true},  // the tones typed as marks after the vowel
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", true},    // 16 characters, 32 bytes
        {"ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ", false},
        {"a b", false},
        {"a-b", false},
        {"a.b", false},
        {"<b>x</b>", false},
        {"ab\u200b", false},  // an invisible space would make a look-alike
        {"\u0302ab", false},  // a mark with nothing to sit on
        {"", false},
        {"unknow", false},
        {"Ann", false},  // the name the player has
    };
    for (const auto& [name, isValid] : cases) EXPECT_EQ(IsValidUserName(name), isValid) << name;
    LocalDataManager::localUserName = kept;
}

class ChangeUserNameTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(2);
    }

    static ChangeUserNameDialog& Rename() { return *Dialog::ChangeUserNameDialogI; }
    // Returns a reference, so a test can set the balance by assigning to it.
    static Number& Diamonds() { return UserAssetManager::Instance->data.listCurrency[Index(CurrencyType::diamond)]; }
    static int FreeLeft() { return UserAssetManager::Instance->data.changeUserNameTimes; }
    static const std::string& Name() { return LocalDataManager::localUserName; }
    static std::string Id() { return FirebaseManager::auth->UserId(); }
    // The host answers in JSON text: a holder comes with its quotes, and a name that nobody has
    // reads as "null".
    std::string Holder(std::string_view name) const { return Host().Get(fmt::format("User names/{}", name)); }
    std::string Remote(std::string_view part) const {
        return Host().Get(fmt::format("{}/{}/{}", PullSourceManager::userPath, Id(), part));
    }
    bool HasAsked(std::string_view name) const {
        // The log holds the request path as sent, with the space written as %20, unlike the path
        // given to Get.
        const std::string target = fmt::format("PUT /db/User%20names/{}", name);
        return std::ranges::any_of(Host().Log(), [&](const std::string& line) { return line.starts_with(target); });
    }

    // Through the button that the dialog shows.
    void Try(std::string_view name) {
        // A dialog left open by a refused attempt is used again, so a retry runs on the same
        // controls. The click returns before the host has answered, and callers must run time
        // before they look at the result.
        if (!Dialog::CheckOpeningDialog(Rename())) {
            Dialog::Instance->OpenChangeUserNameDialog();
            RunSeconds(1);
        }
        Rename().nameInputField->SetValue(name);
        (IsFreeRename() ? Rename().freeBtn : Rename().diamondBtn)->Click();
    }
    // Checks both buttons, although one of them is hidden, since the dialog locks all its controls
    // while a claim is under way.
    bool IsUnlocked() const {
        return Rename().freeBtn->IsInteractable() && Rename().diamondBtn->IsInteractable() &&
               Rename().nameInputField->IsInteractable();
    }
};

TEST_F(ChangeUserNameTest, TheFirstChangeIsFreeAndEachAfterItCostsItsPriceAndFreesTheOldName) {
    ASSERT_EQ(FreeLeft(), 1);
    // One diamond short of the price. The free change must leave the balance alone, and the next
    // change must fail for want of that one.
    Diamonds() = 999;
    Try("Зоя");
    RunSeconds(1);
    EXPECT_EQ(Name(), "Зоя");
    EXPECT_EQ(FreeLeft(), 0);
    EXPECT_EQ(Diamonds().IntValue(), 999);
    EXPECT_EQ(Holder("Зоя"), '"' + Id() + '"');
    // Written at once, not at the next periodic save.
    EXPECT_EQ(Remote("userName"), R"("Зоя")");
    EXPECT_EQ(Remote("userAssetData/changeUserNameTimes"), "0");
    EXPECT_FALSE(Dialog::CheckOpeningDialog(Rename()));

    Try("Zed");
    RunSeconds(1);
    EXPECT_FALSE(Rename().freeBtn->node().IsActive());
    EXPECT_TRUE(Rename().diamondBtn->node().IsActive());
    EXPECT_EQ(Name(), "Зоя");
    EXPECT_FALSE(HasAsked("Zed")) << "nothing is claimed that cannot be paid for";

    // Exactly the price, so the balance ends at 0 and the limit itself is enough to pay.
    Diamonds() = 1000;
    Try("Zed");
    RunSeconds(1);
    EXPECT_EQ(Name(), "Zed");
    EXPECT_EQ(Diamonds().IntValue(), 0);
    EXPECT_EQ(Holder("Zed"), '"' + Id() + '"');
    // Releasing the old name is part of the change. Otherwise it would stay taken with no player
    // using it.
    EXPECT_EQ(Holder("Зоя"), "null");
}

TEST_F(ChangeUserNameTest, WhoeverLosesARaceOrGetsNoAnswerPaysNothingAndCanTryAgain) {
    const std::string before = Name();
    Try("Zed");
    // Another player takes it once the name was seen to be free, before this claim arrives.
    for (int frame = 0; frame < 120 && !HasAsked("Zed"); ++frame) RunFrames(1);
    // Stepping frame by frame catches the claim after it was sent and before it is answered. If
    // the 120 frames ran out unnoticed, the rival would simply own the name beforehand and no race
    // would be tested.
    ASSERT_TRUE(HasAsked("Zed"));
    ASSERT_TRUE(Host().Put("User names/Zed", R"("Rival")"));
    RunSeconds(1);
    EXPECT_EQ(Holder("Zed"), R"("Rival")");
    EXPECT_EQ(Name(), before);
    EXPECT_EQ(FreeLeft(), 1);
    EXPECT_TRUE(IsUnlocked());
    EXPECT_TRUE(Sees("\"Someone already goes by that name.\""));

    // One request for this name gets no answer. After 3 seconds the dialog still waits with its
    // controls locked, and by 23 seconds it has given up and unlocked them.
    Host().Fail(1, DirectTransport::Fault::Stall, "User%20names/Amy");
    Try("Amy");
    RunSeconds(3);
    EXPECT_FALSE(IsUnlocked());
    RunSeconds(20);
    EXPECT_TRUE(IsUnlocked());
    EXPECT_TRUE(Sees("\"Someone already goes by that name.\""));
    EXPECT_EQ(Name(), before);
    EXPECT_EQ(FreeLeft(), 1);

    // The single fault is used up, and the free change was not spent by the failed attempts, so
    // this one succeeds with it.
    Try("Amy");
    RunSeconds(1);
    EXPECT_EQ(Name(), "Amy");
    EXPECT_EQ(FreeLeft(), 0);
}

}  // namespace
}  // namespace wk
