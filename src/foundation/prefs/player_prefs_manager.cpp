/*
 * Stores each setting under a text key in the engine's Preferences; the getters and setters go
 * straight there and keep no copy. WriteDefaults serves two uses: OnCreate has it fill in only the
 * keys that are missing, while ResetPlayerPrefs has it overwrite the stored values too. Flags are
 * kept as text, which GetBool and SetBool translate. The setters check no range; the one limit, on
 * battle speed, is applied in OnCreate.
 */
#include "foundation/prefs/player_prefs_manager.hpp"

#include <algorithm>
#include <cctype>

#include "city/data/tech_card.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preferences.hpp"

namespace wk {
namespace {

// Stored values are found again by these exact strings, so changing one loses whatever was saved
// under the old text.
constexpr char kSoundVol[] = "sound vol";
constexpr char kMusicVol[] = "music vol";
constexpr char kLanguage[] = "language";
constexpr char kBattleSpeed[] = "battle speed";
constexpr char kRescueRound[] = "rescue round";
constexpr char kWorldMapLevelSearch[] = "worldmap level search";
constexpr char kWorldMapTypeSearch[] = "worldmap type search";
constexpr char kWarning18YearOld[] = "Warning18YearOld";

constexpr float kDefaultSoundVol = 0.9f;
constexpr float kDefaultMusicVol = 0.3f;
constexpr float kMaxBattleSpeed = 3;
// Ids 0 to 42 get a default; WriteDefaults neither fills in nor resets a larger one.
constexpr int kBeautyCount = 43;

// The number is part of the key: type 2 is stored as "is auto run card 2", so renumbering the
// types would hand each stored choice to another type.
std::string AutoRunKey(int techType) { return "is auto run card " + std::to_string(techType); }
std::string BeautyNewKey(int id) { return "is beauty new " + std::to_string(id); }
std::string GiftPackKey(int order) { return "gift pack time " + std::to_string(order); }
std::string DiamondPackKey(int order) { return "is diamond pack granted " + std::to_string(order); }

// True only for the four letters of "true" in any case, so the "True" that SetBool writes matches,
// while "1" gives false. The stored characters are taken as unsigned because std::tolower is
// undefined for most negative values.
bool GetBool(const std::string& key) {
    return std::ranges::equal(Preferences::GetString(key), std::string_view("true"),
                              [](unsigned char stored, char lower) { return std::tolower(stored) == lower; });
}

void SetBool(const std::string& key, bool value) { Preferences::SetString(key, value ? "True" : "False"); }

void WriteDefaults(bool overwrite) {
    // Without overwrite a stored sound volume of 0.5 stays; with it the volume goes back to 0.9.
    const auto isDue = [&](std::string_view key) { return overwrite || !Preferences::Has(key); };
    if (isDue(kSoundVol)) Preferences::SetFloat(kSoundVol, kDefaultSoundVol);
    if (isDue(kMusicVol)) Preferences::SetFloat(kMusicVol, kDefaultMusicVol);
    if (isDue(kLanguage)) Preferences::SetString(kLanguage, "English");
    for (int type = 0; type < kEnumCount<CardTechType>; ++type) {
        if (isDue(AutoRunKey(type))) SetBool(AutoRunKey(type), true);
    }
    if (isDue(kBattleSpeed)) Preferences::SetFloat(kBattleSpeed, 1);
    // An int that was never written reads as 0, so without this default a new device would seem to
    // have round 0 to play again.
    if (isDue(kRescueRound)) Preferences::SetInt(kRescueRound, PlayerPrefsManager::kNoRescueRound);
    for (int id = 0; id < kBeautyCount; ++id) {
        if (isDue(BeautyNewKey(id))) SetBool(BeautyNewKey(id), true);
    }
}

}  // namespace

void PlayerPrefsManager::OnCreate() {
    WriteDefaults(/*overwrite=*/false);
    // Runs after the defaults, so there is a speed to read. A stored 5 becomes 3, while a 2 stays.
    if (BattleSpeed() > kMaxBattleSpeed) SetBattleSpeed(kMaxBattleSpeed);
}

void PlayerPrefsManager::OnUpdate() {
    // The focus test lets a player type an r into a text field without losing the settings.
    if (Input::IsKeyDown(Key::R) && !Input::HasTextFocus()) ResetPlayerPrefs();
}

void PlayerPrefsManager::ResetPlayerPrefs() { WriteDefaults(/*overwrite=*/true); }

float PlayerPrefsManager::SoundVol() { return Preferences::GetFloat(kSoundVol); }
void PlayerPrefsManager::SetSoundVol(float volume) { Preferences::SetFloat(kSoundVol, volume); }

float PlayerPrefsManager::MusicVol() { return Preferences::GetFloat(kMusicVol); }
void PlayerPrefsManager::SetMusicVol(float volume) { Preferences::SetFloat(kMusicVol, volume); }

std::string PlayerPrefsManager::Language() { return Preferences::GetString(kLanguage); }
void PlayerPrefsManager::SetLanguage(std::string language) { Preferences::SetString(kLanguage, std::move(language)); }

float PlayerPrefsManager::BattleSpeed() { return Preferences::GetFloat(kBattleSpeed); }
void PlayerPrefsManager::SetBattleSpeed(float speed) { Preferences::SetFloat(kBattleSpeed, speed); }

int PlayerPrefsManager::RescueRound() { return Preferences::GetInt(kRescueRound); }
void PlayerPrefsManager::SetRescueRound(int round) { Preferences::SetInt(kRescueRound, round); }

bool PlayerPrefsManager::IsAutoRunCard(int techType) { return GetBool(AutoRunKey(techType)); }
void PlayerPrefsManager::SetAutoRunCard(int techType, bool isAutoRun) { SetBool(AutoRunKey(techType), isAutoRun); }

bool PlayerPrefsManager::IsBeautyNew(int id) { return GetBool(BeautyNewKey(id)); }
void PlayerPrefsManager::SetBeautyNew(int id, bool isNew) { SetBool(BeautyNewKey(id), isNew); }

// WriteDefaults skips this key and those of the functions below, so a reset neither ends a running
// pack nor takes back a grant.
int PlayerPrefsManager::GetGiftPackTime(int order) { return Preferences::GetInt(GiftPackKey(order)); }
void PlayerPrefsManager::SetGiftPackTime(int order, int seconds) { Preferences::SetInt(GiftPackKey(order), seconds); }

bool PlayerPrefsManager::IsDiamondPackGranted(int order) { return GetBool(DiamondPackKey(order)); }
void PlayerPrefsManager::SetDiamondPackGranted(int order, bool isGranted) { SetBool(DiamondPackKey(order), isGranted); }

int PlayerPrefsManager::WorldMapLevelSearch() { return Preferences::GetInt(kWorldMapLevelSearch); }
void PlayerPrefsManager::SetWorldMapLevelSearch(int level) { Preferences::SetInt(kWorldMapLevelSearch, level); }

int PlayerPrefsManager::WorldMapTypeSearch() { return Preferences::GetInt(kWorldMapTypeSearch); }
void PlayerPrefsManager::SetWorldMapTypeSearch(int type) { Preferences::SetInt(kWorldMapTypeSearch, type); }

int PlayerPrefsManager::Warning18YearOld() { return Preferences::GetInt(kWarning18YearOld); }
void PlayerPrefsManager::SetWarning18YearOld(int value) { Preferences::SetInt(kWarning18YearOld, value); }

}  // namespace wk
