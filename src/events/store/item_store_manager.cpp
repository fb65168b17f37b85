/*
 * Runs a tabbed panel in which tab 0 holds the lucky treasure and each later tab the cards of one
 * tech type. Switching goes through DisplayPanel, which shows one page, hides the rest and moves
 * the glowing tab effect. Numbers on the tabs live in the tech centre building's notifications, so
 * the static counters work through the building and not through this object. Card faces are shared
 * by the pages: they wait under an inactive node and are lent out and taken back one at a time.
 */
#include "events/store/item_store_manager.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "city/tech/panel_store_tech.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

constexpr float kTabEffectFps = 24;

BuildingManager& Building() { return *ConstructionManager::GetBuilding(BuildingType::TechCenter); }
NumberNotification& Notes() { return Building().notifControl; }
std::string NoteOf(int tab) { return "tab" + std::to_string(tab); }
constexpr std::string_view kFreeSpinNote = "0free spin";
constexpr Vec2 kBlinkGrow{10, 10};

}  // namespace

void ItemStoreManager::OnCreate() {
    Building().twPanel = this;
    selectedBtn->onTap.Set(this, [this](int tab) {
        PlaySound("01_ClickNext");
        DisplayPanel(tab);
    });
}

void ItemStoreManager::OnStart() {
    // The notes come first, because a page changes its tab's number through CountUnseenCards,
    // which needs the note to exist.
    InitNote();
    DisplayPanel(kTreasureTab);
    for (const auto& page : panelStore) page->SetupPanel();
}

void ItemStoreManager::InitNote() {
    for (int tab = 0; tab < selectedBtn->Count(); ++tab) {
        Notes().AddNote(NoteOf(tab), {"tower"});
        Notes().ShowOn(NoteOf(tab), selectedBtn->Tab(tab).node());
    }
    // Registered after the loop because it names tab0, the treasure's tab, as its parent.
    Notes().AddNote(std::string(kFreeSpinNote), {NoteOf(kTreasureTab)});
    Notes().Watch(kFreeSpinNote, this, [this](int turns) {
        Node& button = luckyTreasure->researchBtn->node();
        if (turns > 0) return NoticeEffectManager::Instance->SetHighlight(button, kBlinkGrow);
        NoticeEffectManager::Instance->SetOffHighlight(button);
    });
    // The saved turns go in last, once the watcher that drives the blinking is in place.
    SetFreeSpinNote(TechDataManager::Instance->data.freeTurnsToSpin);
}

void ItemStoreManager::SetFreeSpinNote(int turns) { Notes().SetNoteValue(kFreeSpinNote, turns); }

// The change is relative, so a page passes a negative number once cards have been seen;
// SetFreeSpinNote replaces its value instead.
void ItemStoreManager::CountUnseenCards(CardTechType type, int change) {
    Notes().ChangeNoteValue(NoteOf(TabOf(type)), change);
}

void ItemStoreManager::OpenPanel(bool anim) {
    if (!TutorialDataManager::Instance->CheckTut(TutorialData::buildTechBuilding)) return;
    FullSizePanel::OpenPanel(anim);
    luckyTreasure->UpdateDiamondPrice();
    // Stops the previous run first, so that opening twice without closing never leaves two
    // animations driving one image.
    tabEffect.Stop();
    tabEffect =
        Master::PlayAnimationFPS(*tabEffImage, MainMenuControl::Instance->tabEffect, kTabEffectFps, true, *this);
}

void ItemStoreManager::OpenOn(CardTechType type) {
    Instance->OpenPanel(true);
    Instance->DisplayPanel(TabOf(type));
}

void ItemStoreManager::ClosePanel() {
    FullSizePanel::ClosePanel();
    tabEffect.Stop();
}

void ItemStoreManager::HidePanel() {
    FullSizePanel::HidePanel();
    luckyTreasure->SetOffParticlesMachine();
}

void ItemStoreManager::DisplayPanel(int order) {
    luckyTreasure->SetActive(order == kTreasureTab);
    if (order == kTreasureTab) luckyTreasure->AnimSetupLuckyTreasure();
    // Order 2, for example, shows panelStore[1], as TabOf adds one for the treasure's tab; order 0
    // matches no type and hides every card page.
    for (const CardTechType type : kEnumValues<CardTechType>) panelStore[Index(type)]->SetActive(TabOf(type) == order);
    selectedBtn->Select(order);
    tabEffImage->node().SetParent(selectedBtn->Tab(order).node());
    tabEffImage->node().SetAsFirstSibling();  // behind the icon
}

CardObj& ItemStoreManager::GetAvailableCard(CardTechType typeCard, int orderCard) {
    // The pool grows only when it is empty. The face gets its parent, place and scale here, while
    // its content is left to the caller.
    if (listAvailableCardTrans->ChildCount() == 0) CardObj::Make(CardKind::tech, *listAvailableCardTrans);
    Node& card = listAvailableCardTrans->Child(0);
    card.SetParent(panelStore[Index(typeCard)]->storedTechScroll->node());
    card.SetSiblingIndex(orderCard);
    card.SetScale(PanelStoreTech::kCardScale);
    return *card.Get<CardObj>();
}

void ItemStoreManager::RemoveCardPool(CardObj& card) {
    // The old interaction is dropped before parking, so that the face does not carry it to its
    // next page.
    card.RemoveInteractCard();
    card.node().SetParent(*listAvailableCardTrans);
}

}  // namespace wk
