/*
 * Runs a hunt's zombies out of per-kind pools. When OnInitGame fires, zombies still in play are
 * told to clear themselves, then twenty of random kinds are drawn from listAvailZombie, or
 * instantiated where a pool is empty, and moved under huntedZombieTrans. Each carries a callback
 * that hands it back to the pool of its own kind and to the hidden parent.
 */
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/zombies/hunted_zombie_control.hpp"

namespace wk {

void ZombieHuntWorldSpace::OnBuild() {
    huntedZombieTrans = node().AddChild("huntedZombieTrans");
    // Hidden, so that nothing pooled is drawn or hit.
    listAvailableTrans = node().AddChild("listAvailableTrans");
    listAvailableTrans->SetActive(false);
}

void ZombieHuntWorldSpace::OnCreate() {
    currentZombieNumber = 0;
    ZombieHuntSceneControl::OnInitGame.Add(this, [this] { InitZombie(); });
}

std::vector<HuntedZombieControl*> ZombieHuntWorldSpace::ZombiesInPlay() const {
    std::vector<HuntedZombieControl*> zombies;
    for (Node* child : huntedZombieTrans->Children())
        if (auto* zombie = child->Get<HuntedZombieControl>()) zombies.push_back(zombie);
    return zombies;
}

void ZombieHuntWorldSpace::InitZombie() {
    OnClearCurrentZombies();
    for (int i = 0; i < zombieAmount; ++i) {
        const int kind = kHuntedKinds[static_cast<std::size_t>(Random::Range(0, std::ssize(kHuntedKinds)))];
        HuntedZombieControl& zombie = GetZombieObj(kind);
        zombie.node().SetParent(*huntedZombieTrans);
        zombie.node().SetWorldPosition(RandomPos());
        zombie.InitZombie();
        // The kind is captured here because the pool is chosen by it on return. The Ref, tested
        // before use, covers a zombie destroyed in the meantime.
        zombie.onZombieDead = [this, kind, ref = Ref<HuntedZombieControl>(zombie)] {
            if (ref) SetZombieToAvailableList(kind, *ref);
        };
    }
    // Set last, so nothing that clearing or spawning does to the count carries over into the new
    // match.
    currentZombieNumber = zombieAmount;
}

// Takes the zombie out of its pool but leaves it under its current, hidden parent: the caller must
// move it. The order is a kind, 0 to 5, and indexes both pools and templates.
HuntedZombieControl& ZombieHuntWorldSpace::GetZombieObj(int order) {
    auto& pool = listAvailZombie[static_cast<std::size_t>(order)];
    std::erase_if(pool, [](const Ref<HuntedZombieControl>& zombie) { return !zombie; });
    while (pool.empty()) {
        const Template* made = zombieTemplates[static_cast<std::size_t>(order)];
        Require(made != nullptr, "the yard lacks a template for this zombie kind");
        pool.emplace_back(made->Instantiate<HuntedZombieControl>(*listAvailableTrans));
    }
    HuntedZombieControl& zombie = *pool.front();
    pool.erase(pool.begin());
    return zombie;
}

// The corners may be given in either order: (5, -3) and (-5, 3) still give x from -5 to 5 and y
// from -3 to 3.
Vec2 ZombieHuntWorldSpace::RandomPos() const {
    const auto [low, high] = std::minmax({neoPoints[0].x, neoPoints[1].x});
    const auto [bottom, top] = std::minmax({neoPoints[0].y, neoPoints[1].y});
    return {Random::Range(low, high), Random::Range(bottom, top)};
}

void ZombieHuntWorldSpace::SetZombieToAvailableList(int zombieType, HuntedZombieControl& zombie) {
    auto& pool = listAvailZombie[static_cast<std::size_t>(zombieType)];
    // A zombie handed back twice is pooled once; a second entry would let two spawns share one
    // object.
    if (std::ranges::find(pool, Ref<HuntedZombieControl>(zombie)) == pool.end()) pool.emplace_back(zombie);
    zombie.node().SetParent(*listAvailableTrans);
}

}  // namespace wk
