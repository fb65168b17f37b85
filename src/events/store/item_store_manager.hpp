// The tech centre's panel: a tab for the lucky treasure, and one for the cards of each tech type.
#pragma once

#include <array>
#include <vector>

#include "city/data/tech_card.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class CardObj;
class LuckyTreasureControl;
class PanelStoreTech;

class ItemStoreManager : public Singleton<ItemStoreManager, FullSizePanel> {
public:
    static constexpr int kTreasureTab = 0;
    static constexpr int TabOf(CardTechType type) { return Index(type) + 1; }

    std::array<Ref<PanelStoreTech>, kEnumCount<CardTechType>> panelStore;
    Ref<LuckyTreasureControl> luckyTreasure;

    // On the tab that was shown last. Does nothing until the story has built the tech centre.
    void OpenPanel(bool anim) override;
    static void OpenOn(CardTechType type);
    void ClosePanel() override;
    void HidePanel() override;
    void DisplayPanel(int order);

    // For the pages: a card face at that place of the type's grid, its return, and the number on the type's tab.
    CardObj& GetAvailableCard(CardTechType typeCard, int orderCard);
    void RemoveCardPool(CardObj& card);
    static void CountUnseenCards(CardTechType type, int change);
    // The lucky treasure's free turns, which make its free-spin button blink.
    static void SetFreeSpinNote(int turns);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void InitNote();

    Ref<TabBar> selectedBtn;
    Ref<Image> tabEffImage;
    TaskHandle tabEffect;
    Ref<Node> listAvailableCardTrans;  // its children are the free card faces
};

}  // namespace wk
