/*
 * Plays clips through two lists of current sources, one for sounds and one for music, and sets the
 * level of their two mixer buses. Each play starts a task that waits one clip length, then takes
 * the clip off its list and calls back. Leaving a scene stops both lists and those tasks together.
 * Volumes go to the mixer at once and to the player's preferences only on request.
 */
#include "foundation/audio/audio_player.hpp"

#include "foundation/app/debug_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

// Comes out at -60 dB, since 20 * log10(0.001) = -60.
constexpr float kMuteLevel = 0.001f;

// Converts a linear level to decibels: 1 gives 0 dB and 0.5 about -6 dB. Zero has no logarithm, so
// it takes the mixer's silence level.
void SetVolume(AudioBus bus, float value) {
    AudioMixer::SetDecibels(bus, value > 0 ? 20 * std::log10(value) : AudioMixer::kSilenceDecibels);
}

}  // namespace

void AudioPlayer::OnCreate() {
    LoadSceneManager::BeforeExitScene.Add(this, [this] { OnOutScene(); });
}

void AudioPlayer::OnStart() {
    ChangeMusicVol(PlayerPrefsManager::MusicVol(), true);
    ChangeSoundVol(PlayerPrefsManager::SoundVol(), true);
}

void AudioPlayer::OnOutScene() {
    StopList(listCurrentSound);
    StopList(listCurrentMusic);
    // Ends the pending waits as well, so no `onDone` from the old scene runs in the next one.
    StopAllTasks();
}

TaskHandle AudioPlayer::PlayAud(std::vector<Audio>& current, const Audio& aud, PlayOptions options) {
    if (options.stopOther) StopList(current);
    if (std::ranges::find(current, aud) == current.end()) current.push_back(aud);
    aud->loop = options.loop;
    if (!aud->IsPlaying() || !options.ignoreIfPlaying) aud->Play();
    // `current` is captured by reference, which holds because both callers pass a member list of
    // this player. The start time tells plays apart: if a clip is restarted halfway, the first
    // wait finds a different start time and leaves the entry alone.
    return Start(Master::WaitAndDoIE(aud->Length(), [&current, aud, startedAt = aud->StartTime(), options] {
        // A clip that was started over since is still current: its newer wait takes it off the list.
        if (!aud->loop && aud->StartTime() == startedAt) std::erase(current, aud);
        Call(options.onDone);
    }));
}

void AudioPlayer::StopSound(std::string_view name) {
    const auto found = std::ranges::find(listCurrentSound, name, &AudioSource::Name);
    if (found == listCurrentSound.end()) return DebugManager::Log("cannot find sound to stop " + std::string(name));
    (*found)->Stop();
    listCurrentSound.erase(found);
}

void AudioPlayer::StopAllTutSound() {
    // Walks a copy, because `StopSound` erases from the list itself.
    for (const Audio& aud : std::vector(listCurrentSound))
        if (aud->Name().find("Tut") != std::string::npos) StopSound(aud->Name());
}

void AudioPlayer::StopList(std::vector<Audio>& list) {
    for (const Audio& aud : list) aud->Stop();
    list.clear();
}

void AudioPlayer::ChangeSoundVol(float value, bool saveValue) {
    SetVolume(AudioBus::Sound, value);
    if (saveValue) PlayerPrefsManager::SetSoundVol(value);
}

void AudioPlayer::ChangeMusicVol(float value, bool saveValue) {
    SetVolume(AudioBus::Music, value);
    if (saveValue) PlayerPrefsManager::SetMusicVol(value);
}

void AudioPlayer::MuteSound() {
    isMuteSound = true;
    ChangeSoundVol(kMuteLevel, false);
}

void AudioPlayer::UnMuteSound() {
    isMuteSound = false;
    // Muting did not save its level, so the preference still holds the volume from before.
    ChangeSoundVol(PlayerPrefsManager::SoundVol(), true);
}

void AudioPlayer::MuteMusic() {
    isMuteMusic = true;
    ChangeMusicVol(kMuteLevel, false);
}

void AudioPlayer::UnMuteMusic() {
    isMuteMusic = false;
    ChangeMusicVol(PlayerPrefsManager::MusicVol(), true);
}

}  // namespace wk
