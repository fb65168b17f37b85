/*
 * Builds the store's node tree and fills the references that the manager's other methods rely on.
 * Tabs and pages are made from the same list of tech types, which keeps their order in step.
 */
#include "city/tech/panel_store_tech.hpp"
#include "events/store/item_store_manager.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void ItemStoreManager::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"item store", "title"}, .header = TabBar::kHeight + 16});
    // One tab more than there are tech types, for the treasure at 0.
    selectedBtn = kit::Tabs(frame.body, "tabs", std::vector<TextData>(panelStore.size() + 1));
    const auto showOnTab = [this](int tab, Sprite picture) {
        kit::Picture(selectedBtn->Tab(tab).node(), "icon", at::Centre(0, 8, 116, 116)).sprite = std::move(picture);
    };
    showOnTab(kTreasureTab, LoadSource::Box(0));

    Node& panelContent = frame.body.AddChild("panelContent", at::Fill());
    luckyTreasure = panelContent.AddChild("luckyTreasure", at::Fill()).Add<LuckyTreasureControl>();
    for (const CardTechType type : kEnumValues<CardTechType>) {
        showOnTab(TabOf(type), LoadSource::TechSprite(type, LevelCard::RARE));
        panelStore[Index(type)] =
            panelContent.AddChild(std::string(EnumName(type)), at::Fill()).Add<PanelStoreTech>(type);
    }

    // Only starts out under the body; DisplayPanel moves it into the selected tab.
    tabEffImage = kit::Picture(frame.body, "tabEffImage", at::Fill());
    listAvailableCardTrans = node().AddChild("listAvailableCardTrans");
    // Being inactive, this node hides the card faces parked under it.
    listAvailableCardTrans->SetActive(false);
}

}  // namespace wk
