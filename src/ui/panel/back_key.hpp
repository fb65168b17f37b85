// Decides who answers the device's back key: the first taker, front to back, that has a use for it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"

namespace wk {

class BackKey : public Singleton<BackKey> {
public:
    // In the order they are asked. Overlay is for what must keep the key from the rest, such as a tutorial.
    enum class Rank { Overlay, Dialog, BottomSheet, Panel };

    // While `wantsKey` holds, the key runs `onBack`, which may be empty, and goes no further. Ends with its owner.
    static void Add(const Object* owner, Rank rank, std::function<bool()> wantsKey, Action onBack = {});

private:
    struct Taker {
        Ref<const Object> owner;
        Rank rank;
        std::function<bool()> wantsKey;
        Action onBack;
    };

    void OnCreate() override;
    void Press() const;

    std::vector<Taker> takers;
};

}  // namespace wk
