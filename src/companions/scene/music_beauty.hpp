// The music of the companions' scene, and the companions' voices.
#pragma once

#include "foundation/audio/music_base.hpp"

namespace wk {

class MusicBeauty : public Singleton<MusicBeauty, MusicBase> {
public:
    void PlayBgMusic();
    void PlayRandomBeautyVoice(int id);

private:
    void OnStart() override { Start(PlayWhenReadyIE()); }
    Task PlayWhenReadyIE();
};

}  // namespace wk
