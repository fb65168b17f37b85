// Shows the companions that an award could bring, without telling which of them it does.
#pragma once

#include <span>

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class GridControlSize;

class BeautyAvaViewDialog : public DialogBase {
public:
    void SetupDialog(std::span<const int> listIds);
    // What the button does is left to the caller.
    void SetupRandomGetBeauty();

    Ref<KitButton> btn;

private:
    void OnBuild() override;

    Ref<ChangeTextLanguageControl> descriptionText;
    Ref<GridControlSize> gridControl;
};

}  // namespace wk
