// Celebrates a finished chapter and shows its reward. Closing it, in any way, takes the reward.
#pragma once

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class CardPackageView;

class CompleteMainMissionDialog : public DialogBase {
public:
    void SetupDialog(int chapter, const CardList& listReward);

private:
    void OnBuild() override;
    void OnCreate() override;

    Ref<Node> laurels;
    Ref<ChangeTextLanguageControl> chapterText;
    Ref<ChangeTextLanguageControl> chapterNameText;
    Ref<CardPackageView> packageView;
    Ref<KitButton> claimBtn;
};

}  // namespace wk
