// Plays baked clips by name, each through a source of its own.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/audio/audio_player.hpp"

namespace wk {

class MusicBase : public Component {
public:
    // A name that nothing was baked under plays nothing and gives an empty handle.
    TaskHandle PlaySound(std::string_view nameAud, PlayOptions options = {});
    TaskHandle PlayMusic(std::string_view nameAud, PlayOptions options = {});
    static void StopSound(std::string_view nameAud) { AudioPlayer::Instance->StopSound(nameAud); }
    void StopAllMusicList();

private:
    // Filled as names are first asked for.
    std::vector<Audio> soundList;
    std::vector<Audio> musicList;
};

}  // namespace wk
