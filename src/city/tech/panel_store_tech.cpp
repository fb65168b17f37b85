/*
 * Shows the cards of one tech type: a slot for each level's running card, and a sorted list of the
 * stored ones. SetupPanel subscribes to the engine and then draws its present state; after that
 * the events redraw a slot or change the list. A click opens a dialog whose buttons check an
 * action and execute it. The click handlers do not edit the list themselves: that is left to
 * OnAddCard and OnRemoveCard.
 */
#include "city/tech/panel_store_tech.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "city/tech/tech_card_actions.hpp"
#include "city/tech/tech_card_messages.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "engine/widgets/toggle.hpp"
#include "events/store/item_store_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/widgets/grid_control_size.hpp"

namespace wk {
namespace {

constexpr Vec2 kUnseenFrame{10, 10};

int LevelOf(const TechCardStore& card) { return Index(card.techData->level); }

}  // namespace

bool SortCardBuffStore::operator()(const CardStoreObj& first, const CardStoreObj& second) const {
    // Higher levels come first: 3 against 1 gives 2, which is true. On equal levels SortTech
    // decides.
    const int rarer = LevelOf(*first.cardData) - LevelOf(*second.cardData);
    return rarer != 0 ? rarer > 0 : SortTech{}(first.cardData, second.cardData);
}

RunTechTypeManager& PanelStoreTech::Engine() const { return TechDataManager::Instance->EngineOf(techType); }

void PanelStoreTech::SetupPanel() {
    FollowEngine();
    SetMaxValueCardDes();
    for (int level = 0; level < RunTechTypeManager::kLevelCount; ++level) DisplayRunningCard(level);
    SpawnAllStoredCard();

    NoticeEffectManager::Instance->SetSquareEffect(autoToggle->node());
    // Putting back the stored choice must not act as a click, which plays a sound and sets
    // UseTheBestCards going.
    autoToggle->SetOnSilently(PlayerPrefsManager::IsAutoRunCard(Index(techType)));
    autoToggle->onValueChanged.Set(this, [this](bool value) { OnValueChangeAutoCard(value); });
}

void PanelStoreTech::FollowEngine() {
    const auto onSlotChange = [this](const std::shared_ptr<TechCard>& card) {
        // These events are shared between the tech types, so a card of another type is passed
        // over. onTime below belongs to this type's engine and needs no such test.
        if (card->techType == techType) DisplayRunningCard(Index(card->level));
    };
    RunTechTypeManager::OnStartUseCard.Add(this, onSlotChange);
    RunTechTypeManager::OnEndUseCard.Add(this, onSlotChange);
    RunTechTypeManager::OnAddCard.Add(this, [this](const Stored& card) { OnAddCard(card); });
    RunTechTypeManager::OnRemoveCard.Add(this, [this](const Stored& card) { OnRemoveCard(card); });
    for (int level = 0; level < RunTechTypeManager::kLevelCount; ++level) {
        Engine().onTime[level].Add(
            this, [this, level](int second) { currentCard[level]->timeText->SetText(Master::ConvertSecond(second)); });
    }
}

void PanelStoreTech::SetMaxValueCardDes() {
    // One form for each tech type, in the order of its index: the second turns 20 into -20%.
    // fmt::runtime is needed because the form is picked while running, so the compiler does not
    // check it.
    constexpr std::array kForms{"x{}", "-{}%", "+{}%", "+{}%", "+{}"};
    const std::string ceiling = Master::FloatText(Engine().buff.MaxValue());
    maxValueTech->SetText("item store", "max value", {fmt::format(fmt::runtime(kForms[Index(techType)]), ceiling)});
}

void PanelStoreTech::OnValueChangeAutoCard(bool value) {
    PlaySound("01_ClickNext");
    PlayerPrefsManager::SetAutoRunCard(Index(techType), value);
    Engine().UseTheBestCards();
}

// The running cards

void PanelStoreTech::DisplayRunningCard(int level) {
    const bool isRunning = Engine().isActive[level];
    currentCard[level]->SetActive(isRunning);
    activeImage[level]->SetActive(isRunning);
    if (isRunning) {
        currentCard[level]->SetupCard(*Engine().runningTechCards[level]);
        currentCard[level]->AddInteractCard([this, level] { OnClickRunningCard(level); });
    }
    TechDataManager::Instance->SetupDescripRunningBuff(*totalRunningTechDes, techType, false);
    UpdateNoticeChange(level);
}

void PanelStoreTech::UpdateNoticeChange(int level) {
    // The icon goes on the parent, as the card itself is hidden when nothing runs at this level.
    Node& slot = *currentCard[level]->node().Parent();
    if (Engine().isUseable[level])
        NoticeEffectManager::Instance->SetNoticeIcon(slot);
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(slot);
}

void PanelStoreTech::OnClickRunningCard(int level) {
    const std::shared_ptr<TechCard> card = Engine().runningTechCards[level];
    const auto cancel = [this, level, card] {
        // It may have run out, and another have started, while the dialog was open.
        if (const StopTechCard action{techType, level, card}; !Check(action)) Execute(action);
        Dialog::Instance->OnClickCloseDialog();
    };
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, card, cancel] {
        SetupRemoveCard(*Dialog::NormalSmallDialogI, *card);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kCard]->onClick.Set(this, cancel);
    }));
}

// The stored cards

void PanelStoreTech::SpawnAllStoredCard() {
    for (const Stored& card : Engine().listStoredTechCards) listStoredCard.push_back({card});
    // Sorted before any view is made, since each view is asked for by its place; OnAddCard also
    // relies on the order.
    std::ranges::sort(listStoredCard, SortCardBuffStore{});
    for (int order = 0; CardStoreObj & card : listStoredCard) InstantiateCardBuff(card, order++);
    ArrangeStore();
}

void PanelStoreTech::InstantiateCardBuff(CardStoreObj& card, int order) {
    CardObj& view = ItemStoreManager::Instance->GetAvailableCard(techType, order);
    card.cardObj = view;
    view.SetupCard(*card.cardData->techData);
    view.AddInteractCard([this, stored = card.cardData, &view] { OnClickCardBuff(stored, view.node()); });
    if (!card.cardData->isSeen) MarkUnseen(view.node(), true);
}

void PanelStoreTech::OnAddCard(const Stored& card) {
    if (card->techData->techType != techType) return;
    const CardStoreObj entry{card};
    // Finds the place by binary search, behind entries that rank the same: with levels 4, 2, 2, 1
    // another 2 that ties goes in at index 3.
    const auto place =
        listStoredCard.insert(std::ranges::upper_bound(listStoredCard, entry, SortCardBuffStore{}), entry);
    InstantiateCardBuff(*place, static_cast<int>(place - listStoredCard.begin()));
    ArrangeStore();
    UpdateNoticeChange(LevelOf(*card));
}

void PanelStoreTech::OnRemoveCard(const Stored& card) {
    // Compares pointers, so it finds this very card and not one like it. A card of another type is
    // not in the list and ends here.
    const auto entry = std::ranges::find(listStoredCard, card, &CardStoreObj::cardData);
    if (entry == listStoredCard.end()) return;
    // A card can leave without having been looked at; its share of the unseen count has to go with
    // it.
    if (!card->isSeen) MarkUnseen(entry->cardObj->node(), false);
    ItemStoreManager::Instance->RemoveCardPool(*entry->cardObj);
    listStoredCard.erase(entry);
    ArrangeStore();
    UpdateNoticeChange(LevelOf(*card));
}

void PanelStoreTech::ArrangeStore() {
    storedTechScroll->ResetAllItems();
    emptyStore->SetActive(listStoredCard.empty());
}

// Moves the count by one at each call, so call it only when a card's state really changes.
void PanelStoreTech::MarkUnseen(Node& view, bool isUnseen) {
    if (isUnseen)
        NoticeEffectManager::Instance->SetHighlight(view, kUnseenFrame);
    else
        NoticeEffectManager::Instance->SetOffHighlight(view);
    ItemStoreManager::CountUnseenCards(techType, isUnseen ? 1 : -1);
}

void PanelStoreTech::OnClickCardBuff(const Stored& card, Node& view) {
    // The first click alone clears the mark; with isSeen set, OnRemoveCard does not take the card
    // off the count again.
    if (!std::exchange(card->isSeen, true)) MarkUnseen(view, false);
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this, card] {
        NormalSmallDialog& dialog = *Dialog::NormalSmallDialogI;
        SetupToUseCard(dialog, *card->techData);
        dialog.btn[NormalSmallDialog::kMain]->onClick.Set(this, [this, card] { UseCard(card); });
        dialog.btn[NormalSmallDialog::kCard]->onClick.Set(this, [this, card] { SellCard(card); });
    }));
}

// A card may start by itself while its dialog is open: then the dialog only closes.
void PanelStoreTech::UseCard(const Stored& card) {
    const UseTechCard action{card};
    const Refusal refusal = Check(action);
    // Only this refusal leaves the dialog open, with a message; any other closes it without using
    // the card.
    if (refusal.kind == Refusal::busy) return NoticeText::Instance->ShowTextCannotUseCardBuff(*card->techData);
    if (!refusal) {
        PlaySound("skill_upgrade");
        Execute(action);
    }
    Dialog::Instance->OnClickCloseDialog();
}

void PanelStoreTech::SellCard(const Stored& card) {
    // Checked at the click and not at opening, as the card's state may have changed by then; the
    // dialog closes either way.
    if (const SellTechCard action{card}; !Check(action)) {
        PlaySound("item_fly");
        Execute(action);
    }
    Dialog::Instance->OnClickCloseDialog();
}

}  // namespace wk
