// The panel of the Benefit Center: six tabs, of which the login calendar and the government quiz can be opened.
#pragma once

#include <array>
#include <string>

#include "ui/notice/number_notification.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class BuildingManager;

class BenefitRewardControl : public Singleton<BenefitRewardControl, FullSizePanel> {
public:
    static constexpr int kCalendarTab = 0;
    static constexpr int kQuizTab = 3;

    Ref<KitButton> getMoreRewardBtn;  // the calendar's second reward

    // On the tab that was shown last.
    void OpenPanel(bool anim) override;
    void ClosePanel() override;
    // Nothing happens for a locked one.
    void DisplayTab(int order);
    int CurrentDisplay() const { return currentDisplay; }
    void SetupLock(int order, bool isUnlock);

    // The building's red dots. A page hangs its own under its tab's.
    NumberNotification& Notes() const;
    static std::string TabNote(int order) { return "tab" + std::to_string(order); }
    // Stamps a tick on a world position.
    void PlayVIconAnim(Vec2 to, Action onDone);

private:
    static constexpr int kTabCount = 6;

    struct Tab {
        Ref<Node> content;
        Ref<Node> lockContentObj;
        bool isUnlock = false;
    };

    void OnBuild() override;
    void BuildGuide(Node& page);
    void OnCreate() override;
    void OnStart() override;

    void InitNote();
    void SetupContent(int order);

    std::array<Tab, kTabCount> tabs;
    int currentDisplay = kCalendarTab;
    Ref<BuildingManager> building;
    Ref<TabBar> tabBar;
    Ref<Image> tabEffImage;
    TaskHandle tabEffect;
    Ref<Node> v_icon;
};

}  // namespace wk
