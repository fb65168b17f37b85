#include "city/assets/user_asset_manager.hpp"
#include "engine/widgets/button.hpp"
#include "support/game_test.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk {
namespace {

class RandomPlay : public GameTest {
protected:
    // The page of cards, with its top bar for their money to fly to.
    void SetUp() override {
        options.galleryPage = "cards";
        Launch();
        RunFrames(2);
        InformationControl::Instance->settingBtn->SetActive(false);  // the settings lead into the city
        MoneyEffect::OnDoneGetMoneyEffect.Add(&*MoneyEffect::Instance, [this](const Currency&) { ++flights; });
    }

    // By touch and the back key alone, as a player would.
    void LeaveWhateverIsOpen() {
        for (int step = 0; step < 40 && !HasFailure(); ++step) {
            RunSeconds(1);
            if (Sees("declineBtn"))
                Tap("declineBtn");
            else if (Sees("okRollBtn"))
                Tap("okRollBtn");
            else if (Sees("bgGetCard"))
                Tap("bgGetCard");
            else
                Play("back");
        }
    }

    int flights = 0;
};

TEST_F(RandomPlay, TenMinutesAmongDialogsCardsAndCoinsLeaveInputFree) {
    Play("monkey 600");
    EXPECT_GT(flights, 10);
    LeaveWhateverIsOpen();

    const Number before = UserAssetManager::Instance->Balance(CurrencyType::diamond);
    Play("tap putBack\nwait 1\ntap collectBtn\nwait 3");
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond).IntValue(), before.IntValue() + 500);
}

}  // namespace
}  // namespace wk
