// What is new in this version. NewsControl fills it and binds its button.
#pragma once

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class UpdateNewsDialog : public DialogBase {
public:
    Ref<ChangeTextLanguageControl> noticeTextContent;
    Ref<KitButton> getRewardNoticeTextBtn;

    void ShowRewardBtn(bool isShown);

private:
    void OnBuild() override;
    void OnLateUpdate() override;

    Ref<Node> paper;
};

}  // namespace wk
