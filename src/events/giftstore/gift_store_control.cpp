/*
 * Runs the gift store screen: which tab is shown, the notes behind the red dots, and the effects
 * that play while it is open. OnStart creates the tab notes before it sets up the pages, then
 * shows the first tab. Taps and outside callers both change tabs through DisplayContentReward,
 * which announces the tab through OnOpenPanel. OpenPanel starts the effects and ClosePanel stops
 * them.
 */
#include "events/giftstore/gift_store_control.hpp"

#include "city/buildings/construction_manager.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/offers/potion_gift_control.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {
namespace {

constexpr float kTabEffectFps = 24;
constexpr std::string_view kTowerNote = "tower";
constexpr NoticeSpot kCityButtonSpot{{10, 50}, {0, 0}};
constexpr int kBoxFingerChapter = 5;  // by then the player knows the tech cards

}  // namespace

void GiftStoreControl::OnCreate() {
    building = ConstructionManager::GetBuilding(BuildingType::Gift);
    building->twPanel = this;
    listTabBtns->onTap.Set(this, [this](int tab) {
        PlaySound("01_ClickNext");
        DisplayContentReward(tab);
    });
}

void GiftStoreControl::OnStart() {
    InitNotes();
    // The pages hang their notes under the tabs' from here on.
    techGift->Init();
    DiamondGiftControl::Instance->Init(*building, TabNote(kDiamondTab));
    PotionGiftControl::Instance->Init(*building, TabNote(kPotionTab));
    // Last, so the three pages set up above are ready when OnOpenPanel fires.
    DisplayContentReward(kTechGiftTab);
}

// The event is static and would otherwise keep its listeners after this screen is gone.
void GiftStoreControl::OnDestroy() { OnOpenPanel = {}; }

void GiftStoreControl::InitNotes() {
    NumberNotification& notes = building->notifControl;
    const auto showOnCityButton = [](int value) {
        if (!UIMainMenuControl::Instance) return;
        Node& button = UIMainMenuControl::Instance->giftStoreBtn->node();
        if (value > 0) return NoticeEffectManager::Instance->SetNoticeNumberIcon(button, value, kCityButtonSpot);
        NoticeEffectManager::Instance->SetOffNoticeNumberIcon(button);
    };
    notes.Watch(kTowerNote, this, showOnCityButton);
    for (int tab = 0; tab < kTabs; ++tab) {
        notes.AddNote(TabNote(tab), {std::string(kTowerNote)});
        tabNotes[tab] = notes.Find(TabNote(tab));
        notes.ShowOn(TabNote(tab), listTabBtns->Tab(tab).node());
    }
    // Draws the value the tower note already holds, without waiting for a change.
    showOnCityButton(building->towerNote->CurrentValue());
}

void GiftStoreControl::DisplayContentReward(int orderNumber) {
    // Out-of-range tabs, such as -1 or 6, leave the current one in place.
    if (orderNumber < 0 || orderNumber >= kTabs) return;
    currentDisplay = orderNumber;
    for (const Ref<Node>& content : listContents) content->SetActive(false);
    listContents[orderNumber]->SetActive(true);
    listTabBtns->Select(orderNumber);
    Node& tab = listTabBtns->Tab(orderNumber).node();
    tabEffImage->node().SetParent(tab);
    // The effect becomes the tab's last child and the glow its first, with the icon between them.
    tabEffImage->node().SetAsLastSibling();
    selectedImage->node().SetParent(tab);
    selectedImage->node().SetAsFirstSibling();
    OnOpenPanel(orderNumber);
}

void GiftStoreControl::OpenPanel(bool anim) {
    FullSizePanel::OpenPanel(anim);
    PlaySound("01_ClickNext");
    // Opening twice without closing would otherwise leave the earlier animation running beside the
    // new one.
    tabEffect.Stop();
    tabEffect =
        Master::PlayAnimationFPS(*tabEffImage, MainMenuControl::Instance->tabEffect, kTabEffectFps, true, *this);
    techGift->PlayFigure();
    if (LuckyTreasureControl::Instance) LuckyTreasureControl::Instance->GuideGetFreeSpinTurn2();
    // Remembered so that ClosePanel removes the finger only if this opening set it: chapter 5
    // shows it, chapter 4 does not.
    hasBoxFinger = MissionDataManager::Instance->mainData.currentMainMissionChapter >= kBoxFingerChapter;
    if (hasBoxFinger) NoticeEffectManager::Instance->SetFingerPointerCV(techGift->boxBtn->node());
}

void GiftStoreControl::OpenOn(int tab) {
    Instance->OpenPanel(true);
    Instance->DisplayContentReward(tab);
}

void GiftStoreControl::ClosePanel() {
    FullSizePanel::ClosePanel();
    tabEffect.Stop();
    techGift->StopFigure();
    // Clears the flag as it reads it, so closing twice removes the finger once.
    if (std::exchange(hasBoxFinger, false))
        NoticeEffectManager::Instance->SetOffFingerPointerCV(techGift->boxBtn->node());
}

}  // namespace wk
