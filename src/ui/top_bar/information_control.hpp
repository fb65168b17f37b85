// The bar along the top of the city: three counters, the settings button and, over a panel, the back button.
#pragma once

#include <array>

#include "engine/core/node.hpp"

namespace wk {

class Button;
class Image;
class ResourceView;

// It brings its own canvas, and needs a FullSizePanelManager in its scene. Over the map it leaves the left third free.
class InformationControl : public Singleton<InformationControl> {
public:
    Ref<Button> settingBtn;
    Ref<Button> backBtn;

    // Shows or hides the counters.
    void SetupUI(bool isShow);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void SetBgInforBar(bool isOpen);
    void OnClickSettingBtn();
    void EventSetting();
    void SpinGoldIcon();
    void AnimShowUI();
    void AnimHideUI();
    void DisplayUI(bool isShown);
    void SlideTo(float height);

    Ref<Image> informationObj;
    std::array<Ref<ResourceView>, 3> objInBars;  // gold first
};

}  // namespace wk
