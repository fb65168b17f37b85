/*
 * Keeps one source per clip name and hands it to the shared `AudioPlayer`, which does the playing
 * and tracks what is current.
 */
#include "foundation/audio/music_base.hpp"

#include "engine/assets/resources.hpp"

namespace wk {
namespace {

// Finds the source by name or creates it on first use, so repeated plays share one source and
// `ignoreIfPlaying` can recognise it. A name without sound data is not remembered and is looked up
// again next time.
Audio Entry(std::vector<Audio>& list, std::string_view name, AudioBus bus) {
    if (const auto found = std::ranges::find(list, name, &AudioSource::Name); found != list.end()) return *found;
    if (Resources::LoadSound(name).ogg.empty()) return nullptr;
    return list.emplace_back(std::make_shared<AudioSource>(std::string(name), bus));
}

}  // namespace

TaskHandle MusicBase::PlaySound(std::string_view nameAud, PlayOptions options) {
    const Audio aud = Entry(soundList, nameAud, AudioBus::Sound);
    return aud ? AudioPlayer::Instance->PlaySound(aud, std::move(options)) : TaskHandle();
}

void MusicBase::PrepareSounds(std::span<const std::string_view> names) {
    // Loads the same entries that `PlaySound` later finds, and skips unknown names.
    for (const std::string_view name : names)
        if (const Audio aud = Entry(soundList, name, AudioBus::Sound)) aud->Load();
}

TaskHandle MusicBase::PlayMusic(std::string_view nameAud, PlayOptions options) {
    const Audio aud = Entry(musicList, nameAud, AudioBus::Music);
    return aud ? AudioPlayer::Instance->PlayMusic(aud, std::move(options)) : TaskHandle();
}

void MusicBase::StopAllMusicList() {
    for (const Audio& aud : musicList) aud->Stop();
}

}  // namespace wk
