/*
 * Drives the hunt scene's canvas: both players' plates, the start, bet and end panels, the draw of
 * a rival, the countdown and the claim of a win. SetInitDisplay returns all of it to the state
 * before a match, on creation and whenever OnInitGame is raised. A match then goes from a draw to
 * the countdown, whose callback lets the caller start play, and finishes in EndGame. A win raises
 * an offer that ClaimReward uses up, and the end panel's buttons claim before they reset or leave
 * the scene.
 */
#include "worldmap/hunt/flow/zombie_hunt_canvas_ui.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/random.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "worldmap/hunt/flow/claim_hunt_reward.hpp"
#include "worldmap/hunt/flow/do_hunt_zombie_dialog.hpp"
#include "worldmap/hunt/flow/zombie_hunt_scene_control.hpp"
#include "worldmap/hunt/zombies/zombie_hunt_world_space.hpp"
#include "worldmap/players/player_profile_manager.hpp"

namespace wk {
namespace {

constexpr Color kWhitePoints = kWhite;

std::string Shown(int level, const std::string& name) {
    const std::string shortLevel =
        LanguageManager::GetWord("gold mine upgrade", "level", std::array{std::to_string(level)}).value_or("");
    return fmt::format("[{}] {}", shortLevel, name);
}

}  // namespace

void ProfilePlayer::AssignObject(Node& parent) {
    // Parts are found by node name, so these strings must match the names in the plate's layout. A
    // part that is not found fails here with a message rather than later on a null node.
    const auto part = [&parent](std::string_view name) -> Node& {
        Node* found = parent.Find(name);
        Require(found != nullptr, "a player's plate lacks a part");
        return *found;
    };
    nameText = part("Name player").Get<Text>();
    avaImage = part("Ava image").Get<Image>();
    pointText = part("Point text").Get<ChangeTextLanguageControl>();
    killedText = part("Killed text").Get<ChangeTextLanguageControl>();
    headshotText = part("Headshot text").Get<ChangeTextLanguageControl>();
}

void ProfilePlayer::DisplayDefault() {
    nameText->SetLiteral("");
    avaImage->node().SetActive(false);
    // UpdateColorPoint may have left the last match's green or red here.
    pointText->node().Get<Text>()->color = kWhitePoints;
    pointText->SetInserts({"0"});
    killedText->SetInserts({"0", std::to_string(ZombieHuntWorldSpace::zombieAmount)});
    headshotText->SetInserts({"0"});
}

void ProfilePlayer::ChangePoint(int point) {
    pointText->SetInserts({std::to_string(point)});
    DOTweenManager::ScaleBlinkEffect(pointText->node());
}

void ProfilePlayer::ChangeKilled(int killed) {
    killedText->SetInserts({std::to_string(killed), std::to_string(ZombieHuntWorldSpace::zombieAmount)});
    DOTweenManager::ScaleBlinkEffect(killedText->node());
}

void ProfilePlayer::ChangeHeadshot(int headShot) {
    headshotText->SetInserts({std::to_string(headShot)});
    DOTweenManager::ScaleBlinkEffect(headshotText->node());
}

void ProfilePlayer::ShowPlayer(int avaId, int shownLevel, const std::string& name) {
    avaImage->node().SetActive(true);
    avaImage->sprite = LoadSource::ListAva(avaId);
    nameText->SetLiteral(Shown(shownLevel, name));
}

void ZombieHuntCanvasUI::OnCreate() {
    // The offer is a flag outside this canvas and outlives it, so one left from an earlier visit
    // has to be dropped.
    OfferHuntReward(false);
    backPvPBtn->onClick.Add(this, [] {
        PlaySound("05_BackButton");
        ZombieHuntSceneControl::ExitScene();
    });
    startExitBtn->onClick.Add(this, [] {
        PlaySound("05_BackButton");
        ZombieHuntSceneControl::ExitScene();
    });
    endplayAgainBtn->onClick.Add(this, [this] {
        PlaySound("01_ClickNext");
        // Claim first: the reset that follows OnInitGame withdraws the offer, and the win would be
        // lost.
        ClaimReward();
        ZombieHuntSceneControl::Instance->InitGame();
    });
    endExitBtn->onClick.Add(this, [this] {
        PlaySound("05_BackButton");
        // The claim needs this canvas's rewards view, so it comes before leaving the scene.
        ClaimReward();
        ZombieHuntSceneControl::ExitScene();
    });
    ZombieHuntSceneControl::OnInitGame.Add(this, [this] { SetInitDisplay(); });
    // What the yard shows while it is prepared.
    SetInitDisplay();
}

void ZombieHuntCanvasUI::SetInitDisplay() {
    // The draw and the clock are stopped before the panels are reset. A late callback from either
    // could otherwise hide the start panel or start a match that was abandoned.
    StopAllTasks();
    countDownClock.StopClock();
    SetupDefaultInfor();
    hasReward = false;
    OfferHuntReward(false);
    countDownText->node().SetActive(false);
    SetupDefaultStartPanel();
}

void ZombieHuntCanvasUI::SetupDefaultInfor() {
    userProfile.DisplayDefault();
    competitorProfile.DisplayDefault();
    const UserAssetData& user = UserAssetManager::Instance->data;
    // The stored level counts from 0, so a stored 4 is shown as 5. The rival's plate stays blank
    // until one is drawn.
    userProfile.ShowPlayer(user.avaId, user.level + 1, LocalDataManager::localUserName);
}

void ZombieHuntCanvasUI::SetupDefaultStartPanel() {
    panels->SetActive(true);
    startPanel->SetActive(true);
    betPanel->SetActive(false);
    endPanel->SetActive(false);
    findCompetitorText->SetActive(false);
    SetModeButtonsInteractable(true);
}

void ZombieHuntCanvasUI::SetModeButtonsInteractable(bool isInteractable) {
    for (KitButton* button : {betArenaBtn.Get(), quickMatchBtn.Get(), practiceMatchBtn.Get()})
        button->SetInteractable(isInteractable);
}

void ZombieHuntCanvasUI::RandomCompetitor() {
    SetModeButtonsInteractable(false);
    findCompetitorText->SetActive(true);
    // Takes the rival already drawn in the hunt dialog. Where there is no dialog, the plate shows
    // avatar 0 with the default name and level 5.
    const DoHuntZombieDialog* dialog = Dialog::DoHuntZombieDialogI.Get();
    if (dialog)
        competitorProfile.ShowPlayer(dialog->competitorAva, dialog->competitorLevel, dialog->competitorName);
    else
        competitorProfile.ShowPlayer(0, DoHuntZombieDialog::kDefaultLevel, DoHuntZombieDialog::kDefaultName);
    startPanel->SetActive(false);
}

void ZombieHuntCanvasUI::RandomCompetitor(Action onDone) {
    PlaySound("01_ClickNext");
    SetModeButtonsInteractable(false);
    findCompetitorText->SetActive(true);
    // Stopping an unfinished draw also drops its onDone, so only the latest caller goes on to the
    // countdown.
    draw.Stop();
    draw = Start(RandomCompetitorIE(std::move(onDone)));
}

// Only a show: the rival's play does not depend on what it draws.
Task ZombieHuntCanvasUI::RandomCompetitorIE(Action onDone) {
    for (int step = 0; step < kDrawSteps; ++step) {
        // No wait before the first face, so the plate changes as soon as the button is pressed.
        if (step > 0) co_await RealSeconds(kDrawStepSeconds);
        const int level = Random::Range(0, UserAssetManager::Instance->data.level + 10);
        competitorProfile.ShowPlayer(Random::Range(0, DoHuntZombieDialog::kAvatars), level,
                                     PlayerProfileManager::Instance->GetRandomNameId());
    }
    // Hidden before the callback, which may put something else on screen.
    startPanel->SetActive(false);
    Call(onDone);
}

void ZombieHuntCanvasUI::CountDownStartGame(Action onDone) {
    // Hides the parent of the panels; SetupDefaultStartPanel and ShowEndPanel switch it on again.
    panels->SetActive(false);
    countDownText->node().SetActive(true);
    countDownClock.StartClockDown(
        kCountDownFrom, true,
        [this](int secondsLeft) {
            countDownText->SetLiteral(std::to_string(secondsLeft));
            DOTweenManager::ScaleBlinkEffect(countDownText->node());
            // The ticks sound while seconds remain, and the go sound plays at 0.
            PlaySound(secondsLeft > 0 ? "count_down_tick" : "count_down_go");
        },
        [this, onDone] {
            countDownText->node().SetActive(false);
            Call(onDone);
        });
}

void ZombieHuntCanvasUI::UpdateColorPoint(int userPoint, int competitorPoint) {
    Text& user = *userProfile.pointText->node().Get<Text>();
    Text& rival = *competitorProfile.pointText->node().Get<Text>();
    // A tie is white on both plates. Otherwise the leader is green and the other red: at 12 to 9
    // the player's points are green.
    if (userPoint == competitorPoint) {
        user.color = rival.color = kWhitePoints;
        return;
    }
    const bool isUserAhead = userPoint > competitorPoint;
    user.color = isUserAhead ? greenColor : redColor;
    rival.color = isUserAhead ? redColor : greenColor;
}

// The part shared by both EndGame overloads: switches panels, writes the score and, for a win
// alone, raises the offer.
void ZombieHuntCanvasUI::ShowEndPanel(bool isWin) {
    panels->SetActive(true);
    endPanel->SetActive(true);
    startPanel->SetActive(false);
    betPanel->SetActive(false);
    victoryPanel->SetActive(isWin);
    defeatPanel->SetActive(!isWin);
    const ZombieHuntSceneControl& scene = *ZombieHuntSceneControl::Instance;
    // A match lost by absence has put the plates back to nought; the board reads as they do.
    const bool isAway = scene.isLostByAbsence;
    resultText->SetLiteral(
        fmt::format("{}  :  {}", isAway ? 0 : scene.userInfor.point, isAway ? 0 : scene.competitorInfor.point));
    if (!isWin) {
        defeatText->SetText("hunt", isAway ? "away text" : "defeat text");
        PlaySound("sfx_zombieswarm");
        DOTweenManager::ScaleBlinkEffect(*defeatImage);
        // A defeat leaves before the offer is raised, so the end panel's buttons have nothing to
        // grant.
        return;
    }
    PlaySound("reward_base_upgrade");
    hasReward = true;
    OfferHuntReward(true);
    DOTweenManager::ScaleBlinkEffect(*victoryImage);
}

void ZombieHuntCanvasUI::EndGame(bool isWin, const CardList& rewards) {
    // The panel is switched on before the view is filled. After a loss the view is left as it was.
    ShowEndPanel(isWin);
    if (isWin) victoryRewards->SetupRewards(rewards, true, true);
}

void ZombieHuntCanvasUI::EndGame(bool isWin, std::span<const Currency> rewards) {
    ShowEndPanel(isWin);
    if (isWin) victoryRewards->SetupRewards(rewards, true, true);
}

void ZombieHuntCanvasUI::ClaimReward() {
    const ClaimHuntReward claim{victoryRewards.Get()};
    // The end panel's buttons call this after a defeat too, and then it is refused here. Execute
    // lowers the offer, so a second press also ends here and grants nothing.
    if (Check(claim)) return;
    Execute(claim);
    hasReward = false;
}

}  // namespace wk
