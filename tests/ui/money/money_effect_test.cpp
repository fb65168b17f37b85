/*
 * Checks that a payment reaches the player's balance at once while the counter holds the amount
 * back until its coins land. The tests compare Gold(), the real balance, with Shown(), the balance
 * less what is still in flight, and count the start and done events. The last tests cut flights
 * short by leaving the scene or resetting the game.
 */
#include "ui/money/money_effect.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "foundation/app/game_controller.hpp"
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
    static int Shown(CurrencyType type = CurrencyType::gold) {
        return MoneyEffect::Instance->ShownBalance(type).IntValue();
    }

    int begun = 0;
    int landed = 0;
};

TEST_F(FlyingMoney, IsCreditedAtOnceAndShownWhenItArrivesFromAnywhere) {
    for (const Vec2 start : {Vec2{0, 0}, {-6, -11}, {6, 11}, {1.5f, 9}}) Send(100, 15, start);
    // With no icons there is no flight to start, so begun stays at 4, yet the payment is still
    // held at first and reported as done, which makes landed 5. The sum is 10000 + 4 * 100 + 7 =
    // 10407.
    Send(7, 0);
    EXPECT_EQ(Gold(), 10407);
    EXPECT_EQ(Shown(), 10000);
    RunSeconds(2.5);
    EXPECT_EQ(Shown(), 10407);
    EXPECT_EQ(begun, 4);
    EXPECT_EQ(landed, 5);
}

TEST_F(FlyingMoney, TheCounterCatchesUpCoinByCoinWithNothingLeftOver) {
    std::vector<int> shown;
    MoneyEffect::OnHeldChange.Add(&*MoneyEffect::Instance, [&](CurrencyType) { shown.push_back(Shown()); });
    Time::SetScale(0);  // the coins arrive all the same
    Send(500, 15);
    RunSeconds(6);
    // One change comes from taking the hold, when 10500 - 500 shows 10000, and one from each of
    // the 15 coins. As 500 / 15 is not whole, 15 equal parts of 33 would stop at 495, so the last
    // coin must bring the rest.
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(shown.front(), 10000);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_LT(shown[14], 10500);
    EXPECT_EQ(shown.back(), 10500);
    EXPECT_EQ(Gold(), 10500);
}

TEST_F(FlyingMoney, CreditedMoneyOnlyFliesAndNoCounterMeansNoFlight) {
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, 30});
    const int diamonds = Shown(CurrencyType::diamond);
    MoneyEffect::Instance->PlayCreditedMoneyEffect({CurrencyType::diamond, 30}, {}, 15);
    EXPECT_EQ(Shown(CurrencyType::diamond), diamonds - 30);
    RunSeconds(3);
    EXPECT_EQ(Shown(CurrencyType::diamond), diamonds);
    EXPECT_EQ(UserAssetManager::Instance->Balance(CurrencyType::diamond).IntValue(), diamonds);

    // Without a destination the payment is credited and shown in the same call and reports no
    // landing: landed counts just the diamonds' flight.
    MoneyEffect::Instance->SetOffCurrencyDes(CurrencyType::gold);
    Send(500);
    EXPECT_EQ(Gold(), 10500);
    EXPECT_EQ(Shown(), 10500);
    EXPECT_EQ(landed, 1);
}

TEST_F(FlyingMoney, EnergyHoldsOnlyWhatItsCeilingLetIn) {
    UserAssetManager& assets = *UserAssetManager::Instance;
    MoneyEffect::Instance->SetCurrencyDes(CurrencyType::energy, MoneyEffect::Instance->node());
    assets.data.listCurrency[Index(CurrencyType::energy)] = UserAssetManager::energyMax - 5;
    MoneyEffect::Instance->PlayMoneyEffect({CurrencyType::energy, 20}, {}, 15);
    // Only 5 of the 20 fit under the ceiling, so 5 is held. Holding the full 20 would show
    // energyMax - 20.
    EXPECT_EQ(assets.Balance(CurrencyType::energy).IntValue(), UserAssetManager::energyMax);
    EXPECT_EQ(Shown(CurrencyType::energy), UserAssetManager::energyMax - 5);
}

TEST_F(FlyingMoney, ACutShortFlightShowsItsMoneyAtOnceAndAResetDropsIt) {
    Send(500);
    RunSeconds(0.3);
    LoadSceneManager::BeforeExitScene();
    EXPECT_EQ(Shown(), 10500);
    LoadSceneManager::BeforeExitScene();
    RunSeconds(3);
    EXPECT_EQ(Gold(), 10500);
    EXPECT_EQ(landed, 0);

    Send(500);
    RunSeconds(0.3);
    // The reset must forget the 500 still in flight as well as the balance. If the old hold or its
    // coins lived on, the counter would not settle at 10000 + 1.
    GameController::ResetLocalDataAndState();
    Send(1);
    RunSeconds(6);
    EXPECT_EQ(Gold(), 10001);
    EXPECT_EQ(Shown(), 10001);
}

}  // namespace
}  // namespace wk
