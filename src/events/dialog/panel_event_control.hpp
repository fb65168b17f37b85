// The red dots of the events: a number on the city's events button, and dots on the banners' go-to buttons.
#pragma once

#include "ui/notice/number_notification.hpp"

namespace wk {

class PanelEventControl : public Singleton<PanelEventControl> {
public:
    NumberNotification notifControl;
    NumberNotification::Note* eventNote = nullptr;
    NumberNotification::Note* xDiamondNote = nullptr;
    NumberNotification::Note* noelPotionNote = nullptr;
    NumberNotification::Note* salePotionNote = nullptr;
    NumberNotification::Note* noelWheelNote = nullptr;
    NumberNotification::Note* beautyMonthlyNote = nullptr;

private:
    void OnCreate() override;
};

}  // namespace wk
