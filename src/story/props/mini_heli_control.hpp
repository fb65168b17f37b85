// A small helicopter that leaves the town, with the camera following it.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class SpriteRenderer;

class MiniHeliControl : public Component {
public:
    // Takes every touch until the flight is over.
    void SetupAndRunHeli(Action onDone);

private:
    void OnBuild() override;
    void OnLateUpdate() override;
    void Show(bool isShown);

    Ref<SpriteRenderer> heliTrans;
    Ref<Node> blockCanvas;
};

}  // namespace wk
