/*
 * Owns the tech engines and the clocks for free turns and video packs, and ties them to the game's
 * life cycle. Cards are taken up when the buffs are initialised, and time is caught up on return
 * to the game. Running clocks write the seconds left into data, and the catch-up methods subtract
 * the absence from those figures before starting the clocks again.
 */
#include "city/tech/tech_data_manager.hpp"

#include <fmt/format.h>

#include "chat/connection/photon_chat_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/daily/daily_mission_control.hpp"

namespace wk {

void TechDataManager::OnCreate() {
    BuffManager::OnInitBuff.Add(this, [this] { InitTechCard(); });
    GameController::OnBackToTheGame.Add(this, [this] { InitTime(); });
    GameController::OnResetLocalGame.Add(this, [this] { OnResetGame(); });
}

void TechDataManager::InitTechCard() {
    for (RunTechTypeManager* engine : runTechTypeEngine) engine->InitAllCurrentCards();
}

void TechDataManager::OnResetGame() {
    for (RunTechTypeManager* engine : runTechTypeEngine) engine->Clear();
}

void TechDataManager::AddCardBuff(const TechCard& cardData) {
    // The store needs a copy of its own, because a running card's time is counted down in place.
    const auto stored = std::make_shared<TechCardStore>(TechCardStore{.techData = cardData.ShallowCopy()});
    EngineOf(cardData.techType).AddCardInStoredList(stored);
    if (cardData.level == LevelCard::VERYRARE)
        PhotonChatManager::SendInforSSRTechToPublicChannel(cardData.techType, cardData.coefficientValue, cardData.time);
}

void TechDataManager::SetupDescripRunningBuff(ChangeTextLanguageControl& text, CardTechType type, bool isShort) const {
    const TextData boost{.category = "item card",
                         .key = fmt::format("{}{}", isShort ? "short running card " : "running card ", Index(type)),
                         .listSt = {Master::FloatText(EngineOf(type).RunningTotal())},
                         .linking = ": "};
    if (isShort) return text.SetText(boost);
    text.SetText("UI", "card");
    text.AddText(boost);
}

void TechDataManager::AddSpinTurnFromCard(int coeff) {
    // Added in 64 bits, so a large card cannot overflow before the limit applies: 195 turns and a
    // card of 10 give 200.
    data.freeTurnsToSpin = std::min(SaturateToInt(std::int64_t{data.freeTurnsToSpin} + coeff), freeReachableTurnsSpin);
    // From 30 turns on, waiting earns nothing. Below that, the current countdown goes on
    // undisturbed.
    if (!IsEarningTurns()) spinMachineClock.StopClock();
    OnChangeSpinTurn();
    DailyMissionControl::ChangeDailyMissionValue(DailyMissionName::earnFreeSpin, coeff);
}

void TechDataManager::DecreaseSpinTurn(int delta) {
    const bool wasEarning = IsEarningTurns();
    data.freeTurnsToSpin = std::max(data.freeTurnsToSpin - delta, 0);
    // Only the step from full to not full starts a countdown: 31 less 2 does, 29 less 1 does not.
    // Otherwise each spin would push the next free turn back.
    if (!wasEarning && IsEarningTurns()) CooldownFreeSpinMachine(resetTimeSpinMachine);
    OnChangeSpinTurn();
}

void TechDataManager::CooldownFreeSpinMachine(int second) {
    const auto onTick = [this](int secondsLeft) {
        data.cooldownSpinMachineTime = secondsLeft;
        OnSpinMachineTimeChange(secondsLeft);
    };
    spinMachineClock.StartClockDown(second, true, onTick, [this] {
        IncreaseSpinTurnPerTime();
        // The clock restarts itself after each turn until the limit is reached.
        if (IsEarningTurns()) CooldownFreeSpinMachine(resetTimeSpinMachine);
    });
}

void TechDataManager::IncreaseSpinTurnPerTime() {
    if (!IsEarningTurns()) return;
    ++data.freeTurnsToSpin;
    OnChangeSpinTurn();
    DailyMissionControl::ChangeDailyMissionValue(DailyMissionName::earnFreeSpin, 1);
}

void TechDataManager::CoolDownVideoRewardPack(int packOrder) {
    const auto onTick = [this, packOrder](int secondsLeft) {
        data.cdPackageVR[packOrder] = secondsLeft;
        OnVideoRewardTimeChange(packOrder, secondsLeft);
    };
    ClockManager& clock = videoRewardClock[packOrder];
    clock.StartClockDown(data.cdPackageVR[packOrder], true, onTick,
                         [packOrder] { OnVideoRewardClockChange(packOrder, false); });
    // Asked of the clock, so a pack with no countdown under way is not announced as cooling down.
    if (clock.IsRunning()) OnVideoRewardClockChange(packOrder, true);
}

void TechDataManager::InitTime() {
    for (int pack = 0; pack < std::ssize(videoRewardClock); ++pack)
        CatchUpVideoRewardPack(pack, WorldClockManager::offlineSecond);
    // Both catch-ups come before the event, whose listeners expect the absence to be credited.
    CatchUpSpinTurns(WorldClockManager::offlineSecond);
    AfterInitTimeDone();
}

void TechDataManager::CatchUpVideoRewardPack(int packOrder, int secondsAway) {
    int& secondsLeft = data.cdPackageVR[packOrder];
    // With 300 seconds left, 120 away leave 180 to count. An absence of exactly 300 ends the
    // cooldown.
    if (secondsAway < secondsLeft) {
        secondsLeft -= secondsAway;
        return CoolDownVideoRewardPack(packOrder);
    }
    secondsLeft = 0;
    if (!videoRewardClock[packOrder].IsRunning()) return;
    // It stood still through the pause, and would write its old time back.
    videoRewardClock[packOrder].StopClock();
    OnVideoRewardClockChange(packOrder, false);
}

void TechDataManager::CatchUpSpinTurns(int secondsAway) {
    // Stopped first, so that no tick overwrites the cooldown while it is worked out.
    spinMachineClock.StopClock();
    int& cooldown = data.cooldownSpinMachineTime;
    // Keeps a stored figure within one period, so no wait is longer than 900 seconds.
    cooldown = std::clamp(cooldown, 0, resetTimeSpinMachine);
    while (IsEarningTurns() && secondsAway >= cooldown) {
        ++data.freeTurnsToSpin;
        // With 100 seconds to go and 2000 away, turns come after 100, 900 and 900 seconds. The
        // remaining 100 shorten the next wait to 800, provided the limit is not reached first.
        secondsAway -= std::exchange(cooldown, resetTimeSpinMachine);
    }
    if (IsEarningTurns()) CooldownFreeSpinMachine(cooldown - secondsAway);
}

}  // namespace wk
