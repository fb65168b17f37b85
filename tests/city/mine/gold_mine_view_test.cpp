/*
 * Plays the gold mine's screens in a booted city through taps and drags, then compares what is on
 * screen with the factory data behind it. A test boots from one shared record, and one slot number
 * finds both a factory's engine and its view on the map. Prices and levels are changed in the data
 * or in the buff, and the display then has to follow. The later tests interrupt a tier raise or a
 * building site, by stray taps or by leaving the city, and check that nothing paid for is lost.
 */
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "engine/canvas/text.hpp"
#include "engine/platform/files.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

class GoldMineView : public GameTest {
protected:
    void SetUp() override {
        Boot(ReadFile(WALLKEEP_TESTS_FOLDER "/records/factories.json").value());
        RunSeconds(1);
    }

    static FactoryEngine& EngineAt(int slot) { return *Mine::Instance->listFactories.at(slot); }
    static GoldFactoryControl& View(int slot) { return GoldMineControl::Instance->GetFactory(slot); }
    static Number Gold() { return UserAssetManager::Instance->Balance(CurrencyType::gold); }

    void Open(int slot) {
        GoldMineUpgradeDisplay::Instance->OpenGoldFactoryUpgrade(View(slot), false);
        RunFrames(2);
    }

    // Both halves of the condition matter: until the old control is gone, Instance may still be
    // that one, and the test would go on with a city about to vanish. A failed ASSERT here ends
    // only this helper, so the test itself runs on.
    void EnterTheCityAnew() {
        const Ref<GoldMineControl> left = GoldMineControl::Instance;
        LoadSceneManager::LoadScene(SceneName::MainMenu, false);
        ASSERT_TRUE(session->RunFor(20, [&] { return !left && GoldMineControl::Instance; }));
        RunSeconds(2);
    }

    // This really drags the map, so a true result also leaves the camera in another place.
    bool CanPan() {
        const Vec2 before = CameraController::mainCamera->node().WorldPosition();
        Play("drag 600 1300 800 1500\nwait 0.5");
        return CameraController::mainCamera->node().WorldPosition() != before;
    }
};

TEST_F(GoldMineView, TheLastLevelsArePricedAloneAndDiscounted) {
    GoldFactoryData& factory = *EngineAt(1).factoryData;
    // Seven levels remain below the cap, so the x50 button can buy only those seven.
    factory.upgradedNumber[kSpeedUpgrade] = factory.TierStats().maxLevel[kSpeedUpgrade] - 7;
    EngineAt(1).StartOperationOfFactory();
    Buff& discount = BuffManager::DecreaseFactoryUpgradeMoney;
    const float vipDiscount = discount.GetBuffTotal();
    discount.SetBuffValue("test", 10);  // before any factory was shown
    Open(1);
    Tap("tools/x50");
    // The same key is set again while the display is open, which replaces the earlier 10 instead
    // of adding to it. The VIP share is already in the total, so vipDiscount + (30 - vipDiscount)
    // gives the 30% on the label.
    discount.SetBuffValue("test", 30 - vipDiscount);
    EXPECT_TRUE(Sees("\"Save 30%\"") && Sees("\"(-0.7s)\""));

    // The full price, the purse and the coefficient are read before the tap, because the purchase
    // moves them all. With 30% off, the gold spent must be 70% of the seven levels' price.
    const Number seven = factory.GetTotalUpgradedGold(factory.GetUpgradedGoldFromBase(kSpeedUpgrade), 7);
    const Number before = Gold();
    const int coeff = Mine::Instance->GoldMineCoeff();
    Tap("row0/upgradeBtn");
    EXPECT_NEAR(before.Subtract(Gold()).PercentOf(seven), 70, 0.1);
    EXPECT_TRUE(Mine::IsMaxLevel(factory, kSpeedUpgrade));
    EXPECT_EQ(EngineAt(1).timeValue, factory.GetTimeFactory(0));
    EXPECT_EQ(Mine::Instance->GoldMineCoeff(), coeff + 14);
    EXPECT_FALSE(Sees("row0/upgradeBtn"));
}

TEST_F(GoldMineView, TheNinthMilestoneIsTheLast) {
    // The cap goes above 3880 so that the level limit does not end the upgrades before the
    // milestones do. After the second tap the counter has to rest at 2000/2000.
    PullSourceManager::commonData.factoriesStats.tierStats[1].maxLevel[kCapacityUpgrade] = 5000;
    EngineAt(1).factoryData->upgradedNumber[kCapacityUpgrade] = 3880;
    Open(1);
    EXPECT_TRUE(Sees("\"1999/2000\""));
    Play(R"(tap row0/upgradeBtn
            tap row0/upgradeBtn
            wait 4
            see "2000/2000"
            expect /userAssetData/listCurrency/1 == 910)");
}

TEST_F(GoldMineView, EachTierPriceTurnsRedOnItsOwnShortageDiamondsIncluded) {
    Play("tap factory0/buildingBtn\nwait 0.5\ntap tierBtn\nwait 0.5");
    Node& prices = *Dialog::UpgradeFactoryDialogI->node().Find("moneyTrans");
    // Lists the price pills in child order, true where the text has lost its usual colour. The
    // last one is diamonds, as emptying that purse below shows.
    const auto shortOf = [&] {
        std::vector<bool> isShort;
        for (const Node* pill : prices.Children())
            isShort.push_back(pill->GetInChildren<Text>()->color != GameController::textColor);
        return isShort;
    };
    EXPECT_EQ(shortOf(), (std::vector{false, false, false}));

    UserAssetManager& purse = *UserAssetManager::Instance;
    const Number diamonds = purse.Balance(CurrencyType::diamond);
    // No frame runs between the change of the purse and the next look at the colours, so the open
    // dialog has to recolour its prices within the call itself.
    ASSERT_TRUE(purse.SubtractCurrenciesUser({CurrencyType::diamond, diamonds}, false, false));
    EXPECT_EQ(shortOf(), (std::vector{false, false, true}));
    purse.AddCurrenciesUser({CurrencyType::diamond, diamonds});
    EXPECT_EQ(shortOf(), (std::vector{false, false, false}));
}

TEST_F(GoldMineView, ATierUpEndsThoughItsShadeIsTappedAndThenTheMapPansAgain) {
    Play("include shared/raise_first_factory.pilot");
    // Eight taps a tenth of a second apart fall within the tier raise. They must neither cut it
    // short nor leave the map locked once it has ended.
    for (int i = 0; i < 8; ++i) Play("wait 0.1\ntap 620 1750");
    EXPECT_FALSE(View(0).isActive);
    EXPECT_FALSE(CanPan());
    RunSeconds(4);
    EXPECT_TRUE(View(0).isActive);
    EXPECT_EQ(EngineAt(0).factoryData->tier, 1);
    EXPECT_TRUE(CanPan());
}

TEST_F(GoldMineView, LeavingTheCityLosesNeitherATierNorAFactory) {
    Play("include shared/raise_first_factory.pilot\nwait 0.3");
    EnterTheCityAnew();
    // Read through the view and not the engine list, so it also proves that the rebuilt view is
    // tied to the factory with the raised tier.
    EXPECT_EQ(View(0).factoryEngine->factoryData->tier, 1);
    EXPECT_GT(EngineAt(0).progressValue, 0);

    GoldMineControl::Instance->nextGoldFactory->OnClickBuildBtn();
    Play("wait 2\ntap buyGoldBtn\nwait 0.5");
    // The second click comes while the site is under construction and must not bring the offer up
    // again, or one site could be paid for twice.
    GoldMineControl::Instance->nextGoldFactory->OnClickBuildBtn();
    EXPECT_FALSE(Sees("buyGoldBtn")) << "a site that is being built is not for sale";
    EnterTheCityAnew();
    // Four factories fill slots 0 to 3, so View(3) is the one just bought and the next site
    // carries number 4.
    EXPECT_EQ(Mine::Instance->NumberFactory(), 4);
    EXPECT_TRUE(View(3).isActive);
    EXPECT_EQ(GoldMineControl::Instance->nextGoldFactory->orderNumberOfGoldFactory, 4);
    EXPECT_TRUE(CanPan());
}

}  // namespace
}  // namespace wk
