// Dims the screen behind a speaking guide.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class GrayPanel : public Singleton<GrayPanel> {
public:
    Ref<Node> panel;

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
