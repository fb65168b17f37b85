// The panels of the companions' scene: the list, the preview of one companion and the date, with the buttons that
// they share over them.
#pragma once

#include "ui/kit/buttons.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {

class ResourceView;

class FullSizePanelBeautySceneManager : public FullSizePanelManager {
public:
    static constexpr std::string_view dateBeautyRS = "date beauty";
    static constexpr std::string_view giftBeautyRS = "gift beauty";
    static inline Ref<FullSizePanelBeautySceneManager> Instance2;

    Ref<ResourceView> diamondView;
    Ref<KitButton> backBtn;
    Ref<KitButton> giftBtn;
    Ref<Image> darkPanelDate;

    void SetListBeautyPanel();
    void SetPreviewBeautyPanel();
    void SetPreviewNudePanel();
    void SetDatePanel();
    // As the back button does: after a date that the chapter asked for, a hint on the way back.
    void OnClickBackBtn();

    void CloseLastChild() override;

private:
    bool Claim() override;
    void OnBuild() override;
    void OnCreate() override;
    void ActionOnChangeStatePanel(bool /*isOpen*/) override {}  // nothing to lock: the scene has no map
    void OnClickGiftBtn();

    Ref<Node> topBar;
};

}  // namespace wk
