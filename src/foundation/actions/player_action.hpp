// What the player did. Each action tells it once, after it has changed the records; the game's counters (missions,
// records, companions' progress, analytics) listen here, so that no screen and no other manager calls them to count.
#pragma once

#include "engine/core/event.hpp"
#include "foundation/number/currency.hpp"

namespace wk {

// Each kind says what its detail and amount are. Append; the values are never stored.
enum class PlayerActionKind {
    // The city
    upgradeFactoryLevels,  // detail: the FactoryUpgrade row; amount: levels
    mineDiamonds,          // diamonds the mines gave, by product or by milestone; amount: diamonds
    upgradeFactoryTier,    // detail: the tier it left
    buyFactory,            // detail: the slot
    buyAutoCollect,
    buildBuilding,    // detail: the BuildingType
    upgradeBuilding,  // detail: the BuildingType
    upgradeResHouse,  // detail: the ResourceHouseType
    buyResource,      // detail: the ResourceHouseType; amount: units, and all of them in units
    useTechCard,      // detail: the card's type
    stopTechCard,     // detail: the card's type
    sellTechCard,     // detail: the card's type

    // Missions and rewards
    claimMainMission,    // detail: the mission's order
    claimChapter,        // detail: the chapter
    claimDailyMission,   // amount: the multiple of the reward
    claimDailyChest,     // detail: the chest
    claimWeeklyMission,  // detail: the mission's order
    claimWeeklyCoffer,   // detail: the coffer
    claimLoginReward,    // detail: the day
    claimVipReward,      // detail: the VIP level
    answerGovernmentQuiz,
    claimVipDailyReward,  // detail: the VIP level
    buyQuizTasks,
    buyQuizSuggestions,

    // The army
    upgradeSoldierLevels,  // detail: the soldier kind; amount: levels
    recruitTank,           // detail: the tank kind, whose card is still to be dismissed
    changeLineUp,          // detail: the tank's TankOrder; amount: 1 when it joined, 0 when it left
    upgradeTankLevels,     // detail: the tank's TankOrder; amount: levels
    evolveTank,            // detail: the tank's TankOrder; amount: the one level it is worth
    resetTank,             // detail: the tank's TankOrder
    fuseTanks,             // detail: the fused tank's TankOrder after the fusion; amount: its new tier

    // The world map
    stealSource,     // a steal turn spent on another player's city
    buyStealTurns,   // a full set of steal turns
    claimStealLoot,  // amount: the red hearts among the loot
    claimSignal,     // detail: the SignalType; amount: the rarity
    buySignalTurns,

    // The battle
    attackZombieRound,  // detail: the round; amount: the difficulty
    winZombieBattle,    // detail: the round; amount: the difficulty

    // The rescue
    enterRescue,         // detail: the rescue building's order
    winRescue,           // detail: the map's index
    loseRescue,          // detail: the map's index
    skipRescue,          // detail: the map's index; it counts as passed
    claimRescueRewards,  // detail: the map's index
    claimRescueTrack,    // detail: the reward track, 0 to 2

    // The hunt
    enterHunt,        // detail: the hunt camp; amount: the energy
    startHunt,        // detail: the match's mode: 0 the betting arena, 1 a quick match, 2 a practice match
    huntHeadShot,     // one of the player's shots took a head
    winHunt,          // detail: the match's mode, as above
    claimHuntReward,  // what the end panel showed as won
    payHuntMatch,     // detail: the GameMode chosen in the yard; amount: the energy

    // The companions
    collectBeauty,  // detail: the companion, who can be had without a card
    dateBeauty,     // detail: the companion; amount: 1 for a date turn, 0 for a date paid in diamonds
    finishDate,     // detail: the companion, whose love bar filled
    giftBeauty,     // detail: the CardBeautyGiftType; amount: the gifts given

    // Events
    spinSlotMachine,    // detail: the bet option
    winSlotMachine,     // detail: the result, which is the prize row
    spinTreasure,       // detail: 1 for a free turn, 0 for diamonds; amount: spins
    showTreasurePrize,  // a spinner stopped on it, taken or not; detail: the card's DailyMissionName
    grantGiftPack,      // detail: the timed pack
    takeDiamondPack,    // detail: the pack; amount: the diamonds, bonus and all
    buyPotionPack,      // detail: the pack; units: the potions
    claimVideoPackage,  // a tech gift after its video; detail: the package
    takeTechGiftBox,    // the box's very rare card kept; detail: its CardTechType
    grantNoAds,
    spinNoelWheel,            // detail: the sector; amount: its points
    claimNoelWheelMileStone,  // detail: the milestone, 0 to 4
    claimMonthlyMission,      // detail: the monthly event's slot, 0 to 4
    claimMonthlyProgress,     // detail: the progress reward, 0 to 3, or 4 for the companion

    // The chat
    sendChatMessage,    // detail: 0 for a text, 1 for a sticker; a repeated text, dropped unsent, is not told
    buyStickerPack,     // detail: the pack
    claimChatGift,      // detail: the card package drawn
    changeUserName,     // detail: 1 when it was a free change
    changeUserAva,      // detail: the avatar
    claimRecordReward,  // detail: the RecordManager::Order; amount: its rank
};

struct PlayerAction {
    PlayerActionKind kind;
    int detail = 0;
    int amount = 1;
    Number units{};  // with buyResource: the units themselves, which the records add up past what an int holds
};

// Why an action will not run. The screen shows it; nothing has changed.
struct Refusal {
    enum Kind { none, shortage, locked, maxed, busy };

    Refusal() = default;
    Refusal(Kind kind) : kind(kind) {}  // NOLINT: `return Refusal::maxed;` reads best
    static Refusal Shortage(Currency price) {
        Refusal refusal(shortage);
        refusal.missing = std::move(price);
        return refusal;
    }

    explicit operator bool() const { return kind != none; }

    Kind kind = none;
    Currency missing;  // with a shortage: the price that cannot be paid
};

class PlayerActions {
public:
    static inline Event<const PlayerAction&> OnPlayerAction;

    // Also asks for the save file to be written at the end of the frame, so that a kill loses nothing.
    static void Tell(PlayerAction action);
};

}  // namespace wk
