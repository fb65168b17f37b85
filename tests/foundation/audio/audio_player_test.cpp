/*
 * Plays clips in simulated time and checks which are sounding, how many completions have run and
 * what volume the mixer holds. Waits are measured in clip lengths, so a replaced clip of another
 * duration does not upset the tests. Sounds and music sit in separate lists of the player, read
 * through Sound and Music.
 */
#include "foundation/audio/audio_player.hpp"

#include "engine/assets/resources.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kClip[] = "sounds_rewards";

// Held at "Checking server", where nothing else makes a sound.
class Sounds : public GameTest {
protected:
    Sounds() {
        std::string error;
        session = pilot::Session::Launch(options, {.isHostUp = false}, error);
    }

    static double Length(std::string_view name) { return static_cast<double>(Resources::LoadSound(name).seconds); }

    // A track can be listed without sounding, so the ones that are not playing are left out.
    static std::vector<std::string> Playing(const std::vector<Audio>& current) {
        std::vector<std::string> names;
        for (const Audio& aud : current)
            if (aud->IsPlaying()) names.push_back(aud->Name());
        return names;
    }
    static auto Sound() { return Playing(AudioPlayer::Instance->listCurrentSound); }
    static auto Music() { return Playing(AudioPlayer::Instance->listCurrentMusic); }

    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(Sounds, ASecondCallStartsOverUnlessToldNotToAndBothComplete) {
    for (const bool ignoreIfPlaying : {false, true}) {
        completions = 0;
        PlaySound(kClip, {.onDone = count});
        RunSeconds(Length(kClip) / 2);
        PlaySound(kClip, {.onDone = count, .ignoreIfPlaying = ignoreIfPlaying});
        RunSeconds(Length(kClip) * 0.75);
        // In clip lengths, the second call comes at 0.5 and this check at 1.25. A restarted clip
        // sounds until 1.5, while an ignored call lets the first one end at 1. Either way one
        // completion has run by now, and the other must be in by 1.75.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Sound().empty(), ignoreIfPlaying);

        RunSeconds(Length(kClip) / 2);
        EXPECT_EQ(completions, 2);
        EXPECT_THAT(AudioPlayer::Instance->listCurrentSound, IsEmpty());
    }
}

TEST_F(Sounds, LeavingTheSceneSilencesLoopsAndDropsCompletions) {
    PlaySound(kClip, {.loop = true});
    RunSeconds(2 * Length(kClip));
    // After two lengths only a looping clip is still sounding. The track is held here so that it
    // can be asked again once the scene has been left.
    const Audio loop = AudioPlayer::Instance->listCurrentSound.at(0);
    EXPECT_TRUE(loop->IsPlaying());

    PlaySound("item_fly", {.onDone = count});
    LoadSceneManager::BeforeExitScene();
    // Twice the clip's length, so a completion that was only delayed would still be counted.
    RunSeconds(2 * Length("item_fly"));
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_EQ(completions, 0);
}

TEST_F(Sounds, TheCityPlaysBothPiecesWithItsIntroBetween) {
    MusicGlobal::Instance->PlayBgMusic();
    std::vector<std::string> pieces;
    for (int i = 0; i < 2; ++i) {
        EXPECT_THAT(Sound(), ElementsAre("vedio_bg_1"));
        ASSERT_TRUE(session->RunFor(Length("vedio_bg_1") + 1, [] { return !Music().empty(); }));
        pieces.push_back(Music().front());
        // Ends just after the piece, when the intro must already be sounding again for the next
        // round.
        RunSeconds(Length(pieces.back()) + 0.1);
    }
    // Either piece may come first, but playing the same one twice fails.
    EXPECT_THAT(pieces, testing::UnorderedElementsAre("big_map_music", "main_city_music"));
}

TEST_F(Sounds, BattleMusicDoesNotFollowOutOfItsPause) {
    MusicGlobal::Instance->PlayBattleBgMusic();
    RunSeconds(1.1);
    ASSERT_THAT(Music(), ElementsAre(testing::StartsWith("battle")));
    // Ends in the silence between two pieces. Leaving the scene now must cancel the next piece,
    // which would otherwise have time to start in the 2 seconds below, as the first one did within
    // 1.1.
    RunSeconds(Length(Music().front()) + 0.3);
    ASSERT_THAT(Music(), IsEmpty());

    LoadSceneManager::BeforeExitScene();
    RunSeconds(2);
    EXPECT_THAT(Music(), IsEmpty());
}

TEST_F(Sounds, MutingKeepsTheStoredVolumeAndZeroIsSilence) {
    // Decibels are 20 times the base-10 logarithm of the volume: 0.1 gives -20 and 0.01 gives -40.
    // Muting sets -60 on the mixer and leaves the stored volume alone.
    AudioPlayer::ChangeMusicVol(0.1f, true);
    AudioPlayer::MuteMusic();
    EXPECT_NEAR(AudioMixer::Decibels(AudioBus::Music), -60, 0.01);
    AudioPlayer::UnMuteMusic();
    EXPECT_NEAR(AudioMixer::Decibels(AudioBus::Music), -20, 0.01);
    AudioPlayer::MuteMusic();
    AudioPlayer::ChangeMusicVol(0.01f, true);  // the slider, moved meanwhile
    // Has to bring back the volume stored while muted, 0.01, and not the 0.1 from before the mute.
    AudioPlayer::UnMuteMusic();
    EXPECT_NEAR(AudioMixer::Decibels(AudioBus::Music), -40, 0.01);

    AudioPlayer::ChangeSoundVol(0, true);
    // Zero has no logarithm, so it is given a fixed floor of its own, below the muted level.
    EXPECT_EQ(AudioMixer::Decibels(AudioBus::Sound), -80);
    EXPECT_EQ(PlayerPrefsManager::SoundVol(), 0);
}

}  // namespace
}  // namespace wk
