// The gift store building's screen. Each tab's page builds into its content node; the store keeps the tab dots.
#pragma once

#include <array>
#include <string>

#include "city/buildings/building_manager.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class FreeGiftPage;
class HotSaleGiftControl;
class TechGiftControl;
class VipGiftPage;

class GiftStoreControl : public Singleton<GiftStoreControl, FullSizePanel> {
public:
    static constexpr int kTabs = 6;
    static constexpr int kTechGiftTab = 0;
    static constexpr int kHotSaleTab = 1;
    static constexpr int kDiamondTab = 2;
    static constexpr int kPotionTab = 3;
    static constexpr int kVipTab = 4;
    static constexpr int kFreeGiftTab = 5;

    // The tab now shown, on every change, so that a page can prepare itself.
    static inline Event<int> OnOpenPanel;

    Ref<TabBar> listTabBtns;
    std::array<Ref<Node>, kTabs> listContents;
    Ref<Image> selectedImage, tabEffImage;
    int currentDisplay = kTechGiftTab;
    // "tab0".."tab5", under the building's "tower"; the pages hang their own notes under these.
    std::array<NumberNotification::Note*, kTabs> tabNotes{};
    Ref<BuildingManager> building;

    Ref<TechGiftControl> techGift;
    Ref<HotSaleGiftControl> hotSale;
    Ref<VipGiftPage> vipPage;
    Ref<FreeGiftPage> freePage;

    static std::string TabNote(int tab) { return "tab" + std::to_string(tab); }

    // Opens on the tab shown last; a caller that wants another shows it after opening.
    void OpenPanel(bool anim) override;
    void ClosePanel() override;
    void DisplayContentReward(int orderNumber);
    // Opens it and shows that tab.
    static void OpenOn(int tab);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitNotes();

    TaskHandle tabEffect;
    bool hasBoxFinger = false;
};

}  // namespace wk
