// The dialog that pictures and describes one tier of factory.
#pragma once

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class InforFactoryDialog : public DialogBase {
public:
    // `type` is the tier and `factoryNumber` the slot.
    void SetupDialog(int type, int factoryNumber);

private:
    void OnBuild() override;

    Ref<Image> factoryImage;
    Ref<ChangeTextLanguageControl> nameFactoryText;
    Ref<ChangeTextLanguageControl> descriptionFactoryText;
};

}  // namespace wk
