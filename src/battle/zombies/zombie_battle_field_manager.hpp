// The zombies of a battle: their prepared stats and frames, the round's timetable, the pool and the count still to
// kill. The last death is the victory.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "battle/data/round_data.hpp"
#include "battle/data/zombies_stats.hpp"
#include "battle/zombies/zombie_battle_field_control.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/tween/frame_animation.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

class Text;

// A kind's frames, cut from its sheet.
struct WarZombieSprite {
    FrameList attackLeftBot;
    FrameList dieLeftBot;
    FrameList walkLeftBot;
    FrameList idleLeftBot;
};

struct WarZombieSource {
    int id = 0;
    WarZombieSprite spriteData;
};

struct ZombieAt {
    Ref<ZombieBattleFieldControl> zombie;
    Vec2 position;
};

class ZombieBattleFieldManager : public Singleton<ZombieBattleFieldManager> {
public:
    static constexpr int kZombieKinds = 20;
    static constexpr int kFramesPerRun = 10;

    // On the map, in spawn order: soldiers and tanks choose their targets from it.
    static inline std::vector<Ref<ZombieBattleFieldControl>> listZombies;
    // The zombies on the map and where they stood when first asked this frame: every unit looks for the nearest
    // each frame, and a zombie's place is costly to work out.
    static const std::vector<ZombieAt>& Positions();
    // What the interface shows: the zombies still to kill, and the seconds before the boss.
    static inline Event<int> OnZombieAmountChanged;
    static inline Event<int> OnBossTime;

    // Walking and spawning; set by the scene.
    Vec2 movementDirection{0, -1};
    float spawnMinX = -6;
    float spawnMaxX = 6;
    float a = 0;  // the spawn line, y = a x + b
    float b = 20;
    Ref<Node> zombieSpawn;
    Ref<Node> listAvailableZombieTrans;

    int ZombieAmount() const { return zombieAmount; }
    // Zombies that the round does not list but that must die before it is won.
    void ExpectMore(int zombies) { zombieAmount += zombies; }

    void InitZombieSourceAndData();
    void SpawnRound(const RoundData& roundData);
    void SpawnListZombie(const std::vector<ZombieCount>& listCount, int duringTime);
    ZombieBattleFieldControl& SpawnZombie(const BasicDataZombie& zombieData);

    const RangeZombiesStats* GetStats(const BasicDataZombie& basicData) const;
    const WarZombieSource* GetZombieSource(int id) const;
    Vec2 RandomPosZombie() const;

    // The damage numbers, shared by every zombie and made as the battle starts, so that hits make none.
    static constexpr int kNumbersAhead = 64;
    Text& TakeNumber();
    void ReturnNumber(Text& number);

    // Called by a dying zombie; the count reaching 0 ends the battle in victory.
    void OnZombieDead(ZombieBattleFieldControl& zombie);
    void ReturnToPool(ZombieBattleFieldControl& zombie);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void InitZombies(const RoundData& roundData);
    void AddZombieStats(const BasicDataZombie& basicData);
    void LoadSourceZombie(int id);
    ZombieBattleFieldControl& TakeFromPool(int id);
    Task SpawnWaveIE(std::vector<BasicDataZombie> bag, float spacing);

    std::vector<std::pair<BasicDataZombie, RangeZombiesStats>> listFullDataOfAllZombie;
    std::vector<WarZombieSource> listWarZombieSources;
    std::array<std::vector<Ref<ZombieBattleFieldControl>>, kZombieKinds> listOfListAvailZombieObjs;
    // Zombies made so far, of each kind and in all: what the pool, the map and their lists may come to hold.
    std::array<int, kZombieKinds> madeOfKind{};
    int made = 0;
    Ref<Node> listAvailableNumberTrans;
    std::vector<Ref<Text>> listAvailableNumbers;
    ClockManager bossClock{*this, true};
    int zombieAmount = 0;
};

}  // namespace wk
