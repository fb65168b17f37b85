/*
 * Runs the slot machine panel: choosing a stake, spinning, showing a win and letting the player
 * claim it. A spin is paid and decided before the reels move, so the animation merely shows a
 * known result. The flag isSlotMachineRunning stays set from the payment until a loss is shown or
 * a win is claimed, and it freezes the stakes and prizes meanwhile. Symbols are pooled: GetItem
 * moves one to the list in use and Park returns it.
 */
#include "events/slots/slot_machine_control.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "engine/particles/particle_system.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/slots/claim_slot_prize.hpp"
#include "events/slots/slot_machine_reward_dialog.hpp"
#include "events/slots/spin_slot_machine.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/money/money_up.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

using Table = SlotMachineTable;

constexpr float kTitleFps = 12;
constexpr float kOpenTime = 0.5f;
constexpr float kEnterY = 290;  // a symbol enters above the window and leaves below it
constexpr float kFadedRow = 0.5f;
constexpr int kPrizeCoins = 15;
// Topping up to two before one is taken leaves a spare, and the front of the list is never
// missing.
constexpr int kFewestFree = 2;
constexpr SlotReels kRestingReels{1, 0, 2};
constexpr Vec2 kFaceSize{200, 200};
constexpr Vec2 kBlurSize{200, 472};  // its trail reaches past the face

bool IsDoubled(int row) {
    const auto& doubled = OnlEventsManager::listOptionRewardSlotMachineEvent;
    return std::ranges::find(doubled, row) != doubled.end();
}

OnlEventsManager::OnlEvent& Wednesday() { return OnlEventsManager::Instance->slotMachineEvent; }

// Rows fade through a canvas group, which is added the first time that it is needed.
CanvasGroup& GroupOf(KitButton& row) {
    CanvasGroup* group = row.node().Get<CanvasGroup>();
    return group ? *group : row.node().Add<CanvasGroup>();
}

}  // namespace

void SlotMachineControl::OnCreate() {
    ConstructionManager::GetBuilding(BuildingType::Survivor)->twPanel = this;
    // The symbols already laid out under the waiting node form the first stock of the pool.
    for (Node* free : posWaitedItem->Children()) availObjList.emplace_back(free->Get<Image>());
    BuffManager::IncreaseVictorySlotMachineReward.OnBuffTotalChange.Add(this, [this] { RefreshWhileIdle(); });
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) {
        // Stakes are worked out from the gold balance, so changes of other currencies need no
        // refresh.
        if (type == CurrencyType::gold) RefreshWhileIdle();
    });
}

void SlotMachineControl::OnStart() {
    // Looked up once: a spin takes two dozen symbols.
    for (int kind = 0; kind < Table::kSymbols; ++kind) {
        faceSprites[kind] = kit::Art(fmt::format("SlotMachine/face_{}", kind));
        blurSprites[kind] = kit::Art(fmt::format("SlotMachine/face_{}_blur", kind));
    }
    // The resting places are recorded before any slide. Taken during one, they would make the
    // parts settle in the wrong place.
    for (auto& [part, offset, rest] : slidingParts) rest = part->placement.position;
    AddEventUI();
    diamondPriceText->SetText(fmt::format("-{}", Table::diamondPrice));
    currentBet = 0;
    SetHighLightSelected();
    // Prize rows are not for choosing: a row can be pressed only while its win waits.
    BlockAllBetPrice();
    Master::PlayAnimationFPS(*titleImage, titleSprites, kTitleFps, true, *this);
    InitEvent();
    // Until the first spin, the reels rest on a losing line.
    for (int reel = 0; reel < Table::kReels; ++reel) GetItem(kRestingReels[reel], false).node().SetParent(*slot[reel]);
}

// The prize is in the purse already: leaving the city ends only its showing.
void SlotMachineControl::OnDestroy() {
    // Just the symbols in use can still be moving, because Park stops a symbol's tween before
    // freeing it.
    for (const Ref<Image>& item : currentObjList)
        if (item) Tweens::Kill(item->node());
    SlotMachinePrize::Drop();
}

void SlotMachineControl::AddEventUI() {
    for (int option = 0; option < std::ssize(betOpBtn); ++option)
        betOpBtn[option]->onClick.Set(this, [this, option] { OnClickBetOpBtn(option); });
    for (int row = 0; row < Table::kRows; ++row)
        betSlotBtn[row]->onClick.Set(this, [this, row] { OnClickBetSlotBtn(row); });
    spinBtn->onClick.Set(this, [this] { OnClickSpinBtn(); });
}

void SlotMachineControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    PlaySound("11_SpinCards");
    TutorialManager::Instance->SlotmachineTut();
}

void SlotMachineControl::ShowPanel() {
    FullSizePanel::ShowPanel();
    AnimOpenPanel();
    // During a spin or an unclaimed win, a refresh would lock the winning row and replace the
    // figures that the spin was made with.
    if (isSlotMachineRunning) return;
    UpdateBetOpValue();
    UpdateRewardValue();
}

void SlotMachineControl::AnimOpenPanel() {
    for (const auto& [part, offset, rest] : slidingParts) {
        Tweens::Kill(*part);
        // Each slide runs from the recorded place plus its offset back to that place, so one cut
        // short by a quick reopening does not shift the part.
        DOTweenManager::TweenMoveAnchorTime(*part, rest + offset, rest, kOpenTime)
            .SetEase(Ease::OutBack)
            .SetRealTime(true);
    }
}

// Choosing and spinning

void SlotMachineControl::OnClickBetOpBtn(int order) {
    PlaySound("01_ClickNext");
    currentBet = order;
    // The stakes stay as they are; the highlight and the prizes follow the new choice.
    SetHighLightSelected();
    UpdateRewardValue();
}

void SlotMachineControl::OnClickSpinBtn() {
    const SpinSlotMachine action{.option = currentBet};
    // This also covers a win that is not claimed yet, because the flag stays set until then.
    if (isSlotMachineRunning) return NoticeText::Instance->ShowFlashText("slot machine", "running");
    if (const Refusal refusal = Check(action)) {
        if (refusal.kind == Refusal::busy) return NoticeText::Instance->ShowFlashText("slot machine", "running");
        return ShowRefusal(refusal);
    }
    // Marked first, so that paying does not recompute the prizes shown for this spin.
    isSlotMachineRunning = true;
    const SlotMachineSpun spun = Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    const std::array paid{Currency{CurrencyType::gold, spun.stake},
                          Currency{CurrencyType::diamond, Table::diamondPrice}};
    moneyUp->ShowNegativeCurrency(paid);
    spinBtn->SetInteractable(false);
    SetInteractOfBetOpBtn(false);
    // Kept for the end of the reels, which uses it as the index of the winning row.
    currentResult = spun.draw.result;
    Start(RunSlotMachineIE(spun.draw.reels));
}

Task SlotMachineControl::RunSlotMachineIE(SlotReels reels) {
    PlaySound("11_SpinCards");
    // Reels turn one after another, each awaited until it lands, so the result appears after the
    // last one.
    for (int reel = 0; reel < Table::kReels; ++reel) co_await RunReelIE(reel, reels[reel]);
    UpdateResultAfterRunMachine();
}

// Seven blurred symbols pass, a tenth of a second apart, and the eighth lands in the middle.
Task SlotMachineControl::RunReelIE(int reel, int symbol) {
    // A reel keeps showing its last symbol until its own turn comes.
    while (slot[reel]->ChildCount() > 0) Park(*slot[reel]->Child(0).Get<Image>());
    // A symbol runs evenly from 290 to -290, so after half its time it is at 0, just as the next
    // one enters. The seven waits and the landing make eight gaps, or 0.8 seconds at a tenth each.
    const float gap = timeRun * 0.5f;
    for (int passing = 0; passing < numberOfItemRun - 1; ++passing) {
        Image& item = GetItem(RandomPassingSymbol(), true);
        item.node().SetParent(*slot[reel]);
        DOTweenManager::TweenMoveAnchorTime(item.node(), {0, kEnterY}, {0, -kEnterY}, timeRun)
            .SetEase(Ease::Linear)
            .SetRealTime(true)
            .OnComplete(this, [this, held = Ref<Image>(&item)] {
                if (held) Park(*held);
            });
        co_await RealSeconds(gap);
    }
    // The last blurred symbol is still halfway here. It needs one more gap to leave, the same time
    // that this one takes to land.
    Image& last = GetItem(symbol, false);
    last.node().placement.position = {0, kEnterY};
    last.node().SetParent(*slot[reel]);
    last.node().SetAsFirstSibling();  // the next spin parks it first
    co_await DOTweenManager::TweenMoveAnchorTime(last.node(), {0, kEnterY}, {0, 0}, gap)
        .SetEase(Ease::OutQuad)
        .SetRealTime(true);
    effectSlot[reel]->Play();
    PlaySound("troop_show");
}

// Takes the symbol that has been free the longest and resets its picture, name, place and size,
// since it may have served as the other kind before. The caller still has to put it into a reel.
Image& SlotMachineControl::GetItem(int kind, bool isPassing) {
    while (std::ssize(availObjList) < kFewestFree) {
        Image& made = kit::Picture(*posWaitedItem, "item", at::Centre(0, 0, 200, 200));
        availObjList.emplace_back(&made);
    }
    const Ref<Image> item = availObjList.front();
    availObjList.erase(availObjList.begin());
    currentObjList.push_back(item);
    // A passing symbol uses the blurred picture of the same kind, and its taller size below fits
    // the trail.
    item->sprite = (isPassing ? blurSprites : faceSprites)[kind];
    // Named for what it shows once landed, so that what a reel stopped on can be found.
    item->node().SetName(isPassing ? "blur" : fmt::format("face{}", kind));
    item->node().placement.position = {0, isPassing ? kEnterY : 0};
    item->node().SetSize(isPassing ? kBlurSize : kFaceSize);
    return *item;
}

// Expects a symbol that is in use: the free list takes it without looking for a duplicate. The
// tween is stopped first, or it would go on moving the symbol after it is handed out again.
void SlotMachineControl::Park(Image& item) {
    Tweens::Kill(item.node());
    item.node().SetParent(*posWaitedItem);
    // References to symbols that no longer exist are dropped on the same pass.
    std::erase_if(currentObjList, [&item](const Ref<Image>& used) { return !used || &*used == &item; });
    availObjList.emplace_back(&item);
}

// The end of a spin

void SlotMachineControl::UpdateResultAfterRunMachine() {
    // A loss ends the spin at once. After a win the buttons stay locked until ClaimPrize resets
    // them.
    if (!Table::IsWin(currentResult)) return ResetAfterSpinDone();
    SlotMachinePrize::CountWin();
    const int row = currentResult;
    // All rows are dimmed first, then the winning one is restored, so it alone stands out.
    FadeAllSlot(kFadedRow);
    GroupOf(*betSlotBtn[row]).alpha = 1;
    NoticeEffectManager::Instance->SetHighlight(betSlotBtn[row]->node());
    betSlotBtn[row]->SetInteractable(true);
    winSparkle->node().SetParent(betSlotBtn[row]->node());
    winSparkle->Play();
    goldExplode->Play();
    PlaySound("reward_base_upgrade");
}

void SlotMachineControl::OnClickBetSlotBtn(int order) {
    PlaySound("01_ClickNext");
    const auto& waiting = SlotMachinePrize::Waiting();
    // Checked against the waiting win and not the picture on the reels, so a press on another row
    // does nothing.
    if (Check(ClaimSlotPrize{.row = order}) || !waiting) return;
    // The claim button is wired in the callback, and WhileAlive drops that callback if this panel
    // is gone by then.
    Dialog::Instance->OpenRewardSlotMachine(waiting->gold, WhileAlive(this, [this, order] {
                                                Dialog::SlotMachineRewardDialogI->claimBtn->onClick.Set(
                                                    this, [this, order] { ClaimPrize(order); });
                                            }));
}

void SlotMachineControl::ClaimPrize(int order) {
    // Execute gives the win out once, so a second press on the claim button stops at the next
    // line.
    const auto prize = Execute(ClaimSlotPrize{.row = order});
    if (!prize) return;
    // Read before the dialog closes, as the coins start from where its text stood.
    const Vec2 start = Dialog::SlotMachineRewardDialogI->rewardText->node().WorldPosition();
    Dialog::Instance->OnClickCloseDialog();
    // The gold was credited by the spin, so this shows the held amount arriving and pays nothing
    // more.
    MoneyEffect::Instance->PlayHeldMoneyEffect(prize->hold, start, kPrizeCoins);
    NoticeEffectManager::Instance->SetOffHighlight(betSlotBtn[order]->node());
    winSparkle->Stop();
    FadeAllSlot(1);
    ResetAfterSpinDone();
}

void SlotMachineControl::ResetAfterSpinDone() {
    SetInteractOfBetOpBtn(true);
    spinBtn->SetInteractable(true);
    // Cleared before the two updates below, because UpdateRewardValue returns early while it is
    // set.
    isSlotMachineRunning = false;
    UpdateBetOpValue();
    UpdateRewardValue();
}

// Stakes and prizes

void SlotMachineControl::UpdateBetOpValue() {
    // The row texts are emptied here, so UpdateRewardValue has to follow to fill them again.
    for (int row = 0; row < Table::kRows; ++row) {
        betValueText[row]->SetText("");
        rewardValueText[row]->SetText("");
    }
    // One balance is read for all options, so the stakes shown together are based on the same
    // gold.
    const Number& gold = UserAssetManager::Instance->Balance(CurrencyType::gold);
    for (int option = 0; option < std::ssize(betOpBtn); ++option) {
        betOpValue[option] = StakeOf(option, gold);
        betOpBtn[option]->price->SetText(betOpValue[option].DisplayNumber());
    }
    // A fresh set of stakes means that no win waits, so the rows are locked again.
    BlockAllBetPrice();
}

void SlotMachineControl::UpdateRewardValue() {
    if (isSlotMachineRunning) return;
    // Relies on UpdateBetOpValue having filled the stakes first.
    const Number& stake = betOpValue[currentBet];
    for (int row = 0; row < Table::kRows; ++row) {
        betValueText[row]->SetText(stake.DisplayNumber());
        rewardValue[row] = PrizeOf(row, stake);
        rewardValueText[row]->SetText(rewardValue[row].DisplayNumber());
    }
}

void SlotMachineControl::RefreshWhileIdle() {
    // A closed panel is skipped, since ShowPanel works everything out again when it opens.
    if (!IsOpen || isSlotMachineRunning) return;
    UpdateBetOpValue();
    UpdateRewardValue();
}

void SlotMachineControl::FadeAllSlot(float alpha) {
    for (const Ref<KitButton>& row : betSlotBtn) GroupOf(*row).alpha = alpha;
}

void SlotMachineControl::BlockAllBetPrice() {
    for (const Ref<KitButton>& row : betSlotBtn) row->SetInteractable(false);
}

void SlotMachineControl::SetInteractOfBetOpBtn(bool isInteractable) {
    for (const Ref<KitButton>& option : betOpBtn) option->SetInteractable(isInteractable);
}

void SlotMachineControl::SetHighLightSelected() {
    hlSelected->SetParent(betOpBtn[currentBet]->node());
    hlSelected->SetAsFirstSibling();
}

// The Wednesday event

void SlotMachineControl::InitEvent() {
    OnlEventsManager::OnlEvent& event = Wednesday();
    // An inactive event gets no listeners here and simply stays hidden.
    if (event.eventState == EventState::NonActive) return DisplayEventObj(false);
    event.OnTimeEventChange.Add(this,
                                [this](int seconds) { eventTimeText->SetInserts({Master::ConvertSecond(seconds)}); });
    // Fires at the start and at the end of the event. The state is already updated, so it tells
    // which text and titles to show.
    event.OnTimeEventDone.Add(this, [this] {
        if (Wednesday().eventState == EventState::InEvent)
            SetupInEvent();
        else
            DisplayEventObj(false);
        // Prizes are worked out again on both changes. During a spin the call returns early, and
        // the reset after the spin catches up.
        UpdateRewardValue();
    });
    if (event.eventState == EventState::InEvent)
        SetupInEvent();
    else
        SetupNotYetEvent();
}

void SlotMachineControl::DisplayEventObj(bool isShown) {
    eventInforObj->SetActive(isShown);
    // A title needs both a shown event and a doubled row: with rows 0 to 4 in the list, row 5
    // would stay without one.
    for (int row = 0; row < std::ssize(x2TitleObj); ++row) x2TitleObj[row]->SetActive(isShown && IsDoubled(row));
}

void SlotMachineControl::SetupInEvent() {
    DisplayEventObj(true);
    // Sets the whole sentence and the first time; later ticks replace just the time in it.
    eventTimeText->SetText("reward", "until end event", {Master::ConvertSecond(Wednesday().currentTimeEvent)});
}

void SlotMachineControl::SetupNotYetEvent() {
    // Nothing is doubled before the start, so the titles stay off while the text is set to count
    // towards it. SetupInEvent swaps both once the event begins.
    DisplayEventObj(false);
    eventTimeText->SetText("reward", "until start event", {Master::ConvertSecond(Wednesday().currentTimeEvent)});
}

}  // namespace wk
