/*
 * Prepares a round's zombies, spawns them on a timetable and recycles them and their damage
 * numbers through pools. InitZombieSourceAndData sets the count to kill and loads stats and
 * frames; SpawnRound then starts the timers, whose callbacks end in SpawnZombie. A spawned zombie
 * moves from its kind's pool to the spawn node and into the static listZombies, from which
 * Positions takes its snapshot for the frame. OnZombieDead lowers the count and ends the battle at
 * 0, while ReturnToPool makes the zombie available again. Pooled objects wait under inactive
 * nodes.
 */
#include "battle/zombies/zombie_battle_field_manager.hpp"

#include <array>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/field/battle_field_control.hpp"
#include "battle/field/camera_battle_field.hpp"
#include "battle/zombies/zombie_battle_field_general.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "foundation/util/random_no_repeat.hpp"

namespace wk {
namespace {

template <class Kind>
ZombieBattleFieldControl& MakeZombie(Node& parent, int id) {
    return parent.AddChild("Zombie " + std::to_string(id + 1)).Add<Kind>();
}

}  // namespace

// The snapshot is rebuilt on the first call of a frame and shared by later calls in it. A zombie
// that dies or spawns after that call shows up as a change only in the next frame, so a caller who
// acts on an entry should still check IsOnMap.
const std::vector<ZombieAt>& ZombieBattleFieldManager::Positions() {
    static std::vector<ZombieAt> positions;
    static std::int64_t takenIn = -1;
    if (takenIn == Time::Frame()) return positions;
    takenIn = Time::Frame();
    positions.clear();
    positions.reserve(listZombies.capacity());
    for (const Ref<ZombieBattleFieldControl>& zombie : listZombies)
        if (zombie && zombie->IsOnMap()) positions.push_back({zombie, zombie->Position()});
    return positions;
}

// The three lists are emptied first because listZombies is static and may still hold entries from
// an earlier battle. The nodes are made only if they are not set already, so a scene can supply
// its own.
void ZombieBattleFieldManager::OnCreate() {
    constexpr std::array<std::string_view, 1> kSounds{"warning"};
    PrepareSounds(kSounds);
    listZombies.clear();
    listFullDataOfAllZombie.clear();
    listWarZombieSources.clear();
    if (!zombieSpawn) zombieSpawn = node().AddChild("zombieSpawn");
    if (!listAvailableZombieTrans) {
        listAvailableZombieTrans = node().AddChild("listAvailableZombieTrans");
        listAvailableZombieTrans->SetActive(false);
    }
    if (!listAvailableNumberTrans) {
        listAvailableNumberTrans = node().AddChild("listAvailableNumberTrans");
        listAvailableNumberTrans->SetActive(false);
        listAvailableNumbers.reserve(2 * kNumbersAhead);
        for (int i = 0; i < kNumbersAhead; ++i)
            listAvailableNumbers.emplace_back(ZombieBattleFieldGeneral::MakeNumber(*listAvailableNumberTrans));
        // On zombies of either scale, a picture's unit to each of theirs.
        CameraBattleField::PrepareText(*listAvailableNumbers.front(),
                                       ZombieBattleFieldControl::kNormalScale / kPixelsPerUnit,
                                       ZombieBattleFieldControl::kLargeScale / kPixelsPerUnit);
    }
}

// The list is static and outlives the manager, so its references are dropped here.
void ZombieBattleFieldManager::OnDestroy() { listZombies.clear(); }

// The count is assigned, not added to, so ExpectMore has an effect only when called after this.
void ZombieBattleFieldManager::InitZombieSourceAndData() {
    const RoundData& round = BattleFieldControl::Instance->roundData;
    zombieAmount = round.NumberZombie();
    OnZombieAmountChanged(zombieAmount);
    InitZombies(round);
}

// Stats come first, since the frames are loaded by walking the finished stats list. The boss goes
// through the same path as the waves and may share a kind with them.
void ZombieBattleFieldManager::InitZombies(const RoundData& roundData) {
    for (const TurnData& turn : roundData.listTurnData)
        for (const ZombieCount& count : turn.listZombies) AddZombieStats(count.zombieData);
    AddZombieStats(roundData.bossData);
    for (const auto& [basic, stats] : listFullDataOfAllZombie) LoadSourceZombie(basic.id);
}

void ZombieBattleFieldManager::AddZombieStats(const BasicDataZombie& basicData) {
    // An id outside 0 to 19 gets no stats and so no frames here.
    if (basicData.id < 0 || basicData.id >= kZombieKinds) return;
    const bool isKnown = std::ranges::any_of(listFullDataOfAllZombie,
                                             [&basicData](const auto& entry) { return entry.first == basicData; });
    // The whole record is compared, not just the id: one kind at two levels gets two entries,
    // while the same record in two waves gets one.
    if (isKnown) return;
    listFullDataOfAllZombie.emplace_back(
        basicData, BaseZombiesStats::InBattle(basicData, BattleDataManager::Instance->levelOfDifficult));
}

void ZombieBattleFieldManager::LoadSourceZombie(int id) {
    // Adding a kind can move the vector's elements, so a pointer from GetZombieSource must not be
    // kept across a load of a new kind.
    if (GetZombieSource(id)) return;  // another level or size of the same kind
    const std::vector<Sprite> sheet = SceneAssetBundleLoader::GetZombieNormalBattle(id);
    WarZombieSource source{.id = id};
    const auto run = [&sheet](int index) {
        return LoadSource::SplitArray(sheet, index * kFramesPerRun, (index + 1) * kFramesPerRun);
    };
    // The sheet holds its runs in the order attack, die, walk, idle, ten frames to a run: run(2),
    // the walk, is cut with the bounds 20 and 30.
    source.spriteData = {.attackLeftBot = run(0), .dieLeftBot = run(1), .walkLeftBot = run(2), .idleLeftBot = run(3)};
    listWarZombieSources.push_back(std::move(source));
}

// Null for a record that InitZombies did not take in, which callers must expect, as SpawnZombie
// accepts such records too.
const RangeZombiesStats* ZombieBattleFieldManager::GetStats(const BasicDataZombie& basicData) const {
    for (const auto& [basic, stats] : listFullDataOfAllZombie)
        if (basic == basicData) return &stats;
    return nullptr;
}

const WarZombieSource* ZombieBattleFieldManager::GetZombieSource(int id) const {
    for (const WarZombieSource& source : listWarZombieSources)
        if (source.id == id) return &source;
    return nullptr;
}

// Only x is random; y follows from the spawn line. With the default a = 0 and b = 20, zombies
// appear at y = 20 with x from -6 to 6.
Vec2 ZombieBattleFieldManager::RandomPosZombie() const {
    const float x = Random::Range(spawnMinX, spawnMaxX);
    return {x, a * x + b};
}

void ZombieBattleFieldManager::SpawnRound(const RoundData& roundData) {
    // Copied, because the clock's callback uses it after this call has returned, when roundData
    // may be gone. The waves' counts and durations are copied for the same reason.
    const BasicDataZombie boss = roundData.bossData;
    bossClock.StartClockDown(
        roundData.timeBoss, false, [](int seconds) { OnBossTime(seconds); },
        [this, boss] {
            PlaySound("warning");
            SpawnZombie(boss);
        });
    for (const TurnData& turn : roundData.listTurnData) {
        std::vector<ZombieCount> counts = turn.listZombies;
        const int during = turn.duringTime;
        Start(Master::WaitAndDoIE(
            ToFloat(turn.timeStartTurn), [this, counts, during] { SpawnListZombie(counts, during); }, false));
    }
}

// Flattens the counts into one entry per zombie, so that a wave mixes its kinds instead of sending
// them in blocks.
void ZombieBattleFieldManager::SpawnListZombie(const std::vector<ZombieCount>& listCount, int duringTime) {
    std::vector<BasicDataZombie> all;
    for (const ZombieCount& count : listCount)
        for (int i = 0; i < count.amount; ++i) all.push_back(count.zombieData);
    // A wave of none spawns nothing, and must not divide by its size.
    if (all.empty()) return;
    // Divided as floats to keep fractions: 2 zombies in 5 seconds are 2.5 apart. Three zombies in
    // 6 seconds come at 0, 2 and 4, so the last arrives one spacing before the end.
    const float spacing = ToFloat(duringTime) / ToFloat(static_cast<int>(all.size()));
    Start(SpawnWaveIE(std::move(all), spacing));
}

// The bag is taken by value, since the coroutine outlives its caller's vector across the waits.
Task ZombieBattleFieldManager::SpawnWaveIE(std::vector<BasicDataZombie> bag, float spacing) {
    RandomNoRepeat<BasicDataZombie> draws(bag);
    const int count = static_cast<int>(bag.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0) co_await GameSeconds(spacing);
        SpawnZombie(draws.Random());
    }
}

// The id indexes arrays directly and must lie in 0 to kZombieKinds - 1; SpawnZombie clamps it
// beforehand. A zombie is made only when its kind's pool is empty, otherwise the one waiting
// longest is reused.
ZombieBattleFieldControl& ZombieBattleFieldManager::TakeFromPool(int id) {
    auto& pool = listOfListAvailZombieObjs[static_cast<std::size_t>(id)];
    // References whose zombie is gone are dropped first, so the front of the pool can be
    // dereferenced below.
    std::erase_if(pool, [](const Ref<ZombieBattleFieldControl>& zombie) { return !zombie; });
    if (pool.empty()) {
        // Room is made with each new zombie, so that one moving between the map and the pool finds it.
        ++made;
        pool.reserve(static_cast<std::size_t>(++madeOfKind[static_cast<std::size_t>(id)]));
        listZombies.reserve(static_cast<std::size_t>(made));
        zombieSpawn->ReserveChildren(made);
        listAvailableZombieTrans->ReserveChildren(made);
        ZombieBattleFieldControl& zombie = BaseZombiesStats::CheckZombieType(id) == ZombieType::range
                                               ? MakeZombie<ZombieRangeBattleField>(*listAvailableZombieTrans, id)
                                               : MakeZombie<ZombieMelleBattleField>(*listAvailableZombieTrans, id);
        pool.emplace_back(zombie);
    }
    ZombieBattleFieldControl& zombie = *pool.front();
    pool.erase(pool.begin());
    return zombie;
}

ZombieBattleFieldControl& ZombieBattleFieldManager::SpawnZombie(const BasicDataZombie& zombieData) {
    const int id = std::clamp(zombieData.id, 0, kZombieKinds - 1);
    // A kind that the round did not list still walks and strikes.
    LoadSourceZombie(id);
    ZombieBattleFieldControl& zombie = TakeFromPool(id);
    // Placed first, so that a collider switched on over the wall already enters it.
    zombie.node().SetParent(*zombieSpawn);
    zombie.node().SetWorldPosition(RandomPosZombie());
    // A reused zombie may still be listed from its former life, and a second entry would make it
    // appear twice in Positions.
    if (std::ranges::find(listZombies, Ref<ZombieBattleFieldControl>(zombie)) == listZombies.end())
        listZombies.emplace_back(zombie);
    zombie.SetupZombie(zombieData);
    return zombie;
}

// Takes the number returned last. When all are in flight another is made, which joins the pool on
// its return, so the pool grows to the peak demand.
Text& ZombieBattleFieldManager::TakeNumber() {
    std::erase_if(listAvailableNumbers, [](const Ref<Text>& number) { return !number; });
    if (listAvailableNumbers.empty())
        listAvailableNumbers.emplace_back(ZombieBattleFieldGeneral::MakeNumber(*listAvailableNumberTrans));
    Text& number = *listAvailableNumbers.back();
    listAvailableNumbers.pop_back();
    return number;
}

// Moving it under the inactive node takes it off the zombie and hides it until it is lent again.
void ZombieBattleFieldManager::ReturnNumber(Text& number) {
    number.node().SetParent(*listAvailableNumberTrans);
    listAvailableNumbers.emplace_back(number);
}

// Listeners hear the new count before the battle ends, so the interface gets its 0 ahead of the
// victory.
void ZombieBattleFieldManager::OnZombieDead(ZombieBattleFieldControl& /*zombie*/) {
    zombieAmount = std::max(0, zombieAmount - 1);
    OnZombieAmountChanged(zombieAmount);
    if (zombieAmount == 0) BattleFieldControl::EndGame(true);
}

void ZombieBattleFieldManager::ReturnToPool(ZombieBattleFieldControl& zombie) {
    zombie.node().SetParent(*listAvailableZombieTrans);
    // Clamped as in SpawnZombie, so an id out of range leads to the same pool.
    auto& pool = listOfListAvailZombieObjs[static_cast<std::size_t>(std::clamp(zombie.Id(), 0, kZombieKinds - 1))];
    // A zombie returned twice is pooled once; two entries would let two spawns share one object.
    if (std::ranges::find(pool, Ref<ZombieBattleFieldControl>(zombie)) == pool.end()) pool.emplace_back(zombie);
}

}  // namespace wk
