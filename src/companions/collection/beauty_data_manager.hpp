// The companions that the player owns, the counters that earn more of them, their gifts and the date turns.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "city/data/resources_data.hpp"
#include "companions/data/beauties_data.hpp"
#include "engine/core/component.hpp"
#include "foundation/actions/player_action.hpp"
#include "foundation/time/cooldown_turn.hpp"

namespace wk {

// A companion whose id the tables lack stays in the record, but counts for nothing.
class BeautyDataManager : public Singleton<BeautyDataManager> {
public:
    enum class Status { Locked, Unlocked, Owned };

    static constexpr int baseExp = 150;
    static constexpr int sameBeautyExp = 10000;  // intimacy for another copy of a companion
    static constexpr int expPerDate = 200;
    static constexpr int diamondDate = 100;  // the price of choosing whom to date
    static constexpr int randomDateMax = 10;
    static constexpr int randomDateTimeMax = 300;
    // What each counter must reach to award a companion.
    static constexpr std::array<int, GetBeautyProcess::kCounterCount> ownConditionValues{
        100, 20, 200000, 200000, 200000, 200000, 200000, 30, 1000, 10, 100, 50, 200, 20};

    static inline Event<int> OnGetBeauty;  // not for further copies
    static inline Event<const BeautyData&> OnBeautyGetExp;
    static inline Event<const BeautyData&> OnBeautyLevelUp;      // for each level, before her intimacy is settled
    static inline Event<const BeautyData&> OnBeautyLevelChange;  // once, however many levels she gained
    static inline Event<const BeautyData&> OnBeautyTierUp;
    static inline Event<CardBeautyGiftType> OnBeautyGiftsChangeAmount;

    BeautiesData data;
    CooldownTurn turnDataControl{randomDateMax, randomDateTimeMax, *this};

    // Below her unlock level she is locked, even if she is owned.
    Status GetBeautyStatus(int id) const;
    static std::vector<int> GetUnlockIdBeauty(int level);  // those that exactly this player level unlocks
    static Number ExpAtLevel(int level);                   // the intimacy that it takes to pass it
    static std::string_view GetParameterAttribute(int /*buffId*/) { return "%"; }
    bool IsFullBeauty() const;
    std::vector<int> ListNotOwnedYetButUnLockBeauty() const;
    // Somebody new if possible, otherwise somebody owned, otherwise nobody.
    std::optional<int> RandomBestBeauty() const;

    // Another copy of an owned companion brings her a tier and intimacy.
    void AddBeauty(int id);
    void AddExpForBeauty(BeautyData& beauty, Number amount);

    void AddBeautyGift(CardBeautyGiftType id, const Number& addedAmount);
    // From the stock; nothing happens when that is too small.
    void UseBeautyGiftInStore(BeautyData& beauty, CardBeautyGiftType giftId, const Number& amount);
    void UseBeautyGift(BeautyData& beauty, CardBeautyGiftType giftId, const Number& amount);

    // `order` is one of GetBeautyProcess::Order. Counting awards nothing until the counter is checked,
    // as all of them are on entering the city.
    void ChangeBeautyProcessValue(int order, int value) { data.process.ChangeProcessValue(order, value); }
    void CheckBeautyProcess(int order);
    // What the player did, for the counters that unlock companions.
    void CountAction(const PlayerAction& action);
    static int ProcessOfHouse(ResourceHouseType houseType);  // counts what is bought there
    static std::span<const int> ListIdInProcess(int order);  // whom that counter can award

private:
    void OnCreate() override;
    void InitListBeauty() const;
    void RestoreDateTurns();
    static void UpLevel(BeautyData& beauty, Number addedExp);
    static void UpTier(BeautyData& beauty);
    void CheckAllBeautyProcesses();
    void DoneProcessGetBeauty(int order);
    void Award(int order, int id);

    // Its dialog is open, and its threshold not paid yet.
    std::array<bool, GetBeautyProcess::kCounterCount> isAwarding = {};
};

}  // namespace wk
