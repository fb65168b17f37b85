// Plays baked clips by name, each through a source of its own.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/audio/audio_player.hpp"

namespace wk {

class MusicBase : public Component {
public:
    // A name that nothing was baked under plays nothing and gives an empty handle.
    TaskHandle PlaySound(std::string_view nameAud, PlayOptions options = {});
    TaskHandle PlayMusic(std::string_view nameAud, PlayOptions options = {});
    // Finds and decodes sounds now, for a scene whose sounds must cost nothing when they first play.
    void PrepareSounds(std::span<const std::string_view> names);
    static void StopSound(std::string_view nameAud) { AudioPlayer::Instance->StopSound(nameAud); }
    void StopAllMusicList();

private:
    // Filled as names are first asked for.
    std::vector<Audio> soundList;
    std::vector<Audio> musicList;
};

}  // namespace wk
