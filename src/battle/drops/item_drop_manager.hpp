// The "+amount" markers that rise from a dead zombie. They only show what the kill is worth: the potions are paid
// with the battle's rewards.
#pragma once

#include <utility>
#include <vector>

#include "engine/assets/sprite.hpp"
#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

class ItemDropManager : public Singleton<ItemDropManager> {
public:
    static constexpr float kRise = 3;
    static constexpr float kRiseSeconds = 1.5f;
    static constexpr float kFadeDelay = 0.5f;
    static constexpr float kFadeSeconds = 1;
    // Made as the battle starts, enough for the kills of a busy second.
    static constexpr int kMarkersAhead = 16;

    void SetItemUp(CurrencyType currencyType, int value, Vec2 worldPos, Action onDone = {});
    // Shows potionPerZombie times (difficulty + 1).
    static void PotionOnZombieDead(Vec2 zombiePos);
    static int PotionShown(int potionPerZombie, int levelOfDifficult) {
        return potionPerZombie * (levelOfDifficult + 1);
    }

    int MarkersOnTheirWay() const { return static_cast<int>(currentList.size()); }

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;
    Node& TakeMarker();
    void Release(Node& marker);
    // Looked up once: every kill shows one of the same few.
    const Sprite& Icon(CurrencyType currencyType);

    Ref<Node> listAvailableTrans;
    std::vector<Ref<Node>> availableList;
    std::vector<Ref<Node>> currentList;
    std::vector<std::pair<CurrencyType, Sprite>> icons;
};

}  // namespace wk
