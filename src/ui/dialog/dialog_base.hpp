// The base of every kind of dialog. It sits on the host's node, so it keeps running while its panel is hidden.
#pragma once

#include "ui/dialog/dialog.hpp"
#include "ui/kit/frames.hpp"

namespace wk {

class DialogBase : public Component {
public:
    Ref<Node> panel;
    Ref<KitButton> closeBtn;  // a press on the blur clicks it too
    Ref<Node> titleDialog;
    Ref<ChangeTextLanguageControl> titleText;

protected:
    // The first line of a kind's OnBuild: a hidden frame in the dialog layer, whose close button already works.
    kit::DialogFrame BuildFrame(std::string name, Vec2 size, kit::FrameOptions options = {});
};

}  // namespace wk
