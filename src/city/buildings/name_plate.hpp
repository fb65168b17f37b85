// The plate that names a construction on the map. It is as wide as its text.
#pragma once

#include <string_view>

#include "city/data/construction_type.hpp"
#include "engine/core/component.hpp"

namespace wk {

class Text;

// Its node lies in a canvas.
class NamePlate : public Component {
public:
    void SetNameText(std::string_view name);
    // "Barrack (Lv.3)"
    void ShowLevelOf(ConstructionType construction);

private:
    void OnBuild() override;

    Ref<Text> text;
};

}  // namespace wk
