/*
 * Drives the choice of a source tank and two materials, then carries out the fusion. A tap on a
 * list card moves chooseTankState from source through material to noChoose, and a tap on a filled
 * slot steps it back. The selection is kept by tank order, while the list cards and the candidate
 * lists go by position, so both must come from the same sorting of the army. UpdateInforPanel
 * keeps that true by rebuilding the cards and dropping the selection together. The Set methods
 * change a slot, the View methods then pick which cards show, and each View method ends in
 * ResetContentCard.
 */
#include "battle/fusion/heavy_tank_up_tier_control.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/heavy_tanks_list_display.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "battle/fusion/fuse_tanks.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/rewards/reward_view_dialog.hpp"

namespace wk {
namespace {

constexpr int kCoins = 10;

// The singletons are dereferenced unchecked, so the managers must exist before this screen is
// used.
BattleDataManager& Army() { return *BattleDataManager::Instance; }
HeavyTanksListDisplay& Pool() { return *BarrackUpgradeDisplay::Instance->heavyTankManager; }
void Flash(std::string key) { NoticeText::Instance->ShowFlashText("battle field", std::move(key)); }

}  // namespace

void HeavyTankUpTierControl::OnCreate() {
    fuseTankBtn->onClick.Add(this, [this] { OnClickFuse(); });
    fusedTanks[0]->AddInteractCard([this] { OnClickSourceCard(); });
    // The slot number is captured by value, so each card keeps its own. Material slot 0 is shown
    // by fusedTanks[1] and slot 1 by fusedTanks[2].
    for (int slot = 0; slot < 2; ++slot)
        fusedTanks[slot + 1]->AddInteractCard([this, slot] { OnClickMaterialCard(slot); });
}

void HeavyTankUpTierControl::ShowPanel() {
    FullSizePanel::ShowPanel();
    PlaySound("click_barrack");
    UpdateInforPanel();
}

void HeavyTankUpTierControl::UpdateInforPanel() {
    // Cards return to the pool while the list can still name them. Empty references are skipped.
    for (const Ref<HeavyTankCardObj>& card : listHeavyTanksUpgrade)
        if (card) Pool().RemoveTankCard(*card);
    listHeavyTanksUpgrade.clear();
    // Cards are appended in position order, so entry i shows position i. Mark and the View methods
    // index the list on that promise.
    for (int i = 0; i < std::ssize(Army().Tanks()); ++i) {
        const TankPosition position{i};
        HeavyTankCardObj& card = Pool().GetTankCard();
        card.node().SetParent(*listTankContent->content);
        card.node().SetSiblingIndex(i);
        card.node().SetScale(1);
        // Named by the tank's order rather than by i, since the order identifies the tank and its
        // position does not.
        card.node().SetName(fmt::format("fuse{}", Index(Army().TankAt(position).order)));
        card.SetupCardInBarrack(position);
        card.AddInteractCard([this, position] { OnClickNormalCard(position); });
        listHeavyTanksUpgrade.emplace_back(card);
    }
    // The selection is cleared before the view is refreshed, because ResetContentCard picks its
    // hint from it.
    SetDefaultFusedTanks();
    ViewFullTank();
}

// Returns the state, the selection and the three slots to the start. The icons on the list cards
// are left as they are, so a caller that keeps those cards has to unmark them first.
void HeavyTankUpTierControl::SetDefaultFusedTanks() {
    chooseTankState = ChooseTankState::source;
    currentSourceTank.reset();
    currentMaterialTanks = {};
    conditionFusion.reset();
    listAvailableMaterialTanks = {};
    for (int slot = 0; slot < 3; ++slot) {
        fusedTanks[slot]->SetupDefaulFusedCard(slot == 0);
        fusedTanks[slot]->vIcon->SetActive(false);
    }
}

// Sets the chosen icon on a tank's list card, finding its position from the order at the time of
// the call. An empty order is ignored, so callers can pass unfilled slots.
void HeavyTankUpTierControl::Mark(std::optional<TankOrder> order, bool isChosen) {
    if (!order) return;
    listHeavyTanksUpgrade[Index(Army().PositionOf(*order))]->vIcon->SetActive(isChosen);
}

void HeavyTankUpTierControl::SetSourceTank(TankPosition inforListOrder) {
    currentSourceTank = Army().TankAt(inforListOrder).order;
    Mark(currentSourceTank, true);
    fusedTanks[0]->SetupCardInBarrack(inforListOrder);
    fusedTanks[0]->vIcon->SetActive(true);
}

// Shows what an empty material slot asks for. The rules and the source must both be set, as they
// are read unchecked. A same-kind rule shows the source's own id at the rule's tier; otherwise the
// tier alone is shown.
void HeavyTankUpTierControl::SetConditionMaterialTank(int slot) {
    const FusionRule& rule = (*conditionFusion)[slot];
    HeavyTankCardObj& card = *fusedTanks[slot + 1];
    card.vIcon->SetActive(false);
    if (rule.isSameKind)
        card.SetupMaterialCard(Army().TankAt(Army().PositionOf(*currentSourceTank)).data->id, rule.tier);
    else
        card.SetupMaterialCard(rule.tier);
}

// Does not test the rule itself: the slot has to come from SlotFor.
void HeavyTankUpTierControl::SetMaterialTank(TankPosition inforListOrder, int slot) {
    currentMaterialTanks[slot] = Army().TankAt(inforListOrder).order;
    Mark(currentMaterialTanks[slot], true);
    fusedTanks[slot + 1]->SetupCardInBarrack(inforListOrder);
    fusedTanks[slot + 1]->vIcon->SetActive(true);
}

bool HeavyTankUpTierControl::IsCandidate(int slot, TankPosition position) const {
    return std::ranges::count(listAvailableMaterialTanks[slot], position) > 0;
}

void HeavyTankUpTierControl::ViewFullTank() {
    for (const Ref<HeavyTankCardObj>& card : listHeavyTanksUpgrade) card->SetActive(true);
    ResetContentCard();
}

// For when both slots are empty: a card shows if it would suit either of them.
void HeavyTankUpTierControl::ViewFullMaterialTank() {
    for (int i = 0; i < std::ssize(listHeavyTanksUpgrade); ++i) {
        const TankPosition position{i};
        listHeavyTanksUpgrade[i]->SetActive(IsCandidate(0, position) || IsCandidate(1, position));
    }
    ResetContentCard();
}

// For when one material is chosen and this slot is still empty. The chosen tank may suit this slot
// too, so it is hidden by its order; the empty slot compares equal to no order and hides nothing.
void HeavyTankUpTierControl::ViewMaterialTank(int slot) {
    for (int i = 0; i < std::ssize(listHeavyTanksUpgrade); ++i) {
        const TankOrder order = Army().TankAt(TankPosition{i}).order;
        const bool isChosen = order == currentMaterialTanks[0] || order == currentMaterialTanks[1];
        listHeavyTanksUpgrade[i]->SetActive(!isChosen && IsCandidate(slot, TankPosition{i}));
    }
    ResetContentCard();
}

void HeavyTankUpTierControl::ViewChooseMaterialDone() {
    for (const Ref<HeavyTankCardObj>& card : listHeavyTanksUpgrade) card->SetActive(false);
    ResetContentCard();
}

// Must run after the cards and the selection have been changed, as it reads both. An army without
// tanks also counts as empty, since none_of holds for an empty list. Two chosen materials outrank
// the source in the hint, so a full selection reads "ready" and not "no material".
void HeavyTankUpTierControl::ResetContentCard() {
    listTankContent->SetOffset(0);
    const bool isEmpty = std::ranges::none_of(listHeavyTanksUpgrade, [](const auto& card) { return card->IsActive(); });
    const bool isDone = currentMaterialTanks[0] && currentMaterialTanks[1];
    listHint->SetActive(isEmpty);
    listHint->SetText("fusion", isDone ? "ready" : currentSourceTank ? "no material" : "no tank");
}

void HeavyTankUpTierControl::OnClickNormalCard(TankPosition inforListOrder) {
    PlaySound("01_ClickNext");
    const TankOrder order = Army().TankAt(inforListOrder).order;
    if (chooseTankState == ChooseTankState::source) {
        // A tier that fusion does not know stays out, and the screen waits for another source.
        const auto rules = BattleDataManager::UpgradeCondition(Army().TankAt(inforListOrder).data->tier);
        if (!rules) return Flash("wrong material");
        // The source comes first, because a same-kind rule reads it when the material slots are
        // drawn below.
        SetSourceTank(inforListOrder);
        conditionFusion = rules;
        listAvailableMaterialTanks = Army().ListConditionTankForUpgrade(inforListOrder, *rules);
        for (int slot = 0; slot < 2; ++slot) SetConditionMaterialTank(slot);
        ViewFullMaterialTank();
        chooseTankState = ChooseTankState::material;
        return;
    }
    // Tapping a tank already in use takes it out again. This is tested before noChoose, so undoing
    // still works with both slots filled.
    if (order == currentSourceTank) return OnClickSourceCard();
    for (int slot = 0; slot < 2; ++slot)
        if (order == currentMaterialTanks[slot]) return OnClickMaterialCard(slot);
    if (chooseTankState == ChooseTankState::noChoose) return Flash("full material");

    // With slot 0 filled this is {false, true}, so SlotFor can answer 1 or nothing.
    const std::array isFree{!currentMaterialTanks[0], !currentMaterialTanks[1]};
    const std::optional<int> slot = SlotFor(*currentSourceTank, order, isFree);
    if (!slot) return Flash("wrong material");
    SetMaterialTank(inforListOrder, *slot);
    // Slot 0 gives 1 and slot 1 gives 0. While the other slot is empty the state stays at material
    // and the list narrows to that slot's candidates.
    const int other = 1 - *slot;
    if (!currentMaterialTanks[other]) return ViewMaterialTank(other);
    ViewChooseMaterialDone();
    chooseTankState = ChooseTankState::noChoose;
}

void HeavyTankUpTierControl::OnClickSourceCard() {
    PlaySound("01_ClickNext");
    if (!currentSourceTank) return;
    // Unmarking needs the orders, so it comes before SetDefaultFusedTanks forgets them.
    Mark(currentSourceTank, false);
    for (const auto& material : currentMaterialTanks) Mark(material, false);
    SetDefaultFusedTanks();
    ViewFullTank();
}

// Empties one material slot and keeps the source and the other material. The list then offers
// candidates for both slots or for this one alone, depending on whether the other is filled.
void HeavyTankUpTierControl::OnClickMaterialCard(int slot) {
    PlaySound("01_ClickNext");
    if (!currentMaterialTanks[slot]) return;
    Mark(currentMaterialTanks[slot], false);
    currentMaterialTanks[slot].reset();
    SetConditionMaterialTank(slot);
    if (!currentMaterialTanks[1 - slot])
        ViewFullMaterialTank();
    else
        ViewMaterialTank(slot);
    // Leaves noChoose when both slots had been filled, so that list taps are accepted again.
    chooseTankState = ChooseTankState::material;
}

void HeavyTankUpTierControl::OnClickFuse() {
    PlaySound("click_barrack");
    if (!currentSourceTank) return Flash("no source");
    if (!currentMaterialTanks[0] || !currentMaterialTanks[1]) return Flash("no enough material");
    const FuseTanks action{*currentSourceTank, {*currentMaterialTanks[0], *currentMaterialTanks[1]}};
    // A result that tests true is a refusal, and nothing has been changed at this point.
    if (Check(action)) return Flash("wrong material");

    // Worked out before Execute, while the two materials are still there to be counted.
    const std::array<Currency, 3> refund = Refund(action);
    const TankOrder fused = Execute(action);
    // The fused tank is looked up by the order Execute returns; the orders and positions held from
    // before no longer apply.
    const HeavyTankData& tank = *Army().TankAt(Army().PositionOf(fused)).data;
    GetCardPanel::Instance->ShowCard(std::make_shared<HeavyTankCard>(ToFloat(tank.id)));
    GetCardPanel::Instance->SetupViewUpTierTank(tank.level, tank.tier);
    // Currencies with nothing to return are dropped: amounts of 500, 0 and 0 leave one entry. If
    // all three are zero, no refund dialog opens.
    std::vector<Currency> paid;
    for (const Currency& money : refund)
        if (money.amount > Number()) paid.push_back(money);
    if (!paid.empty()) {
        // The list is captured by value, because the callback can run after this method has
        // returned.
        const auto fly = WhileAlive(this, [this, paid] {
            for (const Currency& money : paid)
                MoneyEffect::Instance->PlayCreditedMoneyEffect(money, fuseTankBtn->node().WorldPosition(), kCoins);
        });
        // Already credited: the button only closes, and the coins fly as it does.
        const auto setup = WhileAlive(this, [this] {
            KitButton& claim = *Dialog::RewardViewDialogI->normalBtn;
            claim.SetActive(true);
            claim.onClick.Set(this, [] { Dialog::Instance->OnClickCloseDialog(); });
        });
        Dialog::Instance->OpenRewardViewDialog(
            paid, {TextData{"battle field", "topic refund"}, TextData{"battle field", "description refund"}}, setup,
            fly);
    }
    // The fusion has changed the army, so the cards, their captured positions and the selection
    // are all renewed.
    UpdateInforPanel();
}

}  // namespace wk
