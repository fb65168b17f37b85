// Cards in rows of three. A tap on one tells what it is.
#pragma once

#include <array>

#include "ui/cards/card_obj.hpp"

namespace wk {

class GridControlSize;
class ScrollView;

// Add it to a node about 1040 wide. The rows lie in its middle, and scroll if they outgrow it.
class CardPackageView : public Component {
public:
    static constexpr int kCardsInRow = 3;
    static constexpr float kCardScale = 0.92f;
    static constexpr float kGap = 24;  // between the rows, and above and below them

    void SetupListCards(const CardList& listCardBase);

    Ref<GridControlSize> gridControl;

private:
    using ViewsByKind = std::array<std::vector<Ref<CardObj>>, kCardKindCount>;

    void OnBuild() override;
    void OnLateUpdate() override { FitViewport(); }

    void FitViewport();
    void ResetListCurrentCards();
    CardObj& GetCardObject(CardKind kind);
    static void SetViewCard(CardObj& view, const CardPtr& data);

    Ref<ScrollView> scroll;
    Ref<Node> listCardAvailableTrans;
    ViewsByKind listAvailableCardObj;
    ViewsByKind listCurrentCardObj;
};

}  // namespace wk
