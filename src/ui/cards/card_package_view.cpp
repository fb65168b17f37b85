/*
 * Lays cards out in a scrolling grid and reuses their faces between lists. SetupListCards sends
 * the current faces back to a hidden pool, takes one of the right kind for each card, fills it in
 * and makes its tap open the information dialog. The viewport's height is then fitted to the rows,
 * and again on every late update.
 */
#include "ui/cards/card_package_view.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/cards/card_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {

void CardPackageView::OnBuild() {
    // Both anchors lie on the middle line, so the height comes from sizeDelta.y alone, which
    // FitViewport sets.
    Node& viewport = node().AddChild("viewport", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}});
    viewport.Add<Clip>();
    scroll = viewport.Add<ScrollView>();
    scroll->content = viewport.AddChild("grid", at::TopBand(0, 0).Pivot(0.5f, 1));
    gridControl = scroll->content->Add<GridControlSize>();
    gridControl->numberOfItemInRow = kCardsInRow;
    gridControl->heightItem = CardObj::kSize.y * kCardScale;
    gridControl->spaceOfRow = kGap;
    gridControl->topDistance = gridControl->botDistance = ToInt(kGap);
    // Three cards in a row put the column centres at 1/6, 1/2 and 5/6 of the width.
    gridControl->anchorsSpace = 1.0f / kCardsInRow;
    gridControl->anchorsLeft = gridControl->anchorsSpace / 2;
    gridControl->isAlignmentCenter = true;
    listCardAvailableTrans = node().AddChild("pool");
    listCardAvailableTrans->SetActive(false);
}

void CardPackageView::SetupListCards(const CardList& listCardBase) {
    // The old faces must be back in the pool first, or new ones would be made while they stay in
    // the grid.
    ResetListCurrentCards();
    for (const CardPtr& card : listCardBase) {
        if (!card) continue;
        CardObj& view = GetCardObject(card->Kind());
        card->SetupCard(view);
        SetViewCard(view, card);
    }
    gridControl->ResetAllItems();
    FitViewport();
    scroll->SetOffset(0);
}

void CardPackageView::FitViewport() {
    // Rows shorter than this node shrink the viewport to their own height, which centres them;
    // taller ones are capped at the node's height and scroll.
    scroll->node().placement.sizeDelta.y = std::min(gridControl->node().Size().y, node().Size().y);
}

void CardPackageView::ResetListCurrentCards() {
    for (int kind = 0; kind < kCardKindCount; ++kind) {
        for (const Ref<CardObj>& view : std::exchange(listCurrentCardObj[kind], {})) {
            view->node().SetParent(*listCardAvailableTrans);
            listAvailableCardObj[kind].push_back(view);
        }
    }
}

CardObj& CardPackageView::GetCardObject(CardKind kind) {
    auto& pool = listAvailableCardObj[Index(kind)];
    // The pool grows only when a kind runs out. A list with four cards of one kind makes four
    // faces, and a later list with two of them makes none.
    if (pool.empty()) pool.emplace_back(CardObj::Make(kind, *listCardAvailableTrans));
    CardObj& view = *pool.back();
    pool.pop_back();
    listCurrentCardObj[Index(kind)].emplace_back(view);
    view.node().SetParent(gridControl->node());
    view.node().SetScale(kCardScale);
    return view;
}

void CardPackageView::SetViewCard(CardObj& view, const CardPtr& data) {
    // The tap holds its own pointer to the card, so the card outlives the list it came from.
    // Setting the action also replaces the one left by the face's previous card.
    view.AddInteractCard([data] {
        Dialog::Instance->OpenNormalSmallDialog([data] { SetupViewInforCard(*Dialog::NormalSmallDialogI, *data); });
    });
}

}  // namespace wk
