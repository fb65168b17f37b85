// The list of the timed events, each a banner with its countdown and, while it runs, a way to it.
#pragma once

#include <array>

#include "ui/dialog/dialog_base.hpp"

namespace wk {

class ScrollView;

class EventsDialog : public DialogBase {
public:
    struct PackageObj {
        Ref<Node> obj;
        Ref<ChangeTextLanguageControl> timeText;
        Ref<KitButton> gotoBtn;
    };

    static constexpr int kBanners = 7;

    Ref<ScrollView> contentEvents;
    PackageObj xDiamondBanner;
    PackageObj noelPotionBanner;
    PackageObj salePotionBanner;
    PackageObj noelWheelBanner;
    PackageObj dailyMissionFridayBanner;
    PackageObj slotMachineWednesdayBanner;
    PackageObj beautyMonthlyBanner;
    Ref<KitButton> exitBtn;  // the frame's own

    // In the schedule's order of events.
    std::array<PackageObj*, kBanners> Banners();
    // The schedule calls it once every event has its first state, having dropped the events' listeners.
    void InitEventsDialog();

private:
    void OnBuild() override;
};

}  // namespace wk
