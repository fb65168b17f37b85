// The choices that belong to the device rather than to the account. Nothing else touches the preference keys.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace wk {

// As a component it writes the defaults of missing keys, and resets them all when R is pressed.
class PlayerPrefsManager : public Component {
public:
    static constexpr int kNoRescueRound = -1;

    static float SoundVol();
    static void SetSoundVol(float volume);
    static float MusicVol();
    static void SetMusicVol(float volume);
    static std::string Language();
    static void SetLanguage(std::string language);
    static float BattleSpeed();
    static void SetBattleSpeed(float speed);
    // The lost round to play again.
    static int RescueRound();
    static void SetRescueRound(int round);
    static bool IsAutoRunCard(int techType);
    static void SetAutoRunCard(int techType, bool isAutoRun);
    static bool IsBeautyNew(int id);
    static void SetBeautyNew(int id, bool isNew);

    // Puts back the defaults of everything above.
    static void ResetPlayerPrefs();

    // Seconds of play left on a timed gift pack; 0 when it is not on offer.
    static int GetGiftPackTime(int order);
    static void SetGiftPackTime(int order, int seconds);
    static bool IsDiamondPackGranted(int order);
    static void SetDiamondPackGranted(int order, bool isGranted);

    // Kept for the world map's search and the age warning, which do not use them yet; 0 until written.
    static int WorldMapLevelSearch();
    static void SetWorldMapLevelSearch(int level);
    static int WorldMapTypeSearch();
    static void SetWorldMapTypeSearch(int type);
    static int Warning18YearOld();
    static void SetWarning18YearOld(int value);

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace wk
