#include "ui/money/money_effect.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class FlyingMoney : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        RunFrames(2);
        MoneyEffect::OnStartGetMoneyEffect.Add(&*MoneyEffect::Instance, [this](CurrencyType) { ++begun; });
        MoneyEffect::OnDoneGetMoneyEffect.Add(&*MoneyEffect::Instance, [this](const Currency&) { ++landed; });
    }

    static void Send(int gold, int icons = 15, Vec2 start = {}) {
        MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::gold, gold}, start, icons);
    }
    static int Gold() { return UserAssetManager::Instance->Balance(CurrencyType::gold).IntValue(); }

    int begun = 0;
    int landed = 0;
};

TEST_F(FlyingMoney, ArrivesFromAnywhereWithoutBeingForced) {
    for (const Vec2 start : {Vec2{0, 0}, {-6, -11}, {6, 11}, {1.5f, 9}}) Send(100, 15, start);
    Send(7, 0);
    RunSeconds(2.5);
    EXPECT_EQ(Gold(), 10407);
    EXPECT_EQ(begun, 4);
    EXPECT_EQ(landed, 5);
}

TEST_F(FlyingMoney, ArrivesWhileGameTimeStandsStill) {
    Time::SetScale(0);
    Send(500);
    RunSeconds(6);
    EXPECT_EQ(Gold(), 10500);
}

TEST_F(FlyingMoney, WithoutACounterIsCreditedAtOnce) {
    MoneyEffect::Instance->SetOffCurrencyDes(CurrencyType::gold);
    Send(500);
    EXPECT_EQ(Gold(), 10500);
}

TEST_F(FlyingMoney, ACutShortFlightIsCreditedOnceAndAResetDropsIt) {
    Send(500);
    RunSeconds(0.3);
    LocalDataManager::OnBeforeSaveLocalData();
    EXPECT_EQ(Gold(), 10000) << "a save during play leaves the money to its coins";
    Away(5);
    Away(5);
    EXPECT_EQ(Gold(), 10500);
    RunSeconds(3);
    EXPECT_EQ(Gold(), 10500);
    EXPECT_EQ(landed, 1);

    Send(500);
    RunSeconds(0.3);
    LoadSceneManager::BeforeExitScene();
    LoadSceneManager::BeforeExitScene();
    RunSeconds(3);
    EXPECT_EQ(Gold(), 11000);

    Send(500);
    RunSeconds(0.3);
    GameController::ResetLocalDataAndState();
    Send(1);
    RunSeconds(6);
    EXPECT_EQ(Gold(), 10001);
}

}  // namespace
}  // namespace wk
