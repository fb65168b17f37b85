/*
 * Runs the potion tab: the banner of the event in progress, the prices on the cards and the
 * purchase. InitEventBanner picks one banner and then has SetupPacks price the cards again, so
 * strip and prices change together, at the start and when an event's time is done. A click goes
 * through Check and Execute, which work out the price afresh rather than reading it from the card.
 */
#include "events/offers/potion_gift_control.hpp"

#include "city/buildings/building_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/delays.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/offers/buy_potion_pack.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

bool InProgress(const OnlEventsManager::OnlEvent& event) { return event.eventState == EventState::InEvent; }

}  // namespace

void PotionGiftControl::OnCreate() {
    onlReward->OnHasReward.Add(this, [this](bool hasReward) { OnOnlRewardChangeState(hasReward); });
    GiftStoreControl::OnOpenPanel.Add(this, [this](int tab) { SetupPanel(tab); });
}

void PotionGiftControl::OnStart() {
    // Set before InitEventBanner below, which passes it to each banner as the place of a hidden
    // title.
    hiddenTitleX = eventBanners[0].bannerTitleImage->Size().x;
    OnlEventsManager& events = *OnlEventsManager::Instance;
    // Wires either event the same way, with the member pointer choosing the method that takes its
    // countdown. An event that is not active at the start gets no handlers.
    const auto watch = [this](OnlEventsManager::OnlEvent& event, void (PotionGiftControl::*onTime)(int)) {
        if (event.eventState == EventState::NonActive) return;
        event.OnTimeEventChange.Add(this, [this, onTime](int time) { (this->*onTime)(time); });
        event.OnTimeEventDone.Add(this, [this] { InitEventBanner(); });
    };
    watch(events.noelPotionEvent, &PotionGiftControl::UpdateNoelPotionEventTime);
    watch(events.salePotionEvent, &PotionGiftControl::UpdateSalePotionEventTime);
    InitEventBanner();
}

void PotionGiftControl::Init(BuildingManager& building, std::string_view tabNote) {
    giftStore = &building;
    building.notifControl.AddNote(std::string(kNote), {std::string(tabNote)});
    // The handler drops changes that come before `giftStore` is set, so the state reached by now
    // is applied here.
    OnOnlRewardChangeState(onlReward->isHasReward);
    DailyRewardDataManager::Instance->InitOnlineReward(*onlReward);
}

void PotionGiftControl::OnOnlRewardChangeState(bool hasReward) {
    if (!giftStore) return;
    giftStore->notifControl.SetNoteValue(kNote, hasReward ? 1 : 0);
}

// The Noel event has the strip when both run; the price is halved once either way.
void PotionGiftControl::InitEventBanner() {
    const OnlEventsManager& events = *OnlEventsManager::Instance;
    // One banner at most, unlike the diamond tab's rotation; -1 matches neither and brings up the
    // default.
    const int shown = InProgress(events.noelPotionEvent)   ? kNoelBanner
                      : InProgress(events.salePotionEvent) ? kSaleBanner
                                                           : -1;
    for (int kind = 0; kind < std::ssize(eventBanners); ++kind) {
        eventBanners[kind].Show(kind == shown, hiddenTitleX);
        eventBanners[kind].obj->SetActive(kind == shown);
    }
    defaultBanner->SetActive(shown < 0);
    // The text starts with "0" in place of the time, which the next time change replaces.
    if (shown == kNoelBanner)
        eventBanners[kNoelBanner].bannerDescripText->SetText("reward", "noel potion event", {"0"});
    if (shown == kSaleBanner)
        eventBanners[kSaleBanner].bannerDescripText->SetText("reward", "sale potion event", {"0"});
    SetupPacks();
}

void PotionGiftControl::SetupPacks() {
    for (int order = 0; order < PotionPackTable::kPacks; ++order) {
        // Offer reads the events' state on each call. With a discount pack 0 shows 50 on its
        // button and "(100)" beside it; without one the bracketed text is filled in but hidden.
        const PotionPackOffer offer = Offer(BuyPotionPack{order});
        realDiamondText[order]->node().SetActive(offer.isDiscount);
        realDiamondText[order]->SetLiteral("(" + offer.fullPrice.DisplayNumber() + ")");
        requiredDiamondText[order]->SetLiteral(offer.price.DisplayNumber());
        buyPgBtn[order]->onClick.Set(this, [this, order] { OnClickBuyPgBtn(order); });
    }
}

void PotionGiftControl::OnClickBuyPgBtn(int order) {
    const BuyPotionPack action{order};
    // A refusal is shown to the player and ends the click here, before the sound and the icons.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    // The potions are credited by the time this returns, so the effect below only shows them
    // arriving.
    const Number potions = Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    // The icons start from the card, found by its place in the grid, which is the pack's order.
    MoneyEffect::Instance->PlayCreditedMoneyEffect({CurrencyType::potion, potions},
                                                   contentPg->Child(order).WorldPosition(), kFlyingIcons);
}

void PotionGiftControl::UpdateNoelPotionEventTime(int time) {
    // Leaves the text alone when a time change arrives outside the event itself.
    if (!InProgress(OnlEventsManager::Instance->noelPotionEvent)) return;
    eventBanners[kNoelBanner].bannerDescripText->SetInserts({Master::ConvertSecond(time)});
}

void PotionGiftControl::UpdateSalePotionEventTime(int time) {
    // When both events run, this still writes to the sale banner, though the Noel one has the
    // strip.
    if (!InProgress(OnlEventsManager::Instance->salePotionEvent)) return;
    eventBanners[kSaleBanner].bannerDescripText->SetInserts({Master::ConvertSecond(time)});
}

// The grid lays its cards out wrongly while it has never been shown, so it is laid out again once it is.
void PotionGiftControl::SetupPanel(int order) {
    // The order of the two tests matters: `isFirstOpenPanel` is cleared only if the first finds
    // the potion tab, so opening another tab does not use up the one new layout.
    if (order != GiftStoreControl::kPotionTab || !std::exchange(isFirstOpenPanel, false)) return;
    // Waits for the end of the frame, when the panel has been shown, and then switches the content
    // off and on to have it laid out again. WhileAlive covers the tab going away in the meantime.
    Start(CallAtEndOfFrameIE(WhileAlive(this, [this] {
        contentPg->SetActive(false);
        contentPg->SetActive(true);
    })));
}

}  // namespace wk
