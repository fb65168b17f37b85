/*
 * Lays rewards out in a grid of reused slots. A set-up first returns the shown slots to a hidden
 * pool, takes one for each plain amount and one for all remaining cards, then turns on the
 * highlights, spaces the columns and may start the pop-up task. A slot is either in listCurrent,
 * which the multiplying, claiming and highlighting walk, or in listAvailable.
 */
#include "ui/rewards/rewards_view.hpp"

#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

constexpr Vec2 kHighlightGrowth{-6, -6};
constexpr float kSecondsBetweenSlots = 0.1f;

}  // namespace

void RewardsView::OnBuild() {
    Node& grid = node().AddChild("grid", at::TopBand(0, 0).Pivot(0.5f, 1));
    // The pivot is the top centre, so scaling keeps the top edge in place and grows evenly to both
    // sides.
    grid.SetScale(slotScale);
    gridControl = grid.Add<GridControlSize>();
    gridControl->numberOfItemInRow = slotsInRow;
    gridControl->heightItem = RewardObj::kSize.y;
    gridControl->spaceOfRow = kRowGap;
    gridControl->isAlignmentCenter = true;
    listAvailableTrans = node().AddChild("pool");
    listAvailableTrans->SetActive(false);
}

// Hiding the view ends the popping up, and must not leave slots hidden for good.
void RewardsView::OnDisable() {
    // A slot may already be destroyed when the view is taken down, so each Ref is tested first.
    for (const Ref<RewardObj>& slot : listCurrent)
        if (slot) slot->SetActive(true);
}

void RewardsView::SetupRewards(std::span<const Currency> currencies, bool anim, bool isDestroyOnLoad) {
    ResetValue();
    // Amounts of zero or less get no slot: 100, 0 and 30 fill two.
    for (const Currency& currency : currencies)
        if (currency.amount > Number()) GetAvailableObj().SetCurrency(currency);
    SetupElement(anim, isDestroyOnLoad);
}

void RewardsView::SetupRewards(const CardList& listCardBase, bool anim, bool isDestroyOnLoad) {
    ResetValue();
    CardList treasures;
    for (const CardPtr& card : listCardBase) {
        // A null card fails each cast and the last test, so it is skipped.
        const auto* normal = dynamic_cast<const NormalCard*>(card.get());
        if (const auto* currency = dynamic_cast<const CurrencyCard*>(card.get()))
            GetAvailableObj().SetCurrency(*currency);
        else if (const auto* gift = dynamic_cast<const BeautyGiftCard*>(card.get()))
            GetAvailableObj().SetBeautyGift(*gift);
        else if (normal && normal->normalType == CardNormalType::exp)
            GetAvailableObj().SetExp(*normal);
        else if (normal && normal->normalType == CardNormalType::vipPoint)
            GetAvailableObj().SetVIP(*normal);
        else if (card)
            treasures.push_back(card);
    }
    // Added after the loop, so the box comes last. One currency, one exp card and three other
    // cards make three slots.
    if (!treasures.empty()) GetAvailableObj().SetTreasures(std::move(treasures));
    SetupElement(anim, isDestroyOnLoad);
}

void RewardsView::MultipleRewardValue(float coeff) {
    for (const Ref<RewardObj>& slot : listCurrent) slot->MultipleReward(coeff);
}

void RewardsView::ClaimAllReward(int coeff) {
    // Over a copy: whatever hears of a grant may fill this view anew.
    for (const Ref<RewardObj>& slot : std::vector(listCurrent)) slot->ClaimReward(coeff);
}

void RewardsView::SetOnAllAvailableEffect(bool isDestroyOnLoad) {
    for (const Ref<RewardObj>& slot : listCurrent)
        NoticeEffectManager::Instance->SetHighlight2(slot->node(), kHighlightGrowth, isDestroyOnLoad);
}

void RewardsView::SetOffAllEffect() {
    for (const Ref<RewardObj>& slot : listCurrent) NoticeEffectManager::Instance->SetOffHighlight2(slot->node());
}

// The grid's own size leaves out its scale: 400 at scale 1.1 takes up 440.
float RewardsView::ContentHeight() const { return gridControl->node().Size().y * slotScale; }

void RewardsView::ResetValue() {
    // Stopped first, or the task would go on showing slots that are back in the pool.
    popUp.Stop();
    // Has to come before the list is cleared, since it finds the highlighted slots there.
    SetOffAllEffect();
    for (const Ref<RewardObj>& slot : listCurrent) slot->node().SetParent(*listAvailableTrans);
    // Last in, first out: a view filled again hands out its slots in the same order.
    listAvailable.insert(listAvailable.end(), listCurrent.rbegin(), listCurrent.rend());
    listCurrent.clear();
}

RewardObj& RewardsView::GetAvailableObj() {
    if (listAvailable.empty())
        listAvailable.emplace_back(LoadSource::RewardObjPrefab()->Instantiate<RewardObj>(*listAvailableTrans));
    // Slots A, B, C were pooled as C, B, A, so the back gives A first.
    RewardObj& slot = *listAvailable.back();
    listAvailable.pop_back();
    listCurrent.emplace_back(slot);
    slot.node().SetParent(gridControl->node());
    // A pop-up that was cut short may have left this slot hidden.
    slot.SetActive(true);
    return slot;
}

void RewardsView::SetupElement(bool anim, bool isDestroyOnLoad) {
    SetOnAllAvailableEffect(isDestroyOnLoad);
    // The step between columns is a share of the view's width: (180 + 24) / 1020 = 0.2. The lower
    // bound of 1 prevents a division by zero while the node has no width.
    gridControl->anchorsSpace = (RewardObj::kSize.x + kRowGap) / std::max(node().Size().x, 1.0f);
    // Centres the columns on 0.5: four with a step of 0.2 start at 0.5 - 0.2 * 3 / 2 = 0.2 and end
    // at 0.8.
    gridControl->anchorsLeft = 0.5f - gridControl->anchorsSpace * ToFloat(slotsInRow - 1) / 2;
    gridControl->ResetAllItems();
    if (anim) popUp = Start(PopUpSlotsIE());
}

Task RewardsView::PopUpSlotsIE() {
    // A copy, so that the loop survives a change to listCurrent while the task waits.
    const auto slots = listCurrent;
    for (const Ref<RewardObj>& slot : slots) slot->SetActive(false);
    for (const Ref<RewardObj>& slot : slots) {
        slot->SetActive(true);
        DOTweenManager::ScaleBlinkEffect(slot->node());
        // With eight slots, the last appears about 0.7 seconds after the first.
        co_await RealSeconds(kSecondsBetweenSlots);
    }
}

}  // namespace wk
