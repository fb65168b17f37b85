// One owned companion at full height: her level, friendship and buff, a paid date, and before her second outfit is
// hers to date in, a look at it.
#pragma once

#include <array>

#include "ui/kit/controls.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class KitButton;
class RigPlayer;
struct BeautyData;

class PreviewBeautyPanel : public Singleton<PreviewBeautyPanel, FullSizePanel> {
public:
    // The level from which dates show her second outfit.
    static int GetUnlockNudeBeautyLv(int beautyId);

    Ref<KitButton> previewNudeBtn;
    Ref<KitButton> dateBtn;
    Ref<KitButton> backNudePanelBtn;
    int currentPreviewID = 0;

    void SetupBeauty(int id);

    void ShowPanel() override;
    void HidePanel() override;
    void ClosePanel() override;

private:
    void OnBuild() override;
    void OnCreate() override;
    void SetupBeautyProfile(const BeautyData& beauty);
    void SetIntimacy(const BeautyData& beauty);
    void SetLevel(const BeautyData& beauty);
    void SetTierAndName(const BeautyData& beauty);
    void SetAttribute(const BeautyData& beauty);
    void OnClickPreviewNude();
    void OnClickBackNude();
    void OnClickDate();
    void ShowModel(const Ref<RigPlayer>& model, bool isShown);
    void DestroyModels();

    Ref<Node> detailPanel;
    Ref<Node> previewNudePanel;
    Ref<Node> listBeautyTrans;
    Ref<RigPlayer> currentBeautyObj;
    Ref<RigPlayer> currentBeautyNudeObj;
    Ref<ChangeTextLanguageControl> intimacyText;
    Ref<ProgressBar> intimacyBar;
    Ref<ChangeTextLanguageControl> levelText;
    Ref<Text> diamondDateText;
    Ref<Text> beautyName;
    Ref<ChangeTextLanguageControl> tradeText;
    Ref<ChangeTextLanguageControl> effectDescriptionText;
    std::array<Ref<Text>, 2> effectValuesText;  // now, and what each level adds
    Ref<ChangeTextLanguageControl> desNudeText;
};

}  // namespace wk
