/*
 * Bakes sound recipes and tunes, then checks their length, loudness and complaints, and how
 * sources play them. Loudness is measured on the decoded result, so it includes what the bake and
 * the encoding did. The playback test needs a running stage, because sources end when the clock
 * passes their clip's length.
 */
#include "bake/baked_stage.hpp"
#include "bake/clip.hpp"
#include "engine/audio/audio.hpp"

namespace wk::bake {
namespace {

class Sounds : public Baked {
protected:
    // Decodes the baked sound to raw floats with sox and converts the measured loudness to
    // decibels. Raw data has no header, so the caller must give the right channel count: 1 for the
    // recipes here, 2 for the tune.
    float DecibelsOf(std::string_view name, int channels = 1) {
        WriteFile(scratch.File("heard.ogg"), Resources::LoadSound(name).ogg);
        scratch.Run({"sox", scratch.File("heard.ogg"), scratch.File("heard.f32")}, 0);
        return 20 * std::log10(Clip::Read(scratch.File("heard.f32"), channels).Loudness());
    }

    static constexpr std::string_view kTuneHead = "% Scales\nX:1\nT:Short tune\nL:1/4\nQ:1/4=120\nK:C\n";
};

TEST_F(Sounds, LayersAreTimedAndEverythingIsLevelledAlike) {
    Write("audio/ui.sfx", R"(
.beep: synth .2 sine C#5  # only a part
loud: synth .3 square 300
faint: synth .3 sine 300 gain -30
soft: from loud
  level -6
layered:
  from .beep
  @.5 from .beep gain -3
  > synth .1 sine 600
  = repeat 1
)");
    Write("audio/music.abc", std::string(kTuneHead) + "CDEF|GABc|\n");
    BakeAndOpen();
    // The second beep starts at 0.5 and ends at 0.7, the part after ">" follows on to 0.8, and one
    // repeat doubles that to 1.6.
    EXPECT_NEAR(Resources::LoadSound("layered").seconds, 1.6f, 0.01f);
    // Eight quarter notes at 120 a minute last 4 seconds, and the tolerance leaves room for the
    // last note to ring out.
    EXPECT_NEAR(Resources::LoadSound("Short tune").seconds, 5, 1);
    // The leading dot keeps a recipe out of the baked sounds, though others can still build on it.
    EXPECT_FALSE(Resources::FindSound(".beep"));
    const float loud = DecibelsOf("loud");
    // Levelling undoes the gain of -30, while an explicit level is kept as an offset from the
    // common loudness.
    EXPECT_NEAR(DecibelsOf("faint"), loud, 1);
    EXPECT_NEAR(DecibelsOf("Short tune", 2), loud, 1);
    EXPECT_NEAR(DecibelsOf("soft"), loud - 6, 1);
}

TEST_F(Sounds, ABadRecipeNamesItsFileAndLine) {
    ExpectComplaints("audio/bad.sfx", {{"synth 1 sine 300", ":1: expected \"name:\""},
                                       {"a:\n  synht .1 sine 300", ":2: unknown effect \"synht\""},
                                       {"a:\n  synth .1 sine 300 lowpass", ":2: sox FAIL lowpass"},
                                       {"a: synth sine 300", "does not end"},
                                       {"a: from a", "no recipe above"},
                                       {"a: @-1 synth .1 sine 300", "expected a number"},
                                       {"a:", "is silent"}});
}

TEST_F(Sounds, ABadTuneNamesItsFileAndLine) {
    ExpectComplaints("audio/bad.abc",
                     {{std::string(kTuneHead) + "\nCD?F|", ":8: "}, {"X:1\nK:C\nC", "needs its name"}});
}

// No sound device here: what plays follows the clock alone.
using Sources = BakedStage;

TEST_F(Sources, PlayForTheirClipsLengthOrLoopAndMusicHandsOver) {
    Write("audio/ui.sfx", "short: synth .5 sine 300\nlong: synth 2 sine 300\n");
    BakeAndOpen();
    AudioSource beep("short", AudioBus::Sound);
    AudioSource theme("long", AudioBus::Music);
    AudioSource other("short", AudioBus::Music);
    EXPECT_NEAR(beep.Length(), 0.5f, 0.01f);

    beep.Play();
    theme.loop = true;
    theme.Play();
    // Checks just before and just after the clip's 0.5 seconds. The looping theme is still on
    // after 3.6 seconds, well past its own 2.
    RunSeconds(0.4f);
    EXPECT_TRUE(beep.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(beep.IsPlaying());
    RunSeconds(3);
    EXPECT_TRUE(theme.IsPlaying());

    other.Play();
    // A source starting on the music bus stops the one playing there. The beep is on the other bus
    // and leaves the music alone.
    EXPECT_FALSE(theme.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    beep.Play();
    EXPECT_TRUE(other.IsPlaying());
    other.Stop();
    EXPECT_FALSE(other.IsPlaying());

    AudioMixer::SetDecibels(AudioBus::Music, -200);
    // Values below the mixer's floor are raised to it.
    EXPECT_EQ(AudioMixer::Decibels(AudioBus::Music), AudioMixer::kSilenceDecibels);
    EXPECT_THAT(faults, testing::IsEmpty());
}

}  // namespace
}  // namespace wk::bake
