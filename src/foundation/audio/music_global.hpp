// The sounds that every feature plays, and the music of the city, the battle and the contest.
#pragma once

#include <string_view>

#include "foundation/audio/music_base.hpp"
#include "foundation/util/random_no_repeat.hpp"

namespace wk {

class MusicGlobal : public Singleton<MusicGlobal, MusicBase> {
public:
    // Each goes on, piece after piece, until the scene is left.
    void PlayBgMusic();
    void PlayBattleBgMusic();
    void PlaySniperPvPBgMusic();

    void PlayBuySound() { PlaySound("alliance_member_help"); }
    void PlayCannotBuySound() {}  // the shortage bubble speaks for itself
    void PlayRewardEffectSound() { PlaySound("sounds_rewards"); }

private:
    void OnCreate() override;
    void PlayNext(RandomNoRepeat<std::string_view>& pieces, Action onDone);

    RandomNoRepeat<std::string_view> randomMusicBg{std::vector<std::string_view>{"big_map_music", "main_city_music"}};
    RandomNoRepeat<std::string_view> randomBattleMusicBg{std::vector<std::string_view>{"battle02", "battle03"}};
};

inline void PrepareSounds(std::span<const std::string_view> names) {
    if (MusicGlobal::Instance) MusicGlobal::Instance->PrepareSounds(names);
}

// The usual way to make a sound.
inline TaskHandle PlaySound(std::string_view name, PlayOptions options = {}) {
    return MusicGlobal::Instance->PlaySound(name, std::move(options));
}

}  // namespace wk
