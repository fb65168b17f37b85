/*
 * Executes the no-ads grant twice and checks that the flag, the potions and the player action each
 * come once. Check gives the verdict without changing anything, and Execute is run even after a
 * refusal to show that it pays nothing then.
 */
#include "events/giftstore/grant_no_ads.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class NoAdsGrant : public GameTest {
protected:
    void SetUp() override {
        options.galleryPage = "purse";
        Launch();
        // Set after the launch, so that whatever state was loaded cannot refuse the first grant.
        UserAssetManager::Instance->data.isNoAds = false;
        listener = PlayerActions::OnPlayerAction.AddUnowned([this](const PlayerAction& action) {
            if (action.kind == PlayerActionKind::grantNoAds) ++grants;
        });
    }
    // The listener holds this fixture, while the event outlives it.
    void TearDown() override { PlayerActions::OnPlayerAction.Remove(listener); }

    static Number Potions() { return UserAssetManager::Instance->Balance(CurrencyType::potion); }

    ListenerId listener{};
    int grants = 0;
};

TEST_F(NoAdsGrant, IsGrantedOnceWithItsPotionsInThePurseBeforeTheyFly) {
    const Number before = Potions();
    ASSERT_FALSE(Check(GrantNoAds{}));
    Execute(GrantNoAds{});
    EXPECT_TRUE(UserAssetManager::Instance->data.isNoAds);
    // No frame has run since the grant, so the balance cannot depend on an animation.
    EXPECT_EQ(Potions(), before.AddNumber(kNoAdsPotions));
    EXPECT_EQ(grants, 1);

    EXPECT_EQ(Check(GrantNoAds{}).kind, Refusal::maxed);
    Execute(GrantNoAds{});
    EXPECT_EQ(Potions(), before.AddNumber(kNoAdsPotions));
    EXPECT_EQ(grants, 1);
}

}  // namespace
}  // namespace wk
