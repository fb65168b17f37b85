/*
 * Runs the diamond tab: the rotating banners, the bonus labels on the cards and the granting of a
 * pack. InitEventBanner rebuilds `listEvents` from the packs not yet granted and the event's
 * state, then restarts the strip and relabels the cards. It runs at the start, when the event's
 * time is done, and after the last first grant. RunBannerStrip and NextBanner share `listEvents`,
 * `currentBanner` and `rotation`, so a change to the list has to be followed by a restart of the
 * strip. Init supplies the building whose note follows the online reward.
 */
#include "events/offers/diamond_gift_control.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/data/vip_point_stats.hpp"
#include "events/offers/offer_messages.hpp"
#include "events/offers/offer_tab_layout.hpp"
#include "events/offers/take_diamond_pack.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/rewards/daily_reward_data_manager.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"

namespace wk {
namespace {

OnlEventsManager::OnlEvent& XDiamondEvent() { return OnlEventsManager::Instance->xDiamondEvent; }

}  // namespace

void DiamondGiftControl::OnCreate() {
    onlReward->OnHasReward.Add(this, [this](bool hasReward) { OnOnlRewardChangeState(hasReward); });
}

void DiamondGiftControl::OnStart() {
    offer_layout::FitCardGrid(*packDiamondContent, kCardHeight);
    // Half the strip plus half a title: with a strip of 700 and a title of 500 this is 600, so a
    // title centred there has its near edge at 350, just at the strip's end. The first banner's
    // title is measured for both.
    undisplayBannerPos = (bannerBg->Size().x + adEventBanners[0].bannerTitleImage->Size().x) * 0.5f;
    if (XDiamondEvent().eventState != EventState::NonActive) {
        XDiamondEvent().OnTimeEventChange.Add(this, [this](int time) { UpdateDiamondEventTime(time); });
        XDiamondEvent().OnTimeEventDone.Add(this, [this] { InitEventBanner(); });
    }
    // Needs `undisplayBannerPos` from above, as the strip places its banners with it.
    InitEventBanner();
    isStarted = true;
    for (int order = 0; order < DiamondPackTable::kPacks; ++order)
        packBtn[order]->onClick.Set(this, [this, order] { ShowGetDiamondDialog(order); });
}

// A hidden tab's rotation dies with it, so showing the tab again starts the strip afresh.
void DiamondGiftControl::OnEnable() {
    // The first enabling can come before OnStart, when the hidden position is still 0 and the list
    // has not been filled. OnStart runs the strip itself.
    if (isStarted) RunBannerStrip();
}

void DiamondGiftControl::OnDestroy() {
    for (const AdBanner& banner : adEventBanners) banner.StopSlides();
}

void DiamondGiftControl::Init(BuildingManager& building, std::string_view tabNote) {
    giftStore = &building;
    building.notifControl.AddNote(std::string(kNote), {std::string(tabNote)});
    // A reward announced before `giftStore` was set left no note, so the present state is read
    // once here.
    OnOnlRewardChangeState(onlReward->isHasReward);
    DailyRewardDataManager::Instance->InitOnlineReward(*onlReward);
}

void DiamondGiftControl::OnOnlRewardChangeState(bool hasReward) {
    if (!giftStore) return;
    giftStore->notifControl.SetNoteValue(kNote, hasReward ? 1 : 0);
}

// Banners

void DiamondGiftControl::InitEventBanner() {
    listEvents.clear();
    // The first-grant banner goes in first and so leads the strip. Both banners can apply
    // together, because packs already granted take the event's bonus while the others still have
    // their first.
    if (HasUngrantedDiamondPack()) {
        listEvents.push_back(kFirstGrantBanner);
        adEventBanners[kFirstGrantBanner].bannerDescripText->SetText("reward", "x2 diamond pack");
    }
    if (IsXDiamondEventRunning()) {
        listEvents.push_back(kXDiamondBanner);
        // The "0" holds the place of the countdown until UpdateDiamondEventTime puts the time in.
        adEventBanners[kXDiamondBanner].bannerDescripText->SetText("reward", "x1.5 diamond pack", {"0"});
    }
    RunBannerStrip();
    for (int order = 0; order < DiamondPackTable::kPacks; ++order) {
        SetValueLabel(order);
        SetBonusLabel(order);
    }
}

void DiamondGiftControl::RunBannerStrip() {
    currentBanner = 0;
    // -1 matches no banner, so with an empty list each of them is hidden and the default one
    // shows.
    const int first = listEvents.empty() ? -1 : listEvents.front();
    for (int kind = 0; kind < std::ssize(adEventBanners); ++kind)
        adEventBanners[kind].Show(kind == first, undisplayBannerPos);
    defaultBanner->SetActive(listEvents.empty());
    // The old loop has to end even when no new one starts: NextBanner indexes `listEvents` and
    // divides by its size, which must not be zero.
    rotation.Stop();
    if (listEvents.size() >= 2) rotation = Start(RotateBannersIE());
}

Task DiamondGiftControl::RotateBannersIE() {
    // A repeating call whose first run, a frame after the start, only marks the beat.
    co_await NextFrame();
    for (;;) {
        co_await RealSeconds(displayBannerTime);
        NextBanner();
    }
}

void DiamondGiftControl::NextBanner() {
    adEventBanners[listEvents[currentBanner]].SlideOut(undisplayBannerPos, animTime);
    // Wraps round, so two banners go 0, 1, 0 and so on.
    currentBanner = (currentBanner + 1) % std::ssize(listEvents);
    adEventBanners[listEvents[currentBanner]].SlideIn(undisplayBannerPos, animTime);
}

void DiamondGiftControl::UpdateDiamondEventTime(int time) {
    // Time changes can also arrive while the event is in another state, and those must not reach
    // the banner's text.
    if (!IsXDiamondEventRunning()) return;
    adEventBanners[kXDiamondBanner].bannerDescripText->SetInserts({Master::ConvertSecond(time)});
}

// Cards

void DiamondGiftControl::SetValueLabel(int order) {
    if (order == 0) return;  // it keeps its own words
    packageSaveBanner[order]->SetInserts({std::string(DiamondPackTable::valueInserts[order])});
}

void DiamondGiftControl::SetBonusLabel(int order) {
    const DiamondBonus bonus = BonusOf(order);
    packageEventBanner[order]->SetActive(bonus != DiamondBonus::none);
    if (bonus == DiamondBonus::none) return;
    packageEventText[order]->SetText("reward", bonus == DiamondBonus::firstGrant ? "first grant bonus" : "event bonus",
                                     {BonusInsert(order)});
}

void DiamondGiftControl::ShowGetDiamondDialog(int order) {
    const TakeDiamondPack action{order};
    if (Check(action)) return;
    // The pack is granted before the dialog opens. What runs at the close is only the flying icons
    // and the labels.
    const DiamondPackTaken taken = Execute(action);
    OpenGetDiamondPackage(taken.diamonds, vip_item::kDiamondPacks[order], WhileAlive(this, [this, order, taken] {
                              const Vec2 start = packDiamondContent->Child(order).WorldPosition();
                              MoneyEffect::Instance->PlayHeldMoneyEffect(taken.hold, start, kFlyingIcons);
                              // Only a first grant alters a card's bonus. During the event pack 0
                              // then goes from 150*200%=300 to 150*150%=225, and outside it the
                              // label disappears.
                              if (!taken.wasFirstGrant) return;
                              SetBonusLabel(order);
                              // Once the last pack has had its first grant, that banner has to
                              // leave the strip. Before that the one card is enough, and the
                              // rotation runs on undisturbed.
                              if (!HasUngrantedDiamondPack()) InitEventBanner();
                          }));
}

}  // namespace wk
