/*
 * Carries a traveller between two gates by shrinking it, moving it to the opposite gate and
 * growing it back. SendThroughGates stills the body first, then GoIn hands over to GoOut, whose
 * completion gives back the velocity and clears the flag. The flag and the saved velocity are held
 * by reference, so they must live as long as the trip.
 */
#include "rescue/pieces/teleport_controller.hpp"

#include "engine/physics/body.hpp"
#include "engine/tween/motions.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/audio/music_global.hpp"

namespace wk {

void TeleportController::OnCreate() { Instance = this; }

void TeleportController::OnStart() {
    for (Node* gate : {teles1.Get(), teles2.Get()})
        tween::Rotate(*gate, -360, kSpinSeconds, tween::RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops();
}

void TeleportController::OnDestroy() {
    for (Node* gate : {teles1.Get(), teles2.Get()})
        if (gate) Tweens::Kill(*gate);
}

void TeleportController::GoIn(Node& trans, bool is1, Action onDone) {
    PlaySound("rescue_teleport");
    tween::Scale(trans, 0, kShrinkSeconds).OnComplete(&trans, [&trans, is1, onDone = std::move(onDone)] {
        const Ref<TeleportController> gates = Instance;
        // With no controller left, the traveller grows back where it shrank.
        if (gates) trans.SetWorldPosition((is1 ? gates->teles2 : gates->teles1)->WorldPosition());
        GoOut(trans, onDone);
    });
}

void TeleportController::GoOut(Node& trans, Action onDone) {
    tween::Scale(trans, 1, kShrinkSeconds).OnComplete(&trans, std::move(onDone));
}

void SendThroughGates(Node& traveller, bool is1, bool& isTeleporting, Vec2& lastV) {
    // Goes up before the move, because Unit ignores gates while it is set; otherwise arriving at
    // the other gate would start a trip back.
    isTeleporting = true;
    Body* body = traveller.Get<Body>();
    if (body) {
        lastV = body->velocity;
        body->velocity = {};
        body->kind = Body::Kind::Kinematic;
    }
    TeleportController::GoIn(traveller, is1, [&traveller, &isTeleporting, &lastV] {
        if (Body* body = traveller.Get<Body>()) {
            body->velocity = lastV;
            body->kind = Body::Kind::Dynamic;
        }
        isTeleporting = false;
    });
}

}  // namespace wk
