/*
 * Starts the scene's music once its pack is ready, and plays a companion's voice by building the
 * sound's name from her id and a random number.
 */
#include "companions/scene/music_beauty.hpp"

#include <fmt/format.h>

#include "engine/core/random.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"

namespace wk {

// The tune comes with the scene's pack.
Task MusicBeauty::PlayWhenReadyIE() {
    co_await Until([] { return LoadAssetBundleSource::CheckReady(SceneName::BeautyScene); });
    PlayBgMusic();
}

void MusicBeauty::PlayBgMusic() {
    StopAllMusicList();
    PlayMusic("beauty_music_2", {.loop = true, .stopOther = true, .onDone = [this] { PlayBgMusic(); }});
}

void MusicBeauty::PlayRandomBeautyVoice(int id) {
    constexpr int kVoices = 4;
    // For id 7, a draw of 2 plays g7-2.
    PlaySound(fmt::format("g{}-{}", id, Random::Range(0, kVoices)));
}

}  // namespace wk
