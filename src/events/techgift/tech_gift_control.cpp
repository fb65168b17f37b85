/*
 * Connects the tech gift page to the claim actions, the shared dialogs and the notifications. Each
 * package is either ready or cooling down, and the saved seconds in TechDataManager decide which;
 * its clock events switch the view and refresh the countdown. A package tap leads through the card
 * view and the video to ClaimPackage, which grants first and reveals afterwards. The box works the
 * other way round: its card is held in drawnCard, shown, and granted only when the player takes
 * it.
 */
#include "events/techgift/tech_gift_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/data/vip_point_stats.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/rig/rig_player.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/offers/offer_messages.hpp"
#include "events/techgift/take_box_card.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/ads/ad_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr std::array<std::string_view, kVideoPackages> kViewTexts{"pg card treasure", "pg card buff"};

NumberNotification& Notes() { return GiftStoreControl::Instance->building->notifControl; }

// Gives 0 when the table has no row for this package; SetupPackCd then measures the fill by the
// seconds left.
int CooldownOf(int order) {
    const auto& rows = PullSourceManager::commonData.listVideoRewardPgDatas;
    return order < std::ssize(rows) ? rows[order].adsCd : 0;
}

}  // namespace

void TechGiftControl::VideoRewardPgObj::AssignObject(Node& parent) {
    packageBtn = parent.Find("packageBtn")->Get<KitButton>();
    cdImage = parent.Find("cdImage")->Get<Image>();
    cdText = parent.Find("cdText")->Get<Text>();
}

void TechGiftControl::OnCreate() {
    TechDataManager::AfterInitTimeDone.Add(this, [this] { InitPackVideoReward(); });
    TechDataManager::OnVideoRewardClockChange.Add(
        this, [this](int order, bool isRun) { OnRewardVideoClockChange(order, isRun); });
    TechDataManager::OnVideoRewardTimeChange.Add(
        this, [this](int order, int seconds) { OnRewardVideoTimeChange(order, seconds); });
    // The contents are looked up once here and reused by each tap through CardsOf; ClaimPackage
    // looks them up afresh.
    itemPg1 = VideoPackageCards(0);
    itemPg2 = VideoPackageCards(1);
    for (int order = 0; order < kVideoPackages; ++order) {
        videoRewardPgObjs[order].AssignObject(*packageObjs[order]);
        videoRewardPgObjs[order].packageBtn->onClick.Add(this, [this, order] { OnClickPackage(order); });
    }
    for (const Ref<KitButton>& button : {boxBtn, openBoxBtn}) button->onClick.Add(this, [this] { OnClickBoxBtn(); });
}

void TechGiftControl::OnDestroy() {
    // The fills write to the cooldown images, so they must not run on after the page is gone.
    for (const Tween& fill : fills) fill.Kill();
}

void TechGiftControl::Init() {
    for (int order = 0; order < kVideoPackages; ++order) {
        Notes().AddNote(PackageNote(order), {GiftStoreControl::TabNote(GiftStoreControl::kTechGiftTab)});
        Notes().Watch(PackageNote(order), this, [this, order](int value) {
            Node& button = videoRewardPgObjs[order].packageBtn->node();
            if (value > 0) return NoticeEffectManager::Instance->SetHighlight2(button);
            NoticeEffectManager::Instance->SetOffHighlight2(button);
        });
    }
    // Comes after the notes and their watchers, since setting up a package writes its note.
    InitPackVideoReward();
}

void TechGiftControl::InitPackVideoReward() {
    for (int order = 0; order < kVideoPackages; ++order) {
        // Anything below one second counts as ready.
        if (TechDataManager::Instance->data.cdPackageVR[order] < 1)
            SetupNormalPack(order);
        else
            SetupPackCd(order);
    }
}

void TechGiftControl::SetupPackCd(int packOrder) {
    VideoRewardPgObj& pack = videoRewardPgObjs[packOrder];
    const int secondsLeft = TechDataManager::Instance->data.cdPackageVR[packOrder];
    pack.cdImage->SetActive(true);
    pack.cdText->SetActive(true);
    pack.cdText->SetText(Master::ConvertSecond(secondsLeft));
    pack.packageBtn->SetInteractable(false);
    fills[packOrder].Kill();
    // The fill starts at the share of the cooldown still left: 150 of 600 seconds starts it at
    // 0.25 and empties it in 150 seconds. Taking the larger number keeps the share at 1 or below
    // when the table's cooldown is shorter than the time left, and the test below avoids dividing
    // by zero.
    const int cooldown = std::max(CooldownOf(packOrder), secondsLeft);
    const float start = cooldown > 0 ? ToFloat(secondsLeft) / ToFloat(cooldown) : 0;
    fills[packOrder] =
        DOTweenManager::TweenFillImageTime(*pack.cdImage, start, 0, ToFloat(secondsLeft)).SetEase(Ease::Linear);
    Notes().ResetNoteValue(PackageNote(packOrder));
}

void TechGiftControl::SetupNormalPack(int packOrder) {
    VideoRewardPgObj& pack = videoRewardPgObjs[packOrder];
    // Ends the running fill before its image is hidden, so that a package made ready early has no
    // leftover animation.
    fills[packOrder].Kill();
    pack.cdImage->SetActive(false);
    pack.cdText->SetActive(false);
    pack.packageBtn->SetInteractable(true);
    // Raises the note to 1, which makes the watcher from Init highlight the button.
    Notes().SetNoteValue(PackageNote(packOrder), 1);
}

void TechGiftControl::OnRewardVideoClockChange(int packOrder, bool isRun) {
    // The order comes from outside and indexes arrays of kVideoPackages entries, so an unknown
    // package is ignored.
    if (packOrder < 0 || packOrder >= kVideoPackages) return;
    if (isRun)
        SetupPackCd(packOrder);
    else
        SetupNormalPack(packOrder);
}

void TechGiftControl::OnRewardVideoTimeChange(int packOrder, int seconds) {
    if (packOrder < 0 || packOrder >= kVideoPackages) return;
    videoRewardPgObjs[packOrder].cdText->SetText(Master::ConvertSecond(seconds));
}

void TechGiftControl::OnClickPackage(int packageOrder) {
    if (packageOrder < 0 || packageOrder >= kVideoPackages) return;
    if (packageOrder == 0 && LuckyTreasureControl::Instance) LuckyTreasureControl::Instance->SetOffGuideGetFreeTurn2();
    const std::array<TextData, 2> texts{
        {{"UI", "card package"}, {"reward video card", std::string(kViewTexts[packageOrder])}}};
    Dialog::Instance->OpenCardPackageView(
        CardsOf(packageOrder), texts, WhileAlive(this, [this, packageOrder] {
            CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
            view.SetAdsBtnClaim();
            // The view dialog is shared by both packages, so the handler is set and not added;
            // otherwise the other package's claim could run as well.
            view.adsBtn->onClick.Set(this, [this, packageOrder] {
                // The claim runs only if this page still exists when the ad calls back.
                AdManager::ShowRewardAd(WhileAlive(this, [this, packageOrder] { ClaimPackage(packageOrder); }));
            });
        }));
}

void TechGiftControl::ClaimPackage(int packageOrder) {
    const ClaimVideoPackage action{packageOrder};
    Dialog::Instance->OnClickCloseDialog();
    if (Check(action)) return InitPackVideoReward();  // claimed already, while the video ran
    VideoPackageClaimed claimed = Execute(action);
    // The first card and its number are read before claimed is moved into the reveal. Only package
    // 0 passes its card's coefficient to the message; package 1 and an empty package pass 0.
    const CardPtr first = claimed.cards.empty() ? nullptr : claimed.cards.front();
    const int coeff = packageOrder == 0 && first ? ToInt(first->coefficientValue) : 0;
    // The cards are the player's already; the reveal after the message only shows them.
    const auto reveal = [claimed = std::move(claimed)] {
        if (GetCardPanel::Instance) GetCardPanel::Instance->ShowGranted(claimed.cards, claimed.shows);
    };
    Dialog::Instance->OpenNormalSmallDialog(
        [packageOrder, coeff] {
            SetupReceiveVRPackage(*Dialog::NormalSmallDialogI, packageOrder, coeff);
            Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(
                Dialog::NormalSmallDialogI.Get(), [] { Dialog::Instance->OnClickCloseDialog(); });
        },
        reveal);
}

void TechGiftControl::OnClickBoxBtn() {
    PlaySound("01_ClickNext");
    // A new draw replaces the held card; nothing is granted until TakeBoxCard.
    drawnCard = DrawBoxCard();
    GetCardPanel& panel = *GetCardPanel::Instance;
    panel.ShowCard(drawnCard);
    panel.SetupTakeOrPutBack();
    panel.collectBtn->onClick.Set(this, [this] { TakeBoxCard(); });
    panel.declineBtn->onClick.Set(this, [this] { OnClickReopenBtn(); });
}

void TechGiftControl::TakeBoxCard() {
    // The namespace is spelled out because this method hides the action type of the same name.
    // Emptying drawnCard at once means that a second tap finds null, is refused by Check and
    // grants nothing more.
    const wk::TakeBoxCard action{std::exchange(drawnCard, nullptr)};
    if (Check(action)) return GetCardPanel::Instance->GetAndShowNext(false);
    // Read before the panel moves on, while the drawn card is still in place; the granted effect
    // starts from here.
    const Vec2 from = GetCardPanel::Instance->CardPosition();
    const CardShow shown = Execute(action);
    GetCardPanel::Instance->GetAndShowNext(false);
    Call(shown, from);
    OpenGrantedItem({"gift store", "granted"},
                    [] { UserAssetManager::Instance->ShowAndAddVipPoint(vip_item::kVeryRareBox); });
}

void TechGiftControl::OnClickReopenBtn() {
    PlaySound("01_ClickNext");
    // Putting the card back just forgets it, and a further draw needs another tap on the box.
    drawnCard = nullptr;
    GetCardPanel::Instance->GetAndShowNext(false);
}

void TechGiftControl::PlayFigure() {
    // StopFigure leaves the speed at 0, so it has to be restored before the loop can be seen
    // moving.
    npcAnim->speed = 1;
    npcAnim->Loop("idle");
}

// Held still behind a closed store, so that it costs nothing.
void TechGiftControl::StopFigure() { npcAnim->speed = 0; }

}  // namespace wk
