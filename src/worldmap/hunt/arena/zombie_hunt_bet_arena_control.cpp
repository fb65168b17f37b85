/*
 * Runs the betting arena from its opening hours to the payout. A clock keeps the arena button in
 * step with the hours, restarting itself at each boundary. A press on the open button computes the
 * stakes, finds a rival and opens the bet panel; from there the player's presses and the rival's
 * proposals change the option states until one side accepts. The first acceptance fixes the stake,
 * pays the energy and starts the match, whose end comes back through the scene's end event. The
 * rival's side is told through the three static events.
 */
#include "worldmap/hunt/arena/zombie_hunt_bet_arena_control.hpp"

#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "engine/core/node.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "worldmap/hunt/arena/pay_hunt_match.hpp"
#include "worldmap/hunt/arena/zombie_hunt_bet_panel.hpp"
#include "worldmap/hunt/arena/zombie_hunt_match_modes.hpp"
#include "worldmap/hunt/competitor/zombie_hunt_competitor_control.hpp"
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"

namespace wk {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr float kAgreedWait = 2;  // the highlight on the agreed stake, before the count-down
constexpr Vec2 kAgreedGrow{40, 0};
// The order here fixes each currency's place in every row of rewardValues.
constexpr std::array<CurrencyType, 3> kStaked{CurrencyType::gold, CurrencyType::diamond, CurrencyType::potion};

ZombieHuntCanvasUI& Canvas() { return *ZombieHuntCanvasUI::Instance; }

}  // namespace

// At 06:30 the hour is 6, inside [6, 7), so the arena is open for 25200 - 23400 = 1800 seconds
// more.
ZombieHuntBetArenaControl::Opening ZombieHuntBetArenaControl::OpeningAt(DateTime now) {
    const int second = static_cast<int>((now - std::chrono::floor<std::chrono::days>(now)).count());
    const int hour = second / kSecondsPerHour;
    const auto until = [second](int hourOfDay) { return std::max(hourOfDay * kSecondsPerHour - second, 1); };
    for (const auto& [start, end] : availableTimeMileStones)
        if (start <= hour && hour < end) return {true, until(end)};
    // The periods must be listed in ascending order, so that the first later start is also the
    // nearest.
    for (const auto& [start, end] : availableTimeMileStones)
        if (start > hour) return {false, until(start)};
    // After the last period the wait runs to tomorrow's first: at 23:30 it is 30 * 3600 - 84600 =
    // 23400 seconds.
    return {false, until(availableTimeMileStones.front()[0] + 24)};
}

void ZombieHuntBetArenaControl::OnBuild() { node().Add<ZombieHuntMatchModes>(); }

// The panel component is added here because OnStart already reaches into its options.
void ZombieHuntBetArenaControl::OnCreate() {
    betPanel = Canvas().betPanel->Add<ZombieHuntBetPanel>();
    ZombieHuntSceneControl::OnEndGame.Add(this, [this](bool isWin) { EndGame(isWin); });
    // The hours are worked out afresh on return to the game, instead of relying on the count-down
    // begun before.
    GameController::OnBackToTheGame.Add(this, [this] { InitTime(); });
}

void ZombieHuntBetArenaControl::OnStart() {
    Canvas().energyBetText->SetText(fmt::format("-{}", energyBetArena));
    for (int i = 0; i < kOptions; ++i)
        betPanel->betOptions[static_cast<std::size_t>(i)].betBtn->onClick.Set(this, [this, i] { OnClickBetBtn(i); });
    betPanel->betExitBtn->onClick.Set(this, [] {
        PlaySound("05_BackButton");
        ZombieHuntSceneControl::Instance->InitGame();
    });
    InitTime();
}

// Opening hours

void ZombieHuntBetArenaControl::InitTime() {
    // One reading of the clock feeds both the press handler and the count-down, so the two can't
    // disagree. The button stays pressable while closed; its handler then does nothing.
    const Opening opening = OpeningAt(WorldClockManager::GetCurrentDateTime());
    KitButton& button = *Canvas().betArenaBtn;
    button.onClick.Set(this, [this, isOpen = opening.isOpen] {
        if (isOpen) OnClickAvailableArenaBtn();
    });
    // The boundary is at least a second away, so this never runs again before the clock has waited.
    SetBetArenaText(opening.isOpen, opening.seconds, [this] { InitTime(); });
}

void ZombieHuntBetArenaControl::SetBetArenaText(bool isAvailable, int time, Action onDone) {
    Canvas().betArenaBtn->SetTone(isAvailable ? ButtonTone::Gold : ButtonTone::Gray);
    // Both keys are string literals, so the count-down may keep the bare pointer after this method
    // returns.
    const char* key = isAvailable ? "until end event" : "until start event";
    betArenaClock.StartClockDown(
        time, true,
        [key](int secondsLeft) {
            // At 0 the next count-down takes over in the same frame.
            if (secondsLeft > 0) Canvas().timeBetText->SetCountdown(kCategory, key, secondsLeft);
        },
        WhileAlive(this, std::move(onDone)));
}

// Stakes

void ZombieHuntBetArenaControl::OnClickAvailableArenaBtn() {
    // Energy is only checked here. It is taken in ChooseRewardDone, so leaving the panel before an
    // agreement costs nothing.
    if (Check(PayHuntMatch{GameMode::BettingArena})) return UserAssetManager::BuyFullEnergy();
    ZombieHuntSceneControl::gameMode = GameMode::BettingArena;
    CalculateValues();
    Canvas().RandomCompetitor(WhileAlive(this, [this] {
        ZombieHuntCanvasUI& canvas = Canvas();
        canvas.panels->SetActive(true);
        canvas.startPanel->SetActive(false);
        canvas.endPanel->SetActive(false);
        canvas.betPanel->SetActive(true);
        // The rival's limit is read inside the callback, once a rival has been chosen.
        betPanel->StartBet(rewardValues, ZombieHuntCompetitorControl::Instance->rewardMax);
        for (int i = 0; i < kOptions; ++i) SetOptionStatus(i, BetOptionStatus::Ready);
        // Must be cleared before OnStartBet, since CompetitorPropose drops any proposal while the
        // last agreement still stands.
        isAgreed = false;
        OnStartBet();
    }));
}

// A balance of 1000 gold gives stakes of about 100, 200, 500 and 800. They are a snapshot: a
// balance that changes later doesn't move them until the next call.
void ZombieHuntBetArenaControl::CalculateValues() {
    const UserAssetManager& purse = *UserAssetManager::Instance;
    for (std::size_t i = 0; i < rewardValues.size(); ++i) {
        for (std::size_t c = 0; c < kStaked.size(); ++c)
            rewardValues[i][c] = {kStaked[c], purse.Balance(kStaked[c]).Multiply(rewardPercentage[i])};
    }
    betOptionStatus.fill(BetOptionStatus::Ready);
}

// One button serves for betting, withdrawing and accepting, so the meaning of a press comes from
// the option's state at that moment.
void ZombieHuntBetArenaControl::OnClickBetBtn(int order) {
    PlaySound("01_ClickNext");
    switch (betOptionStatus[static_cast<std::size_t>(order)]) {
        case BetOptionStatus::Ready: return PressReadyBtn(order);
        case BetOptionStatus::Cancel: return PressCancelBtn();
        case BetOptionStatus::PlayNow: return ChooseRewardDone(order);
        case BetOptionStatus::NoBet: return;
    }
}

// Pressing option 2 leaves NoBet, NoBet, Cancel, NoBet, so the player must cancel before choosing
// another. The event goes out last, so that a listener answering at once finds the states
// complete.
void ZombieHuntBetArenaControl::PressReadyBtn(int order) {
    for (int i = 0; i < kOptions; ++i)
        SetOptionStatus(i, i == order ? BetOptionStatus::Cancel : BetOptionStatus::NoBet);
    OnUserChooseReward(order);
}

void ZombieHuntBetArenaControl::PressCancelBtn() {
    for (int i = 0; i < kOptions; ++i) SetOptionStatus(i, BetOptionStatus::Ready);
    OnUserCancelChoice();
}

// This overwrites all four states, including a choice of the player's still waiting for an answer.
// A proposal of 1 gives Ready, PlayNow, Ready, Ready.
void ZombieHuntBetArenaControl::CompetitorPropose(int order) {
    if (isAgreed) return;
    for (int i = 0; i < kOptions; ++i)
        SetOptionStatus(i, i == order ? BetOptionStatus::PlayNow : BetOptionStatus::Ready);
}

void ZombieHuntBetArenaControl::ChooseRewardDone(int order) {
    // The rival's acceptance and the player's press may cross.
    if (isAgreed) return;
    isAgreed = true;
    // Kept until the match ends, when RewardAfterBuff uses it to pick the stake.
    rewardOrder = order;
    ZombieHuntBetPanel& panel = *betPanel;
    // With the exit hidden and the buttons dead, the agreement can't be left or changed. StartBet
    // brings both back for the next round.
    panel.betExitBtn->SetActive(false);
    NoticeEffectManager::Instance->SetHighlight(*panel.betOptions[static_cast<std::size_t>(order)].view, kAgreedGrow);
    for (int i = 0; i < kOptions; ++i) {
        if (i != order) SetOptionStatus(i, BetOptionStatus::NoBet);
        panel.betOptions[static_cast<std::size_t>(i)].betBtn->SetInteractable(false);
    }
    panel.betOptions[static_cast<std::size_t>(order)].ViewAgreed();
    Execute(PayHuntMatch{GameMode::BettingArena});
    Start(StartAgreedMatchIE());
}

Task ZombieHuntBetArenaControl::StartAgreedMatchIE() {
    co_await RealSeconds(kAgreedWait);
    // The match starts, and is counted in the analytics, only when the count-down has finished.
    Canvas().CountDownStartGame(WhileAlive(this, [] {
        ZombieHuntSceneControl::Instance->StartGame();
        GAManager::TrackHuntZombiePvPMatch();
    }));
}

// State and look change together here; setting betOptionStatus alone would leave a button whose
// press does something other than it says. The order must be 0 to 3, as the arrays aren't
// range-checked.
void ZombieHuntBetArenaControl::SetOptionStatus(int order, BetOptionStatus status) {
    betOptionStatus[static_cast<std::size_t>(order)] = status;
    betPanel->betOptions[static_cast<std::size_t>(order)].ViewBtn(status);
}

// The result

std::array<Currency, 3> ZombieHuntBetArenaControl::RewardAfterBuff() const {
    // The buff total is a percentage: 100 gives a factor of 2. The factor is applied to a copy, so
    // repeated calls don't compound it.
    const float coeff = 1 + BuffManager::IncreaseVictoryPvPReward.GetBuffTotal() / 100;
    std::array<Currency, 3> reward = rewardValues[static_cast<std::size_t>(rewardOrder)];
    for (Currency& currency : reward) currency.amount = currency.amount.Multiply(coeff);
    return reward;
}

void ZombieHuntBetArenaControl::EndGame(bool isWin) {
    // The end event also arrives for the other modes, whose results aren't the arena's to show.
    if (ZombieHuntSceneControl::gameMode != GameMode::BettingArena) return;
    // The stake is never taken: a loss costs only the energy.
    Canvas().EndGame(isWin, RewardAfterBuff());
    if (isWin) GAManager::TrackHuntZombiePvPMatchWin();
}

}  // namespace wk
