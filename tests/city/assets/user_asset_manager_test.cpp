/*
 * Exercises the player's purse, energy, experience and VIP points on the live manager after a
 * launch. Tests change balances through the manager or directly in its data, let time run or
 * pretend an absence, and then compare the balances with the events heard. Names of events are
 * collected in heard in the order they fire, so both their number and their order are checked.
 */
#include "city/assets/user_asset_manager.hpp"

#include <nlohmann/json.hpp>
#include <sstream>

#include "city/buffs/buff_manager.hpp"
#include "engine/platform/files.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "support/game_test.hpp"
#include "ui/dialog/dialog.hpp"

namespace wk {
namespace {

using enum CurrencyType;
using testing::ElementsAre;

class UserAssets : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        ComeBackAfter(0);
    }

    static UserAssetManager& Assets() { return *UserAssetManager::Instance; }
    static int Has(CurrencyType type) { return Assets().Balance(type).IntValue(); }

    // The length of the absence has to be set before the return is announced, since the return is
    // what makes use of it.
    static void ComeBackAfter(int seconds) {
        WorldClockManager::offlineSecond = seconds;
        GameController::OnBackToTheGame();
    }

    // The name is captured by value because the event fires long after this call has ended.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Add(&Assets(), [this, name](Args...) { heard.push_back(name); });
    }

    // As analytics heard of them.
    std::vector<int> ShownLevelsReported() const {
        // A missing log reads as empty text and gives no levels. Entries without parameters are
        // skipped; each parameter is a pair of name and value.
        std::vector<int> levels;
        std::istringstream lines(ReadFile(folder.Path() / "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            const auto entry = nlohmann::json::parse(line);
            for (const auto& parameter : entry.value("parameters", nlohmann::json::array()))
                if (parameter.at(0) == "user_level") levels.push_back(parameter.at(1).get<int>());
        }
        return levels;
    }

    std::vector<std::string> heard;
};

TEST_F(UserAssets, SpendsAllOrNothingAndAnnouncesOnlyWhatItTook) {
    Note(UserAssetManager::OnChangeCurrencies, "change");
    Note(UserAssetManager::OnLostCurrency, "lost");
    // The gold would suffice but the potions are one short of 101, so the unchanged gold shows
    // that nothing is taken before every price is checked.
    EXPECT_FALSE(Assets().SubtractCurrenciesUser(std::vector<Currency>{{gold, 100}, {potion, 101}}, false, false));
    EXPECT_EQ(Has(gold), 10000);
    // A price of zero is accepted but not announced. Only the potions are, so heard has one entry
    // of each kind, and the refused call above added none.
    EXPECT_TRUE(Assets().SubtractCurrenciesUser(std::vector<Currency>{{diamond, 0}, {potion, 100}}, false, false));
    EXPECT_EQ(Has(potion), 0);
    EXPECT_THAT(heard, ElementsAre("change", "lost"));
}

// A buff of 50 makes regeneration half as fast again: the 3 seconds left pass in 2, and a full 180
// in 120. Spending 2 leaves 98, so 99 is reached after about 2 seconds and 100 after about 122,
// between the checks at 121.8 and 123.8.
TEST_F(UserAssets, EnergyRegeneratesPointAfterPointUpToItsCeiling) {
    BuffManager::IncreaseRegenEnergy.SetBuffValue("Hospital", 50);
    Assets().data.energyTime = 3;
    ASSERT_TRUE(UserAssetManager::CheckEnergy(2));
    RunSeconds(2.1);
    EXPECT_EQ(Has(energy), 99);
    RunSeconds(119.7);
    EXPECT_EQ(Has(energy), 99);
    RunSeconds(2);
    EXPECT_EQ(Has(energy), 100);
    EXPECT_EQ(Assets().data.energyTime, 180);
    EXPECT_FALSE(Assets().IsIncreasingEnergy());
}

// With 90 points and 50 seconds to the next, an absence of 1000 gives one point after 50 and five
// more in 900, so 96. The last 50 seconds leave 130 of 180, and the first tick makes it 129. From
// 97 the ceiling is reached and the timer is reset; at 100 it is left alone.
TEST_F(UserAssets, AnAbsenceRefillsEnergy) {
    // Regeneration spends its first tick as it resumes.
    for (const auto [before, after, timeLeft] : {std::array{90, 96, 129}, {97, 100, 180}, {100, 100, 50}}) {
        // Relies on energy being the last currency in the list.
        Assets().data.listCurrency.back() = before;
        Assets().data.energyTime = 50;
        ComeBackAfter(1000);
        EXPECT_EQ(Has(energy), after);
        EXPECT_EQ(Assets().data.energyTime, timeLeft);
    }
}

TEST_F(UserAssets, TheRefillChargesOnlyWhenItGivesSomething) {
    const auto accept = [this] {
        RunSeconds(0.5);
        Tap("\"20\"");
        RunSeconds(0.5);
    };
    ASSERT_TRUE(UserAssetManager::CheckEnergy(60));
    // Only 40 points are left, so the check fails and brings up the offer that accept taps. The
    // first try finds no diamonds and changes nothing.
    EXPECT_FALSE(UserAssetManager::CheckEnergy(60));
    accept();
    EXPECT_EQ(Has(energy), 40);

    Assets().AddCurrenciesUser({diamond, 50});
    // No new check is made here: the offer is still open from the try that failed. It now takes 20
    // of the 50 diamonds.
    accept();
    EXPECT_EQ(Has(energy), 100);
    EXPECT_EQ(Has(diamond), 30);

    // Energy is already full, so accepting must neither charge nor leave the offer on the screen.
    UserAssetManager::BuyFullEnergy();
    accept();
    EXPECT_EQ(Has(diamond), 30);
    EXPECT_FALSE(Sees("\"20\""));
}

TEST_F(UserAssets, ExperienceCrossesSeveralLevelsAtOnce) {
    GAManager::InitializeFirebaseAnalytics();
    Assets().AddExp(100);
    Note(UserAssetManager::OnUserUpLevel, "level");
    UserAssetManager::OnExpChange.Add(&Assets(), [this](int levels) { heard.push_back(std::to_string(levels)); });
    // Together with the first 100, the 50 complete a level of 150; 600 and 1350 complete two more.
    // The final 600 remain, a quarter of the 2400 that the next level needs.
    Assets().AddExp(50 + 600 + 1350 + 600);
    // Each level is announced by itself, then the change of experience once with the number of
    // levels gained.
    EXPECT_THAT(heard, ElementsAre("level", "level", "level", "3"));
    EXPECT_EQ(Assets().data.currentExp.IntValue(), 600);
    EXPECT_FLOAT_EQ(UserAssetManager::expRate, 0.25f);
    EXPECT_EQ(UserAssetManager::energyMax, 109);
    // The ceiling rises with the levels but the balance does not, so regeneration has to start
    // again.
    EXPECT_EQ(Has(energy), 100);
    EXPECT_TRUE(Assets().IsIncreasingEnergy());
    EXPECT_THAT(ShownLevelsReported(), ElementsAre(2, 3, 4));
}

TEST_F(UserAssets, VipLevelsBringRewardsAndBuffsAndStopAtTheTop) {
    const auto& rows = PullSourceManager::commonData.vipRewardStats;
    const UserAssetData& data = Assets().data;
    Assets().UpdateDataAfterGetVipReward();
    EXPECT_TRUE(data.isGetVipReward);

    Assets().AddVipPoint(1);
    // Both rows are paid for in full, and 1 + 4 points are left over, hence the 5 below.
    Assets().AddVipPoint(rows[1].points + rows[2].points + 4);
    EXPECT_EQ(data.vip, 2);
    EXPECT_EQ(data.currentVipPoint, 5);
    // Two levels were gained, so two rewards are due, and the flag turns true only when the second
    // has been taken.
    for (const bool isLast : {false, true}) {
        Assets().UpdateDataAfterGetVipReward();
        EXPECT_EQ(data.isGetVipReward, isLast);
    }

    // Adding the largest int to points already held would overflow a plain sum. Level and points
    // must both stop at their limits, also when more arrives at the top.
    for (int i = 0; i < 2; ++i) Assets().AddVipPoint(std::numeric_limits<int>::max());
    EXPECT_EQ(data.vip, UserAssetManager::vipMax);
    EXPECT_EQ(data.currentVipPoint, UserAssetManager::VipPointToUpVip());
    const BuffStats& granted = rows.back().buffsStats.at(0);
    EXPECT_EQ(BuffManager::GetBuff(granted.id)->GetBuffValue("vip"), granted.buffValue);
    GameController::ResetLocalDataAndState();
    EXPECT_FALSE(BuffManager::GetBuff(granted.id)->CheckHasBuff("vip"));
}

TEST_F(UserAssets, AGrantedItemsVipPointsAreCreditedOnceHoweverTheirViewCloses) {
    PullSourceManager::commonData.vipPointStats = {{"no ads", 30}, {"gift pack 0", 0}};
    const UserAssetData& data = Assets().data;
    // A name that is not in the table and one worth zero points are treated alike: no view opens.
    for (const char* unknown : {"diamond pack 9", "gift pack 0"}) {
        Assets().ShowAndAddVipPoint(unknown);
        RunSeconds(0.5);
        EXPECT_FALSE(Dialog::Instance->isOpenDialog) << unknown;
    }

    // The expected balance grows from 0 to 30 to 60, once for each way of closing the view.
    int points = 0;
    for (const char* close : {"buttons/normalBtn", "RewardViewDialog/closeBtn"}) {
        Assets().ShowAndAddVipPoint("no ads");
        RunSeconds(0.5);
        EXPECT_EQ(data.currentVipPoint, points) << "shown before it is credited";
        ASSERT_TRUE(Tap(close));
        RunSeconds(1);
        points += 30;
        EXPECT_EQ(data.currentVipPoint, points) << close;
        EXPECT_FALSE(Dialog::Instance->isOpenDialog);
    }
}

}  // namespace
}  // namespace wk
