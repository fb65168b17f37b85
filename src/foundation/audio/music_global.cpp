/*
 * Starts the music when a scene announces itself and keeps it going through completion callbacks,
 * each finished piece starting the next step. Leaving the scene stops this object's tasks, while
 * the player stops its own.
 */
#include "foundation/audio/music_global.hpp"

#include "city/scene/main_menu_control.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/util/master.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {

void MusicGlobal::OnCreate() {
    MainMenuControl::OnInitScene.Add(this, [this] { PlayBgMusic(); });
    ZombieHuntSceneControl::OnInitScene.Add(this, [this] { PlaySniperPvPBgMusic(); });
    // Otherwise a scene left in the pause between two pieces would hand its music on to the next.
    LoadSceneManager::BeforeExitScene.Add(this, [this] { StopAllTasks(); });
}

void MusicGlobal::PlayBgMusic() {
    // The cycle is intro, random piece, intro again: the intro's end starts a piece, and that
    // piece's end calls this method anew.
    const auto afterIntro = [this] { PlayNext(randomMusicBg, [this] { PlayBgMusic(); }); };
    PlaySound("vedio_bg_1", {.onDone = afterIntro, .ignoreIfPlaying = true});
}

// The pause comes before every piece, the first included.
void MusicGlobal::PlayBattleBgMusic() {
    constexpr float kPauseSeconds = 1;
    Start(
        Master::WaitAndDoIE(kPauseSeconds, [this] { PlayNext(randomBattleMusicBg, [this] { PlayBattleBgMusic(); }); }));
}

void MusicGlobal::PlaySniperPvPBgMusic() { PlayMusic("sniper_duel", {.loop = true, .stopOther = true}); }

void MusicGlobal::PlayNext(RandomNoRepeat<std::string_view>& pieces, Action onDone) {
    PlayMusic(pieces.Random(), {.stopOther = true, .onDone = std::move(onDone)});
}

}  // namespace wk
