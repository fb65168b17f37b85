/*
 * Turns the tab's buttons into spins and claims: a press checks an action and, unless it is
 * refused, executes it. The prizes of a spin are held by TreasurePrizes and only shown by the
 * spinners. The two are matched by index, so prize 1 belongs to spinner 1 in a new spin, in one
 * brought back and in a tap. A claim raises OnReceiveAward, which resets the spinners. The guide
 * to more turns has two steps that share one timer and one flag.
 */
#include "events/treasure/lucky_treasure_control.hpp"

#include "city/tech/tech_data_manager.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/delays.hpp"
#include "engine/particles/particle_system.hpp"
#include "events/giftstore/gift_store_control.hpp"
#include "events/spins/spin_messages.hpp"
#include "events/store/item_store_manager.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "events/treasure/claim_treasure_prize.hpp"
#include "events/treasure/quick_spin_treasure.hpp"
#include "events/treasure/spin_free_treasure.hpp"
#include "events/treasure/spin_treasure_by_diamond.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/util/master.hpp"
#include "ui/cards/card_messages.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {

void LuckyTreasureControl::OpenSpinTechControl() {
    PlaySound("sfx_construction_energy_base");
    ItemStoreManager::Instance->OpenPanel(true);
    ItemStoreManager::Instance->DisplayPanel(ItemStoreManager::kTreasureTab);
}

// OnBuild must have run by now, since it makes the spinners that are subscribed to here. The reset
// hangs on the static event and not on the claim button, so whatever raises the event clears the
// spinners.
void LuckyTreasureControl::OnCreate() {
    OnReceiveAward.Add(this, [this] { ResetAll(); });
    TechDataManager::OnSpinMachineTimeChange.Add(this, [this](int time) { OnSpinMachineTime(time); });
    TechDataManager::OnChangeSpinTurn.Add(this, [this] { UpdateFreeTurn(); });
    TechDataManager::AfterInitTimeDone.Add(this, [this] { UpdateFreeTurn(); });
    for (const Ref<LuckySpinnerControl>& spinner : luckySpinner) {
        spinner->OnTapPrize.Add(this, [this](int order) { OnTapPrize(order); });
        spinner->OnStopped.Add(this, [this] { OnSpinnerStopped(); });
    }
}

// The events tell of changes, so the texts are filled once here from the present record.
void LuckyTreasureControl::OnStart() {
    UpdateFreeTurn();
    OnSpinMachineTime(TechDataManager::Instance->data.cooldownSpinMachineTime);
    UpdateDiamondPrice();
    giftStoreBtn->onClick.Set(this, [] { GiftStoreControl::OpenOn(GiftStoreControl::kTechGiftTab); });
    researchBtn->onClick.Set(this, [this] { OnClickRunMachineFree(); });
    quickSpinBtn->onClick.Set(this, [this] { OnClickQuickSpinBtn(); });
    spinByDiamondBtn->onClick.Set(this, [this] { OpenDiamondSpinDialog(); });
}

void LuckyTreasureControl::OnEnable() {
    // A spin left mid-way, by closing the store, changing the tab or quitting, comes back with its prizes at rest.
    const auto& waiting = TreasurePrizes::Waiting();
    for (int spinner = 0; spinner < std::ssize(waiting) && spinner < std::ssize(luckySpinner); ++spinner)
        luckySpinner[spinner]->ShowPrize(waiting[spinner]);
}

// Only the sound ends here. The prizes stay with TreasurePrizes for the next OnEnable.
void LuckyTreasureControl::OnDisable() { spinLoop.Stop(); }

// The event is static and the timer runs on the item store, so neither would end with this control
// by itself.
void LuckyTreasureControl::OnDestroy() {
    OnReceiveAward = {};
    guideTimer.Stop();
}

void LuckyTreasureControl::OnClickRunMachineFree() {
    const SpinFreeTreasure action;
    // A missing turn is reported before a busy machine. With 0 turns and prizes still waiting the
    // player gets the guide; with a turn left the same tap says that the machine is running, even
    // if the cards already stand still.
    if (const Refusal refusal = Check(action)) {
        if (refusal.kind == Refusal::locked) {
            NoticeText::Instance->ShowFlashText("lucky treasure", "cannot spin");
            return GuideGetFreeSpinTurn1();
        }
        return NoticeText::Instance->ShowFlashText("lucky treasure", "machine is running");
    }
    RunAllLuckyMachine(Execute(action).prizes);
}

void LuckyTreasureControl::OnClickQuickSpinBtn() {
    // No guide here: the free spin beside it shows the way to more turns.
    if (Check(QuickSpinTreasure{})) return NoticeText::Instance->ShowFlashText("lucky treasure", "cannot spin");
    // The returned cards are not needed, as Execute has already handed them to the reveal.
    Execute(QuickSpinTreasure{});
}

void LuckyTreasureControl::OpenDiamondSpinDialog() {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        SetupToSpinCard(*Dialog::NormalSmallDialogI, Offer(SpinTreasureByDiamond{}).amount.IntValue());
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this,
                                                                               [this] { OnClickSpinByDiamondBtn(); });
    }));
}

void LuckyTreasureControl::OnClickSpinByDiamondBtn() {
    const SpinTreasureByDiamond action;
    if (const Refusal refusal = Check(action)) {
        // This refusal leaves the dialog open too, because closing comes after the check.
        if (refusal.kind == Refusal::busy)
            return NoticeText::Instance->ShowFlashText("lucky treasure", "machine is running");
        return ShowRefusal(refusal);  // the dialog stays
    }
    // Before the spin is told: a companion's award that it brings opens a dialog of its own, which must stay.
    Dialog::Instance->OnClickCloseDialog();
    const TreasureSpun spun = Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    RunAllLuckyMachine(spun.prizes);
}

void LuckyTreasureControl::RunAllLuckyMachine(const std::vector<CardPtr>& prizes) {
    // The old loop is stopped before its handle is overwritten, or nothing here could stop it
    // later.
    spinLoop.Stop();
    spinLoop = PlaySound("12a_SpinDone", {.loop = true});
    for (int spinner = 0; spinner < std::ssize(prizes) && spinner < std::ssize(luckySpinner); ++spinner)
        luckySpinner[spinner]->RunMachine(prizes[spinner]);
}

// Comes once for each spinner that lands. Of three landing one after another, the first two return
// early and the third ends the loop and plays the closing sound. A spinner at rest on its prize is
// running but not streaming, so it does not hold the loop.
void LuckyTreasureControl::OnSpinnerStopped() {
    for (const Ref<LuckySpinnerControl>& spinner : luckySpinner)
        if (spinner->IsStreaming()) return;
    spinLoop.Stop();
    PlaySound("12_SpinDone");
}

void LuckyTreasureControl::OnTapPrize(int spinner) {
    const auto& waiting = TreasurePrizes::Waiting();
    // With nothing waiting even spinner 0 returns here, as 0 >= 0.
    if (spinner >= std::ssize(waiting)) return;
    // The pointer is copied because the list behind Waiting is replaced when the prizes change,
    // which can happen while the dialog is open.
    const CardPtr card = waiting[spinner];
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, card, spinner] {
        SetupGetCard(*Dialog::NormalSmallDialogI, *card);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [spinner] {
            Dialog::Instance->OnClickCloseDialog();
            const ClaimTreasurePrize action{spinner};
            // Checked at the press and not at the tap that opened the dialog. A refusal leaves the
            // spinners as they are, since the award event is raised only after a claim.
            if (Check(action)) return;
            Execute(action);
            OnReceiveAward();
        });
    }));
}

void LuckyTreasureControl::ResetAll() {
    for (const Ref<LuckySpinnerControl>& spinner : luckySpinner) spinner->ResetMachine();
}

// The countdown is hidden at freeTurnsSpinMax turns or more and comes back at one below it.
void LuckyTreasureControl::UpdateFreeTurn() {
    const int turns = TechDataManager::Instance->data.freeTurnsToSpin;
    researchText->SetInserts({std::to_string(turns)});
    ItemStoreManager::SetFreeSpinNote(turns);
    cooldownText->node().SetActive(turns < TechDataManager::freeTurnsSpinMax);
}

void LuckyTreasureControl::GuideGetFreeSpinTurn1() {
    // An earlier guide is cleared first, or its timer would take the new finger away early: a
    // second tap after 3 seconds would leave it 1 second instead of 4.
    ClearGuideGetFreeTurn();
    isGuideGetFreeTurn = true;
    NoticeEffectManager::Instance->SetFingerPointerCV(giftStoreBtn->node());
    guideTimer = ItemStoreManager::Instance->Start(CallAfterIE(kGuideSeconds, WhileAlive(this, [this] {
                                                                   NoticeEffectManager::Instance->SetOffFingerPointerCV(
                                                                       giftStoreBtn->node());
                                                                   isGuideGetFreeTurn = false;
                                                               })));
}

// Goes on only from a guide still under way. The first step's timer must be stopped, as its
// callback would lower the flag in the middle of this step.
void LuckyTreasureControl::GuideGetFreeSpinTurn2() {
    if (!isGuideGetFreeTurn || !TechGiftControl::Instance) return;
    SetOffGuideGetFreeTurn1();
    isGuideGetFreeTurn = true;
    NoticeEffectManager::Instance->SetFingerPointerCV(
        TechGiftControl::Instance->videoRewardPgObjs[0].packageBtn->node());
    guideTimer = ItemStoreManager::Instance->Start(
        CallAfterIE(kGuideSeconds, WhileAlive(this, [this] { SetOffGuideGetFreeTurn2(); })));
}

// Leaves the flag raised. ClearGuideGetFreeTurn calls both steps in this order, and the second
// would return at once if the flag were already down.
void LuckyTreasureControl::SetOffGuideGetFreeTurn1() {
    if (!isGuideGetFreeTurn) return;
    guideTimer.Stop();
    NoticeEffectManager::Instance->SetOffFingerPointerCV(giftStoreBtn->node());
}

void LuckyTreasureControl::SetOffGuideGetFreeTurn2() {
    if (!isGuideGetFreeTurn) return;
    guideTimer.Stop();
    // The gift store may be gone when the timer ends, and the flag still has to fall.
    if (TechGiftControl::Instance)
        NoticeEffectManager::Instance->SetOffFingerPointerCV(
            TechGiftControl::Instance->videoRewardPgObjs[0].packageBtn->node());
    isGuideGetFreeTurn = false;
}

void LuckyTreasureControl::ClearGuideGetFreeTurn() {
    SetOffGuideGetFreeTurn1();
    SetOffGuideGetFreeTurn2();
}

void LuckyTreasureControl::OnSpinMachineTime(int time) { cooldownText->SetInserts({Master::ConvertSecond(time)}); }

// Offer is also what Check and Execute go by, so the button, the dialog and the charge share one
// price.
void LuckyTreasureControl::UpdateDiamondPrice() {
    spinByDiamondBtn->price->SetText(std::to_string(Offer(SpinTreasureByDiamond{}).amount.IntValue()));
}

void LuckyTreasureControl::SetOffParticlesMachine() {
    for (const Ref<LuckySpinnerControl>& spinner : luckySpinner) spinner->SetOffParticles();
}

void LuckyTreasureControl::AnimSetupLuckyTreasure() {
    for (SlidingPart& sliding : slidingParts) {
        if (!sliding.part) continue;
        // Both ends are reckoned from the stored rest and not from where the part is now, so a
        // slide that was cut short cannot shift the layout. OutBack carries a part a little past
        // its rest before it settles.
        DOTweenManager::TweenMoveAnchorTime(*sliding.part, sliding.rest + sliding.offset, sliding.rest, kSlideTime)
            .SetEase(Ease::OutBack)
            .SetRealTime(true);
    }
}

}  // namespace wk
