// The backdrops of the companions' scene, one for each panel.
#pragma once

#include <array>

#include "engine/core/component.hpp"

namespace wk {

class BackgroundBeautyManager : public Singleton<BackgroundBeautyManager> {
public:
    enum Backdrop { kDate, kPreview, kList };

    void SetBg(int order);

private:
    void OnBuild() override;

    std::array<Ref<Node>, 3> backgrounds;
};

}  // namespace wk
