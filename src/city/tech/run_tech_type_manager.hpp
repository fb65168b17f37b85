// The tech cards of one type: those in store, and at most one running of each rarity, which feeds the type's buff.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "city/buffs/buff.hpp"
#include "city/data/techs_data.hpp"
#include "foundation/time/clock_manager.hpp"

namespace wk {

// The better card first: the higher value, then the longer time.
struct SortTech {
    bool operator()(const std::shared_ptr<TechCardStore>& first, const std::shared_ptr<TechCardStore>& second) const;
};

// A `level` is the index of a rarity. Only the engine writes its fields.
class RunTechTypeManager {
public:
    static constexpr int kLevelCount = kEnumCount<LevelCard>;
    template <class T>
    using ByLevel = std::array<T, kLevelCount>;

    static inline Event<const std::shared_ptr<TechCard>&> OnStartUseCard;
    static inline Event<const std::shared_ptr<TechCard>&> OnEndUseCard;
    static inline Event<const std::shared_ptr<TechCardStore>&> OnAddCard;
    static inline Event<const std::shared_ptr<TechCardStore>&> OnRemoveCard;

    virtual ~RunTechTypeManager() = default;

    const CardTechType techType;
    Buff& buff;  // each rarity writes under its own name

    ByLevel<Event<int>> onTime;  // seconds left
    ByLevel<Event<>> onDone;
    Event<int> onMinTimeRun;  // seconds left of the card that ends first

    std::vector<std::shared_ptr<TechCardStore>> listStoredTechCards;
    ByLevel<std::shared_ptr<TechCard>> runningTechCards;
    ByLevel<bool> isActive{};
    ByLevel<bool> isUseable{};  // the slot is free, and the store has a card for it
    // Two rarities, meaningful while a card runs: the highest, and the one that ends first.
    int runningLevelMax = 0;
    int runningTimeMin = 0;

    int RunningCardNumber() const;
    bool IsHasUseableCard() const;
    // What the running cards give, without the buff's other sources.
    float RunningTotal() const;

    void AddCardInStoredList(std::shared_ptr<TechCardStore> storedCard);
    void RemoveStoredCard(std::shared_ptr<TechCardStore> storedCard);
    // Does nothing while a card of its rarity runs.
    void UseCard(std::shared_ptr<TechCardStore> storedCard);
    // The card is used up, whatever time it had left.
    void StopCard(int level);
    // Neither of these starts a very rare card.
    void UseBestCardLevel(int level);
    void UseTheBestCards();

    // Takes up the record's cards of this type in place of those it had, and resumes the running ones.
    void InitAllCurrentCards();
    // Forgets its cards and stops their countdowns, touching neither record nor buff.
    void Clear();

protected:
    RunTechTypeManager(Component& owner, CardTechType techType, Buff& buff);

    virtual void RunEffectCard(float coeff, LevelCard levelCard) { buff.SetBuffValue(EnumName(levelCard), coeff); }
    virtual void StopEffectCard(LevelCard levelCard) { buff.SetBuffValue(EnumName(levelCard), 0); }

private:
    void RunCard(int level);
    void OnTick(int level, int secondsLeft);
    void CheckAutoUseCard(int level);
    void UpdateUseable(int level);
    void UpdateRunningLevels();

    ByLevel<ClockManager> cardClocks;
};

}  // namespace wk
