/*
 * Creates one parent note for the city's events button and five notes under it for banner buttons,
 * and ties each to the icon that shows it. A change in a note's value calls its listener, which
 * draws or removes the icon.
 */
#include "events/dialog/panel_event_control.hpp"

#include "city/overlay/ui_main_menu_control.hpp"
#include "events/dialog/events_dialog.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

constexpr NoticeSpot kOnEventsButton{{10, 50}, {0, 0}};

}  // namespace

void PanelEventControl::OnCreate() {
    NoticeEffectManager& notices = *NoticeEffectManager::Instance;
    notifControl.AddNote("eventNote");
    eventNote = notifControl.Find("eventNote");
    eventNote->OnValueChange.Add(this, [&notices](int value) {
        // The city button is looked up at each change rather than captured, so UIMainMenuControl
        // must exist whenever this note changes.
        notices.ShowCount(UIMainMenuControl::Instance->eventsBtn->node(), value, kOnEventsButton);
    });

    // The banners must be built by now, since their button nodes are taken below and kept by
    // reference in the listeners.
    EventsDialog& dialog = *Dialog::EventsDialogI;
    // Plain dots for the offers, numbers for the wheel's and the monthly event's claims.
    const auto dot = [this, &notices](NumberNotification::Note*& note, const char* name, Node& button) {
        notifControl.AddNote(name, {"eventNote"});
        note = notifControl.Find(name);
        note->OnValueChange.Add(this, [&notices, &button](int value) {
            if (value > 0)
                notices.SetNoticeIcon(button);
            else
                notices.SetOffNoticeIcon(button);
        });
    };
    const auto count = [this, &notices](NumberNotification::Note*& note, const char* name, Node& button) {
        notifControl.AddNote(name, {"eventNote"});
        note = notifControl.Find(name);
        note->OnValueChange.Add(this, [&notices, &button](int value) { notices.ShowCount(button, value); });
    };
    // The Friday mission and slot machine banners get no note.
    dot(xDiamondNote, "xDiamondBanner", dialog.xDiamondBanner.gotoBtn->node());
    dot(noelPotionNote, "noelPotionBanner", dialog.noelPotionBanner.gotoBtn->node());
    dot(salePotionNote, "salePotionBanner", dialog.salePotionBanner.gotoBtn->node());
    count(noelWheelNote, "noelWheelBanner", dialog.noelWheelBanner.gotoBtn->node());
    count(beautyMonthlyNote, "beautyMonthlyBanner", dialog.beautyMonthlyBanner.gotoBtn->node());
}

}  // namespace wk
