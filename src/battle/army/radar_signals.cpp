/*
 * Runs the two turn counters and the radar's short list of signals, both kept in the record
 * `data`. The counters report changes through events, and the listeners write them back to the
 * record; a change in signal turns also tops up the list. Winning a fight marks matching signals
 * done and raises the radar's progress, while claiming one takes it off the list and spends a
 * turn. InitSignals comes first, as it repairs the record and works out the progress goal.
 */
#include <algorithm>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/data/card_package.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr std::array kRewardPackages{23, 54, 66};
constexpr std::array kSignalTypes{SignalType::Rescue, SignalType::Battle, SignalType::Pvp};
constexpr std::array kSignalTypeRates{50.0f, 30.0f, 20.0f};
constexpr float kCommonSignalRate = 50;

constexpr int kSignalsForFirstLevel = 10;
constexpr int kMoreSignalsPerLevel = 20;  // percent
constexpr int kHighestCount = 1'000'000;  // keeps a pulled level or progress clear of overflow

// The radar's level is itself the percent chance of the top rarity, and the rest is split evenly
// between the other two. At level 20 that gives 20% VERYRARE, 40% COMMON and 40% RARE.
LevelCard RandomRarity(int radarLevel) {
    if (Master::RandomRate(ToFloat(radarLevel))) return LevelCard::VERYRARE;
    return Master::RandomRate(kCommonSignalRate) ? LevelCard::COMMON : LevelCard::RARE;
}

void RepairRadar(BattleData& data) {
    data.radarLevel = std::clamp(data.radarLevel, 0, kHighestCount);
    data.radarProcess = std::clamp(data.radarProcess, 0, kHighestCount);
    // Nulls go first, since the loop below and the later searches dereference each entry.
    std::erase(data.signalDatas, nullptr);
    for (const auto& signal : data.signalDatas)
        signal->diffLevel = std::clamp(signal->diffLevel, 0, Index(LevelCard::VERYRARE));
}

}  // namespace

void BattleDataManager::SubscribeRadar() {
    stealDataControl.OnTimeChange.Add(this, [this](int seconds) { data.currentStealCd = seconds; });
    stealDataControl.OnTurnChange.Add(this, [this](int turns) { data.currentSteal = turns; });
    signalRadarDataControl.OnTimeChange.Add(this, [this](int seconds) { data.currentSignalCd = seconds; });
    signalRadarDataControl.OnTurnChange.Add(this, [this](int turns) {
        data.currentSignalTurn = turns;
        // The new count must be in the record by now, because the top-up reads it from there.
        UpdateSignalDataOnRadar();
    });

    WorldClockManager::AfterInitDateFirstTime.Add(this, [this] { InitSignals(); });
    GameController::OnBackToTheGame.Add(this, [this] { CatchUpTurns(); });
    WorldClockManager::OnEndDay.Add(this, [this] {
        ResetSignalWhenNextDay();
        OnSignalDataReadly();
    });
}

void BattleDataManager::InitSignals() {
    RepairRadar(data);
    totalSignalRadarUpLevel = TotalSignalLevelRadar();
    signalReward = CardPackage::GetTotalCardsInPackages(kRewardPackages);
    if (WorldClockManager::offlineDay > 0) ResetSignalWhenNextDay();
    UpdateSignalDataOnRadar();
    OnSignalDataReadly();
}

void BattleDataManager::CatchUpTurns() {
    // Refills never go past the most; a pulled record might.
    stealDataControl.Resume(std::min(data.currentSteal, maxSteal), data.currentStealCd,
                            WorldClockManager::offlineSecond);
    signalRadarDataControl.Resume(std::min(data.currentSignalTurn, maxSignalRadar), data.currentSignalCd,
                                  WorldClockManager::offlineSecond);
}

BattleDataManager::Signal BattleDataManager::RandomSignalData() {
    // A draw of exactly 100 falls behind the last rate.
    const auto slot = std::min<std::size_t>(Master::RandomRate(kSignalTypeRates), kSignalTypes.size() - 1);
    return std::make_shared<BattleData::SignalData>(BattleData::SignalData{
        .type = kSignalTypes[slot], .diffLevel = Index(RandomRarity(Instance->data.radarLevel))});
}

// The bonus raises what a reward view would raise: experience and diamonds stay as they are.
CardList BattleDataManager::SignalRewardCards(int diffLevel) {
    const int rarity = std::clamp(diffLevel, 0, Index(LevelCard::VERYRARE));
    const float bonus = ToFloat(bonusRewardSignal[static_cast<std::size_t>(rarity)]) / 100;
    // Fetched anew and not taken from signalReward, whose cards are to stay without the bonus. A
    // rarity of 1 makes the bonus 0.2.
    CardList cards = CardPackage::GetTotalCardsInPackages(kRewardPackages);
    for (const CardPtr& card : cards) {
        const auto* currency = dynamic_cast<const CurrencyCard*>(card.get());
        const auto* normal = dynamic_cast<const NormalCard*>(card.get());
        const bool isKept = (currency && currency->currencyType == CurrencyType::diamond) ||
                            (normal && normal->normalType == CardNormalType::exp);
        if (!isKept) card->InCreaseCardValue(bonus);
    }
    return cards;
}

// Fills the list up to the number of turns left, but to six at most: with 3 turns and 1 signal,
// two are added. A surplus is left alone, so a drop in turns removes nothing here.
void BattleDataManager::UpdateSignalDataOnRadar() {
    while (std::ssize(data.signalDatas) < std::min(maxSignalShowOnRadar, data.currentSignalTurn))
        AddSignalDataOnRadar(RandomSignalData());
}

void BattleDataManager::AddSignalDataOnRadar(const Signal& signal) {
    data.signalDatas.push_back(signal);
    OnAddSignal(signal);
}

// Swaps each signal for a fresh one in place, done or not, so the count stays the same.
// OnAddSignal and OnRemoveSignal do not fire; both callers raise OnSignalDataReadly afterwards.
void BattleDataManager::ResetSignalWhenNextDay() { std::ranges::generate(data.signalDatas, RandomSignalData); }

// A type other than Battle and Pvp is matched against the rescue order. Several signals on the
// same target are all marked, and each adds a point of progress.
void BattleDataManager::CheckDoneSignal(SignalType type) {
    const int orderOnMap = type == SignalType::Battle ? currentSelectingZombieOrder
                           : type == SignalType::Pvp  ? currentSelectingHuntZombieOrder
                                                      : currentSelectingRescueOrder;
    // A listener may claim a signal, and so change the list.
    for (const Signal& signal : std::vector(data.signalDatas))
        if (signal->type == type && signal->orderOnMap == orderOnMap) SetDoneSignalDataOnRadar(signal);
}

void BattleDataManager::SetDoneSignalDataOnRadar(const Signal& signal) {
    signal->isDone = true;
    OnSignalDone(signal);
    UpRadarProcess();
}

void BattleDataManager::UpRadarProcess() {
    ++data.radarProcess;
    OnRadarProcessChange();
}

int BattleDataManager::TotalSignalLevelRadar() {
    return Master::IncreaseValues(kSignalsForFirstLevel, Instance->data.radarLevel, kMoreSignalsPerLevel);
}

// The goal is renewed before OnRadarLevelChange, so listeners can already read the new one.
// Progress starts again from zero: 12 points against a goal of 10 do not carry the extra 2 over.
void BattleDataManager::CheckAndUpRadarLevel() {
    if (data.radarProcess < totalSignalRadarUpLevel) return;
    // The level is counted from 0 but shown from 1, and has not been raised yet: going from 0 to 1
    // is shown as 1 and 2.
    NoticeText::Instance->ShowFlashText("battle field", "up level radar",
                                        {std::to_string(data.radarLevel + 1), std::to_string(data.radarLevel + 2)});
    ++data.radarLevel;
    totalSignalRadarUpLevel = TotalSignalLevelRadar();
    OnRadarLevelChange();
    data.radarProcess = 0;
    OnRadarProcessChange();
    signalRadarDataControl.BuyFull();
}

// Taken by value because a caller may pass an element of signalDatas itself, and std::erase would
// shift what a reference points at while still comparing.
void BattleDataManager::RemoveSignalDataOnRadar(Signal signal) {
    if (std::erase(data.signalDatas, signal) == 0) return;  // claimed already, or replaced at midnight
    OnRemoveSignal(signal);
    signalRadarDataControl.RemoveTurn();
}

std::vector<int> BattleDataManager::OrderSignalOnMap(SignalType type) const {
    std::vector<int> orders;
    for (const Signal& signal : data.signalDatas)
        if (signal->type == type && signal->orderOnMap >= 0) orders.push_back(signal->orderOnMap);
    return orders;
}

// Gives the first match, done or not, and null if there is none.
BattleDataManager::Signal BattleDataManager::ChechHasSignal(SignalType type, int orderOnMap) const {
    for (const Signal& signal : data.signalDatas)
        if (signal->type == type && signal->orderOnMap == orderOnMap) return signal;
    return nullptr;
}

}  // namespace wk
