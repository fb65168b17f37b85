// Two invisible sheets over the whole interface, each of which swallows every touch while it is active.
#pragma once

#include "engine/core/node.hpp"

namespace wk {

class BlockCanvas : public Singleton<BlockCanvas> {
public:
    Ref<Node> blockGetCard;  // while a revealed card turns over
    Ref<Node> blockCamera;   // while the camera moves by itself

private:
    void OnBuild() override;
};

}  // namespace wk
