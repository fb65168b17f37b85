// The one player behind every sound and piece of music: what is current, when a clip has ended, and the two volumes.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"

namespace wk {

// Shared between the list that names it and the player's lists of what is current.
using Audio = std::shared_ptr<AudioSource>;

struct PlayOptions {
    bool loop = false;
    bool stopOther = false;
    // One clip length after the call, even if the clip loops or is stopped; never once the scene has been left.
    Action onDone = {};
    bool ignoreIfPlaying = false;  // otherwise a playing clip starts over
};

class AudioPlayer : public Singleton<AudioPlayer> {
public:
    static inline bool isMuteSound = false;
    static inline bool isMuteMusic = false;

    std::vector<Audio> listCurrentSound;
    std::vector<Audio> listCurrentMusic;

    // Both return the task that waits for the clip's end.
    TaskHandle PlaySound(const Audio& aud, PlayOptions options) {
        return PlayAud(listCurrentSound, aud, std::move(options));
    }
    TaskHandle PlayMusic(const Audio& aud, PlayOptions options) {
        return PlayAud(listCurrentMusic, aud, std::move(options));
    }
    void StopSound(std::string_view name);
    // The voices that introduce buildings.
    void StopAllTutSound();
    static void StopList(std::vector<Audio>& list);

    // Linear, from 0 to 1.
    static void ChangeSoundVol(float value, bool saveValue);
    static void ChangeMusicVol(float value, bool saveValue);
    static void MuteSound();
    static void UnMuteSound();
    static void MuteMusic();
    static void UnMuteMusic();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOutScene();
    TaskHandle PlayAud(std::vector<Audio>& current, const Audio& aud, PlayOptions options);
};

}  // namespace wk
