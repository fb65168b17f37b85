// A pair of spinning gates: whatever enters one shrinks away and comes out of the other.
#pragma once

#include "engine/core/component.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

class TeleportController : public Component {
public:
    static constexpr float kSpinSeconds = 2;
    static constexpr float kShrinkSeconds = 0.2f;

    // The last pair made.
    static inline Ref<TeleportController> Instance;

    Ref<Node> teles1;
    Ref<Node> teles2;

    // The trip takes 0.4 s of real time; `onDone` runs when the traveller is full size again.
    static void GoIn(Node& trans, bool is1, Action onDone);
    static void GoOut(Node& trans, Action onDone);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

// What any traveller does at a gate: keeps its velocity aside and hangs still for the trip.
void SendThroughGates(Node& traveller, bool is1, bool& isTeleporting, Vec2& lastV);

}  // namespace wk
