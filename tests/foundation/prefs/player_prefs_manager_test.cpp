/*
 * Checks which preferences outlast a new start of their manager and which are reset by the R key.
 * A second Prefs component added to the running scene stands for the later start, and a key that
 * is fed in is handled when the next frame runs.
 */
#include "foundation/prefs/player_prefs_manager.hpp"

#include "engine/input/input.hpp"
#include "support/records_fixture.hpp"

namespace wk {
namespace {

using Prefs = PlayerPrefsManager;
using PlayerPrefs = RecordsTest;

TEST_F(PlayerPrefs, ALaterStartKeepsChoicesAndCapsTheBattleSpeed) {
    Prefs::SetMusicVol(0);
    Prefs::SetBattleSpeed(5);
    Prefs::SetBeautyNew(3, false);
    // Written in capitals, while the manager itself writes False below, so reading must not depend
    // on the case.
    Preferences::SetString("is auto run card 4", "TRUE");

    Stage::Scene().AddChild("restarted").Add<Prefs>();

    // The 0 is a stored choice and must not be taken for a missing value; the sound volume and the
    // rescue round were not set and give their defaults.
    EXPECT_EQ(Prefs::MusicVol(), 0);
    EXPECT_EQ(Prefs::SoundVol(), 0.9f);
    EXPECT_EQ(Prefs::BattleSpeed(), 3);
    EXPECT_EQ(Prefs::RescueRound(), -1);
    EXPECT_EQ(Preferences::GetString("is beauty new 3"), "False");
    EXPECT_TRUE(Prefs::IsBeautyNew(42));
    EXPECT_TRUE(Prefs::IsAutoRunCard(4));
}

TEST_F(PlayerPrefs, TheRKeyResetsAllButThePacksUnlessThePlayerIsTyping) {
    struct Field : InputHandler {
        bool Takes(Gesture) const override { return false; }
        void OnPointer(PointerEvent, const Pointer&) override {}
    };
    Prefs::SetLanguage("Turkish");
    Prefs::SetGiftPackTime(1, 90);
    Prefs::SetDiamondPackGranted(5, true);

    // While a field has the text focus, R is a typed letter, so the first press must change
    // nothing.
    Input::SetTextFocus(&Stage::Scene().AddChild("field").Add<Field>());
    Input::FeedKey(Key::R);
    engine.Frame();
    EXPECT_EQ(Prefs::Language(), "Turkish");

    Input::SetTextFocus(nullptr);
    Input::FeedKey(Key::R);
    engine.Frame();
    EXPECT_EQ(Prefs::Language(), "English");
    EXPECT_EQ(Prefs::GetGiftPackTime(1), 90);
    EXPECT_TRUE(Prefs::IsDiamondPackGranted(5));
}

}  // namespace
}  // namespace wk
