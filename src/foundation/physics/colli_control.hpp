// Relays the contacts of its own node's colliders to handlers that the owner of the node assigns.
#pragma once

#include <functional>

#include "engine/physics/collider.hpp"

namespace wk {

class ColliControl : public ContactListener {
public:
    std::function<void(Collider& other)> onTriggerEnter;
    std::function<void(Collider& other)> onTriggerStay;
    std::function<void(Collider& other)> onTriggerExit;
    std::function<void(const Collision& collision)> onColliEnter;

private:
    void OnTriggerEnter(Collider& other) override { Call(onTriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Call(onTriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Call(onTriggerExit, other); }
    void OnCollisionEnter(const Collision& collision) override { Call(onColliEnter, collision); }
};

}  // namespace wk
