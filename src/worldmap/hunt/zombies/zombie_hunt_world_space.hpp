// The yard of a hunt match: spawns the twenty zombies inside the walls and pools them by kind between matches.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/template.hpp"

namespace wk {

class HuntedZombieControl;

class ZombieHuntWorldSpace : public Singleton<ZombieHuntWorldSpace> {
public:
    static constexpr int zombieAmount = 20;
    static constexpr int kKinds = 6;
    static constexpr std::array<int, 4> kHuntedKinds{0, 2, 3, 5};

    // Alive in the match that is running; a death counts before its score event.
    static inline int currentZombieNumber = 0;
    // Every zombie in play clears itself and goes back to its pool.
    static inline Event<> OnClearCurrentZombies;

    Ref<Node> huntedZombieTrans;   // the zombies in play
    Ref<Node> listAvailableTrans;  // the pooled zombies, and the pooled smoke puffs
    std::array<std::vector<Ref<HuntedZombieControl>>, kKinds> listAvailZombie;
    std::array<Vec2, 2> neoPoints;  // opposite corners of where zombies may appear, clear of the walls
    std::array<const Template*, kKinds> zombieTemplates{};

    // The zombies in play, dead or alive, in tree order.
    std::vector<HuntedZombieControl*> ZombiesInPlay() const;

    void InitZombie();
    HuntedZombieControl& GetZombieObj(int order);
    Vec2 RandomPos() const;
    void SetZombieToAvailableList(int zombieType, HuntedZombieControl& zombie);

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
