/*
 * Moves tech cards from the store into the running slot of their rarity and out again when their
 * time ends. The engine's lists and the saved record hold the same shared objects, so a countdown
 * that writes a card's time updates the record too. UseCard and InitAllCurrentCards both lead to
 * RunCard, which sets the buff and starts the clock; the clock's end leads to StopCard, which may
 * start the next card. Each change to a slot or to the store must be followed by UpdateUseable,
 * because isUseable is a cached answer.
 */
#include "city/tech/run_tech_type_manager.hpp"

#include <algorithm>
#include <tuple>

#include "city/tech/tech_data_manager.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"

namespace wk {
namespace {

TechsData& Record() { return TechDataManager::Instance->data; }
int LevelOf(const std::shared_ptr<TechCardStore>& stored) { return Index(stored->techData->level); }

}  // namespace

bool SortTech::operator()(const std::shared_ptr<TechCardStore>& first,
                          const std::shared_ptr<TechCardStore>& second) const {
    // A value of 20 for 60 seconds comes before 10 for 600; time decides only between equal
    // values. Two equal cards come neither before nor after each other, as sorting requires.
    return std::tie(first->techData->coefficientValue, first->techData->time) >
           std::tie(second->techData->coefficientValue, second->techData->time);
}

RunTechTypeManager::RunTechTypeManager(Component& owner, CardTechType techType, Buff& buff)
    : techType(techType), buff(buff), cardClocks{ClockManager(owner), ClockManager(owner), ClockManager(owner)} {}

int RunTechTypeManager::RunningCardNumber() const { return static_cast<int>(std::ranges::count(isActive, true)); }

bool RunTechTypeManager::IsHasUseableCard() const { return std::ranges::any_of(isUseable, std::identity{}); }

float RunTechTypeManager::RunningTotal() const {
    // These must match the names under which RunEffectCard writes, or a running card would be
    // missing from the total.
    static const ByLevel<std::string> sources = {"COMMON", "RARE", "VERYRARE"};
    return buff.GetBuffTotal(sources);
}

void RunTechTypeManager::AddCardInStoredList(std::shared_ptr<TechCardStore> storedCard) {
    if (storedCard->techData->techType != techType) return;
    Record().listCardBuffStore.push_back(storedCard);
    listStoredTechCards.push_back(storedCard);
    // Before the event, so that listeners already see the new state. Automatic use comes last,
    // because it may take the card out again, and its removal must not be announced before its
    // arrival.
    UpdateUseable(LevelOf(storedCard));
    OnAddCard(storedCard);
    CheckAutoUseCard(LevelOf(storedCard));
}

void RunTechTypeManager::RemoveStoredCard(std::shared_ptr<TechCardStore> storedCard) {
    // A card that is not in store raises no event. The parameter is a copy of the pointer, which
    // keeps the card alive through the erasures even if the caller passed an element of this very
    // list.
    if (std::erase(listStoredTechCards, storedCard) == 0) return;
    std::erase(Record().listCardBuffStore, storedCard);
    UpdateUseable(LevelOf(storedCard));
    OnRemoveCard(storedCard);
}

void RunTechTypeManager::UseCard(std::shared_ptr<TechCardStore> storedCard) {
    if (std::ranges::find(listStoredTechCards, storedCard) == listStoredTechCards.end()) return;
    const int level = LevelOf(storedCard);
    // Checked before the card leaves the store, so a refused card is not lost.
    if (isActive[level]) return;
    RemoveStoredCard(storedCard);
    runningTechCards[level] = storedCard->techData;
    Record().listCurrentTech.push_back(storedCard->techData);
    RunCard(level);
    OnStartUseCard(storedCard->techData);
}

void RunTechTypeManager::RunCard(int level) {
    // The slot must already hold its card: the levels, the buff and the clock all read from it.
    const TechCard& card = *runningTechCards[level];
    isActive[level] = true;
    UpdateUseable(level);
    UpdateRunningLevels();
    RunEffectCard(card.coefficientValue, card.level);
    // A second at least, or the card would end before its start has been announced.
    cardClocks[level].StartClockDown(
        std::max(card.time, 1), true, [this, level](int secondsLeft) { OnTick(level, secondsLeft); },
        [this, level] { StopCard(level); });
}

void RunTechTypeManager::OnTick(int level, int secondsLeft) {
    // The record shares this object, so the time left is what InitAllCurrentCards resumes from.
    runningTechCards[level]->time = secondsLeft;
    onTime[level](secondsLeft);
    if (level == runningTimeMin) onMinTimeRun(secondsLeft);
}

void RunTechTypeManager::StopCard(int level) {
    // Both the clock and the player's cancellation end here; a second call for the same card does
    // nothing.
    if (!isActive[level]) return;
    // Keeps the card alive for OnEndUseCard after the record and the slot have let go of it.
    const std::shared_ptr<TechCard> card = runningTechCards[level];
    cardClocks[level].StopClock();
    isActive[level] = false;
    StopEffectCard(card->level);
    onDone[level]();
    std::erase(Record().listCurrentTech, card);
    runningTechCards[level] = nullptr;
    UpdateRunningLevels();
    UpdateUseable(level);
    OnEndUseCard(card);
    // Last, when the slot is free and the end has been announced, since this may fill the slot at
    // once.
    CheckAutoUseCard(level);
}

void RunTechTypeManager::CheckAutoUseCard(int level) {
    if (PlayerPrefsManager::IsAutoRunCard(Index(techType))) UseBestCardLevel(level);
}

void RunTechTypeManager::UseBestCardLevel(int level) {
    if (level == Index(LevelCard::VERYRARE) || !isUseable[level]) return;
    std::shared_ptr<TechCardStore> best;
    for (const auto& stored : listStoredTechCards) {
        // Of equal cards the one stored earliest stays, as a later one must be strictly better. A
        // useable level has at least one match, so best is set after the loop.
        if (LevelOf(stored) == level && (!best || SortTech{}(stored, best))) best = stored;
    }
    UseCard(best);
}

void RunTechTypeManager::UseTheBestCards() {
    for (int level = 0; level < kLevelCount; ++level) UseBestCardLevel(level);
}

void RunTechTypeManager::InitAllCurrentCards() {
    Clear();
    for (const auto& stored : Record().listCardBuffStore) {
        if (stored->techData->techType == techType) listStoredTechCards.push_back(stored);
    }
    for (const auto& card : Record().listCurrentTech) {
        if (card->techType == techType) runningTechCards[Index(card->level)] = card;
    }
    for (int level = 0; level < kLevelCount; ++level) {
        // RunCard rather than UseCard: the card is already in the record's running list, and
        // resuming it is not announced as a start.
        if (runningTechCards[level]) RunCard(level);
        UpdateUseable(level);
    }
    // Only after all running cards are back, so that none of their slots is taken.
    if (PlayerPrefsManager::IsAutoRunCard(Index(techType))) UseTheBestCards();
}

void RunTechTypeManager::Clear() {
    // Clocks first: a tick after the slots are emptied would reach for a card that is gone.
    for (ClockManager& clock : cardClocks) clock.StopClock();
    listStoredTechCards.clear();
    runningTechCards = {};
    isActive = isUseable = {};
}

void RunTechTypeManager::UpdateUseable(int level) {
    isUseable[level] = !isActive[level] && std::ranges::count(listStoredTechCards, level, LevelOf) > 0;
}

void RunTechTypeManager::UpdateRunningLevels() {
    const TechCard* endsFirst = nullptr;
    for (int level = 0; level < kLevelCount; ++level) {
        // With 300, 120 and 120 seconds left at levels 0, 1 and 2, the highest is 2 and the first
        // to end is 1, because a tie keeps the lower level. With nothing running, both keep their
        // last values.
        if (!isActive[level]) continue;
        runningLevelMax = level;
        if (endsFirst && endsFirst->time <= runningTechCards[level]->time) continue;
        endsFirst = runningTechCards[level].get();
        runningTimeMin = level;
    }
}

}  // namespace wk
