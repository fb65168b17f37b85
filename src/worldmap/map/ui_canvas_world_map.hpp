// The world map's interface: the way back to the city.
#pragma once

#include "engine/widgets/button.hpp"

namespace wk {

class UICanvas1WorldMap : public Singleton<UICanvas1WorldMap> {
public:
    Ref<Button> homeBtn;

private:
    void OnBuild() override;
    void OnCreate() override;
};

}  // namespace wk
