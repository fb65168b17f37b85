// The kit's buttons. All of them are at least a fingertip wide to the touch, however small they are drawn.
#pragma once

#include "engine/widgets/button.hpp"
#include "ui/kit/basics.hpp"

namespace wk {

// Numbered like LoadSource::BtnImage. Green confirms and claims, gold buys, blue leads on, red gives up.
enum class ButtonTone { Blue, Gold, Gray, Red, Green };

// A button with its parts at hand. Those that its kind lacks stay empty.
class KitButton : public Button {
public:
    Ref<Image> face;
    Ref<Image> icon;
    Ref<ChangeTextLanguageControl> label;
    Ref<Text> price;

    void SetTone(ButtonTone tone);
};

namespace kit {

// No look of its own: a pressable area for whatever is put inside.
KitButton& BareButton(Node& parent, std::string name, const Placement& placement);
KitButton& IconButton(Node& parent, std::string name, const Placement& placement, std::string_view picture);
KitButton& TextButton(Node& parent, std::string name, const Placement& placement, ButtonTone tone, TextData label = {});
// For a reward that costs a video.
KitButton& VideoButton(Node& parent, std::string name, const Placement& placement, TextData label = {});
// An icon and an amount. A caption goes above them, and then wants a button about 150 high.
KitButton& PriceButton(Node& parent, std::string name, const Placement& placement, ButtonTone tone,
                       std::string_view icon, TextData caption = {});
// The square steel button of the main screens, captioned along its lower edge.
KitButton& TileButton(Node& parent, std::string name, const Placement& placement, std::string_view icon,
                      TextData caption = {});

}  // namespace kit
}  // namespace wk
