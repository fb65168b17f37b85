// One spinner of the lucky treasure: a stream of cards through its window that stops on a prize.
#pragma once

#include <array>
#include <vector>

#include "events/treasure/treasure_draw.hpp"
#include "foundation/tween/dotween_manager.hpp"

namespace wk {

class CardObj;
class ParticleSystem;

class LuckySpinnerControl : public Component {
public:
    static constexpr float kMoveTime = 0.1f;  // from one position to the next
    static constexpr float kCardScale = 0.75f;

    explicit LuckySpinnerControl(int order) : order(order) {}

    // It is spinning or shows a prize that is still to be taken.
    bool isRunning = false;
    // Raised as the prize card stands still.
    Event<> OnStopped;
    // A tap on the prize card.
    Event<int> OnTapPrize;

    void RunMachine(CardPtr prize);
    // The prize at rest, as when the tab comes back to a spin that was left mid-way.
    void ShowPrize(CardPtr prize);
    void ResetMachine();
    void SetOffParticles();
    bool IsStreaming() const { return isRunning && !isShowing; }

    const int order;

private:
    void OnBuild() override;
    void OnDisable() override;

    Task RunMachineIE(CardPtr prize);
    CardObj& CreateCard(const ItemCardBase& cardData);
    CardObj& GetPrefabsCard(const ItemCardBase& cardData);
    void RemoveCardToPool(CardObj& obj);
    void Land(CardObj& obj);
    void ClearScreen();

    Ref<Node> displayScreen;
    Ref<Node> idleCard;         // face down in the window until the first spin
    std::array<Vec2, 3> pos{};  // entry, show and exit
    Ref<Node> listAvailableCardObj;
    std::array<Ref<ParticleSystem>, 3> listParticles;
    Ref<CardObj> currentObj;
    CardPtr currentCardData;
    bool isShowing = false;
    int currentPool = 0;
};

}  // namespace wk
