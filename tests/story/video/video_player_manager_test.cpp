/*
 * Plays videos through the manager and checks subtitles, muting, endings and the panel for a lost
 * connection. The constructor hides the load panel, and each finished or skipped story adds one to
 * endings.
 */
#include "story/video/video_player_manager.hpp"

#include "foundation/app/internet_checker.hpp"
#include "foundation/audio/audio_player.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

class Video : public GameTest {
protected:
    Video() {
        Boot();
        VideoPlayerManager::Instance->DeactiveLoadPanel();
    }

    void PlayStory() {
        VideoPlayerManager::Instance->StoryVideo([this] { ++endings; });
    }

    int endings = 0;
};

TEST_F(Video, TheStoryShowsItsSubtitlesOnTimeAndEnds) {
    PlayStory();
    EXPECT_TRUE(AudioPlayer::isMuteMusic && AudioPlayer::isMuteSound);
    // Added up, the first subtitle is absent at 0.9 seconds, there at 1.1 and gone by 7.1; another
    // shows at 8.1, and the picture is gone by 32.1.
    Play(
        "wait 0.9\n not-see subtitle\n wait 0.2\n see \"It began on an ordinary morning.\"\n"
        "wait 6\n not-see subtitle\n wait 1\n see subtitle\n wait 24\n not-see videoRenderer");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(AudioPlayer::isMuteMusic || AudioPlayer::isMuteSound);
}

TEST_F(Video, SkippingEndsItOnceAndALoopNeverEnds) {
    PlayStory();
    Play("wait 2\n tap Video/skipBtn\n wait 8\n not-see subtitle");
    EXPECT_FALSE(AudioPlayer::isMuteMusic);

    VideoPlayerManager::Instance->PlayVideo("mp4/story", {"story video", "fog"}, true, [this] { ++endings; }, 0);
    Play("wait 70\n see \"Then the green fog rolled in.\"\n not-see Video/skipBtn");
    VideoPlayerManager::Instance->StopPlayVideo();
    // The one ending is that of the skip; neither the loop nor stopping it adds another.
    EXPECT_EQ(endings, 1);
}

TEST_F(Video, ThePanelCoversALostConnection) {
    InternetChecker::OnNwStateChange(false);
    EXPECT_TRUE(Sees("\"Reconnecting...\""));
    InternetChecker::OnNwStateChange(true);
    EXPECT_FALSE(Sees("inforLoadingText"));
}

}  // namespace
}  // namespace wk
