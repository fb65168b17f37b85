/*
 * Turns the schedule's state into seven banners and sends the player from a banner to its event.
 * InitEventsDialog pairs event, banner and route by index, draws each banner from the event's
 * state, then leaves two listeners on an active or coming event: one redraws the countdown, the
 * other redraws or hides the banner when a timer runs out. Routes close this dialog, then open the
 * target panel or, for the Friday missions, a tab of another dialog.
 */
#include "events/dialog/events_dialog.hpp"

#include "city/overlay/bot_main_menu_control.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/monthly/beauty_monthly_event_manager.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "events/wheel/noel_wheel_event_display.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "missions/views/mission_dialog.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

using Banner = EventsDialog::PackageObj;
using OnlEvent = OnlEventsManager::OnlEvent;

void CloseDialog(Action afterClosing = {}) { Dialog::Instance->OnClickCloseDialog(std::move(afterClosing)); }

// The menu button is pressed only once this dialog has closed. Its handler may not have opened the
// mission dialog, so the tab is changed only after CheckOpeningDialog agrees.
void OpenFridayMissions() {
    CloseDialog([] {
        if (!BotMainMenuControl::Instance) return;
        BotMainMenuControl::Instance->missionBtn->onClick();
        if (Dialog::CheckOpeningDialog(*Dialog::MissionDialogI)) Dialog::MissionDialogI->OpenTab(1);
    });
}

void OpenGiftStore(int tab) {
    CloseDialog();
    if (!GiftStoreControl::Instance) return;
    GiftStoreControl::Instance->OpenPanel(true);
    GiftStoreControl::Instance->DisplayContentReward(tab);
}

template <typename Panel>
void OpenEventPanel() {
    CloseDialog();
    if (Panel::Instance) Panel::Instance->OpenPanel(true);
}

// Entry order is that of Banners() and of the events array in InitEventsDialog. Both potion events
// lead to gift store tab 3, the diamond one to tab 2.
std::array<Action, EventsDialog::kBanners> Routes() {
    return {Action{[] { OpenGiftStore(2); }},
            Action{[] { OpenGiftStore(3); }},
            Action{[] { OpenGiftStore(3); }},
            Action{OpenEventPanel<NoelWheelEventDisplay>},
            Action{OpenFridayMissions},
            Action{OpenEventPanel<SlotMachineControl>},
            Action{OpenEventPanel<BeautyMonthlyEventManager>}};
}

std::string_view CountdownKey(const OnlEvent& event) {
    return event.eventState == EventState::InEvent ? "until end event" : "until start event";
}

void ShowCountdown(Banner& banner, const OnlEvent& event, int seconds) {
    banner.timeText->SetCountdown("reward", CountdownKey(event), seconds);
}

// Runs at set-up and again when a timer ends with the event in progress, so it must set everything
// a not-yet-started banner lacks.
void ShowInEvent(EventsDialog& dialog, Banner& banner, const OnlEvent& event, const Action& route) {
    banner.obj->SetActive(true);
    banner.gotoBtn->SetActive(true);
    banner.gotoBtn->onClick.Set(&dialog, route);
    ShowCountdown(banner, event, event.currentTimeEvent);
}

void ShowNotYet(Banner& banner, const OnlEvent& event) {
    banner.obj->SetActive(true);
    banner.gotoBtn->SetActive(false);
    ShowCountdown(banner, event, event.currentTimeEvent);
}

}  // namespace

void Dialog::OpenEventsDialog(Action onSetupDialog, Action onCloseDialog) {
    PlayClick();
    OpenDialog({EventsDialogI, std::move(onSetupDialog), std::move(onCloseDialog)});
}

std::array<Banner*, EventsDialog::kBanners> EventsDialog::Banners() {
    return {&xDiamondBanner,           &noelPotionBanner,           &salePotionBanner,   &noelWheelBanner,
            &dailyMissionFridayBanner, &slotMachineWednesdayBanner, &beautyMonthlyBanner};
}

void EventsDialog::InitEventsDialog() {
    OnlEventsManager& schedule = *OnlEventsManager::Instance;
    const std::array<OnlEvent*, kBanners> events{
        &schedule.xDiamondEvent,     &schedule.noelPotionEvent,  &schedule.salePotionEvent,   &schedule.noelWheelEvent,
        &schedule.dailyMissionEvent, &schedule.slotMachineEvent, &schedule.beautyMonthlyEvent};
    const auto routes = Routes();
    const auto banners = Banners();
    for (int order = 0; order < kBanners; ++order) {
        OnlEvent& event = *events[order];
        Banner& banner = *banners[order];
        const Action& route = routes[order];
        // An inactive event gets no listeners, so nothing here brings its banner back until
        // InitEventsDialog runs again.
        if (event.eventState == EventState::NonActive) {
            banner.obj->SetActive(false);
            continue;
        }
        if (event.eventState == EventState::InEvent)
            ShowInEvent(*this, banner, event, route);
        else
            ShowNotYet(banner, event);
        event.OnTimeEventChange.Add(this, [&banner, &event](int seconds) { ShowCountdown(banner, event, seconds); });
        // The monthly event starts its next window as soon as one ends, so its banner stays.
        const bool renews = &event == &schedule.beautyMonthlyEvent;
        // The route is captured by copy because the routes array dies with this call, while banner
        // and event outlive it. The state is read when the timer ends: an event that has just
        // started gains its button, one that has become NonActive is hidden.
        event.OnTimeEventDone.Add(this, [this, &event, &banner, route, renews] {
            if (event.eventState == EventState::InEvent) ShowInEvent(*this, banner, event, route);
            if (event.eventState == EventState::NonActive && !renews) banner.obj->SetActive(false);
        });
    }
}

}  // namespace wk
