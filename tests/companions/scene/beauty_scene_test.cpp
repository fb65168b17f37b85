#include "companions/collection/beauty_data_manager.hpp"
#include "companions/collection/beauty_models.hpp"
#include "companions/dates/date_beauty_panel.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/files.hpp"
#include "foundation/audio/audio_player.hpp"
#include "support/game_test.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr int kAssistant = 31;

// Her assistant alone, at level 0 with ten date turns, in the companions' scene.
class BeautyScene : public GameTest {
protected:
    void SetUp() override {
        Boot(ReadFile(WALLKEEP_TESTS_FOLDER "/records/companions.json").value());
        ASSERT_TRUE(Play("until missionBtn\nwait 3\ntap beautyBtn\nuntil randomDateBtn\nwait 2"));
    }

    static const BeautyData& Assistant() { return *BeautyDataManager::Instance->data.GetBeauty(kAssistant); }
    static bool IsVoiceHeard() {
        for (const Audio& aud : AudioPlayer::Instance->listCurrentSound)
            if (aud->IsPlaying() && aud->Name().starts_with("g31-")) return true;
        return false;
    }
};

TEST_F(BeautyScene, HerVoiceComesTwoSecondsIntoTheDateAndTheBarFillsInThreeOfGameTime) {
    ASSERT_TRUE(Play("tap randomDateBtn\nwait 1.9"));
    EXPECT_FALSE(IsVoiceHeard());
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_TRUE(IsVoiceHeard());

    Time::SetScale(2);  // the bar follows the game's time, the hints and the voice do not
    ASSERT_TRUE(Play("tap DateBeautyPanel/touchPanel\nwait 1.4"));
    EXPECT_EQ(Assistant().level, 0);
    ASSERT_TRUE(Play("wait 0.2"));
    Time::SetScale(1);
    EXPECT_EQ(std::pair(Assistant().level, Assistant().currentExp.IntValue()), std::pair(1, 50));
}

// She comes out of the dark late: a quintic ease-in, in real time whatever the game's speed.
TEST_F(BeautyScene, TheDateOpensOutOfBlackThatLiftsInItsSecondSecond) {
    const Image& dark = *FullSizePanelBeautySceneManager::Instance2->darkPanelDate;
    Time::SetScale(2);
    ASSERT_TRUE(Play("tap randomDateBtn\nwait 1"));
    Time::SetScale(1);
    ASSERT_TRUE(dark.node().IsActiveInHierarchy());
    EXPECT_NEAR(dark.color.a, 1 - 1.0f / 32, 0.01f);
    ASSERT_TRUE(Play("wait 1.1"));
    EXPECT_FALSE(dark.node().IsActiveInHierarchy());
}

// The back key skips the warning; it must still stop the bar and take the hints away.
TEST_F(BeautyScene, TheBackKeyEndsADateWithNothingOfItLeftRunning) {
    ASSERT_TRUE(Play("tap randomDateBtn\nwait 1\ntap DateBeautyPanel/touchPanel\nwait 1\nback\nwait 4"));
    EXPECT_FALSE(DateBeautyPanel::Instance->IsOpen);
    EXPECT_EQ(Assistant().currentExp.IntValue(), 0);
    DateBeautyPanel& date = *DateBeautyPanel::Instance;
    for (const Ref<Node>& hinted : {Ref<Node>(date.touchPanel->node()), Ref<Node>(date.backBtn->node())})
        EXPECT_FALSE(NoticeEffectManager::Instance->CheckEffect(NoticeType::focusFingerCV, *hinted));
    EXPECT_EQ(BeautyDataManager::Instance->data.randomDate, 9);
}

TEST_F(BeautyScene, ASkinThatNobodyDrewIsHerFirstOutfit) {
    EXPECT_EQ(OutfitRig(kAssistant, 4), "Rigs/Companion outfits/31");
    EXPECT_EQ(OutfitRig(kAssistant, 0), "Rigs/Companion outfits/31");
}

}  // namespace
}  // namespace wk
