/*
 * Runs the steal from button to reward and keeps both players' details on screen. The button
 * spends a turn and arms the main building, the first tap starts the countdown, and each tap until
 * it ends draws into `loot`. The countdown then opens the victory panel, whose OK grants the loot
 * and frees the button. isStealingMode and isReadyToSteal mark how far along that path the player
 * is. The turn texts follow the events of the shared CooldownTurn, while the rival's details wait
 * for OnMapDataReady.
 */
#include "worldmap/visit/ui_other_user_map.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/camera/camera_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/chapters/main_mission_content.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/rewards/reward_obj.hpp"
#include "worldmap/visit/other_city.hpp"
#include "worldmap/visit/other_user_map_control.hpp"

namespace wk {
namespace {

constexpr Vec2 kHighlightInset{-12, -12};
// The ring just right of the button, the hand under its corner: the label stays readable.
constexpr NoticeSpot kStealHint{{90, 0}, {1, 0.5f}};
// A little left of the main building, so that the rival's corner hides no house's name.
constexpr Vec2 kOpeningView{-2.6f, 0};

CooldownTurn& Turns() { return BattleDataManager::Instance->stealDataControl; }
NoticeEffectManager& Notices() { return *NoticeEffectManager::Instance; }

void GoHome() {
    PlaySound("01_ClickNext");
    LoadSceneManager::LoadScene(SceneName::MainMenu, true);
}

Sprite IconOf(StealLootKind kind) {
    switch (kind) {
        case StealLootKind::gold: return LoadSource::SmallIconCurrency(CurrencyType::gold);
        case StealLootKind::diamond: return LoadSource::SmallIconCurrency(CurrencyType::diamond);
        case StealLootKind::potion: return LoadSource::SmallIconCurrency(CurrencyType::potion);
        case StealLootKind::redHeart: return LoadSource::BeautyGiftSprite(CardBeautyGiftType::redHeart);
    }
    return {};
}

}  // namespace

void UIOtherUserMap::OnCreate() {
    // OtherCity must already be built, since its main building is taken over here.
    mainBuiding = OtherCity::Instance->mainBuilding;
    OtherUserMapControl::OnMapDataReady.Add(this, [this] {
        InitDataOtherPlayer();
        // Covers a map that arrives after OnStart; for one that came earlier, SetupSteal looks at
        // isMapDataReady.
        if (!isStealingMode) stealBtn->SetInteractable(true);
    });
    Turns().OnTurnChange.Add(this, [this](int turns) { ChangeStealValue(turns); });
    Turns().OnTimeChange.Add(this, [this](int seconds) { ChangeStealTime(seconds); });
    Turns().OnClockChangeState.Add(this, [this](bool isRunning) { StealCounterChange(isRunning); });
    homeBtn->onClick.Add(this, GoHome);
    BackKey::Add(
        this, BackKey::Rank::Panel, [] { return true; },
        [this] {
            // With the victory panel open the key does nothing, so it cannot skip the OK that
            // grants the loot.
            if (!victoryPanel->IsActive()) GoHome();
        });
}

void UIOtherUserMap::OnStart() {
    SetupDataPlayer();
    SetupSteal();
    CameraController::SetCamPosition(kOpeningView, true);
    // The pointer is only for a player who has a turn to spend, and it stays away while a tutorial
    // runs.
    if (!TutorialManager::isRunningTut && BattleDataManager::Instance->data.currentSteal > 0)
        Notices().SetFingerPointerCV(stealBtn->node(), kStealHint);
}

void UIOtherUserMap::SetupDataPlayer() {
    const UserAssetManager& user = *UserAssetManager::Instance;
    userAvaImage->sprite = LoadSource::ListAva(user.data.avaId);
    userNameText->SetLiteral(LocalDataManager::localUserName);
    // Levels are stored from zero: a stored 4 is shown as 5.
    userLvText->SetInserts({std::to_string(user.data.level + 1)});
    userlvProcessImage->fillAmount = UserAssetManager::expRate;
}

void UIOtherUserMap::SetupSteal() {
    stealBg->SetActive(false);
    victoryPanel->SetActive(false);
    stealBtn->onClick.Set(this, [this] { OnClickStealBtn(); });
    // There is nothing to rob before the city has been read.
    stealBtn->SetInteractable(OtherUserMapControl::Instance->isMapDataReady);
    okBtn->onClick.Set(this, [this] { OnClickOkBtn(); });
    // The handlers are called by hand to give the texts their first values without waiting for an
    // event. The clock shows only while turns are below the maximum.
    ChangeStealValue(Turns().CurrentTurn());
    ChangeStealTime(Turns().CurrentCd());
    StealCounterChange(Turns().CurrentTurn() < BattleDataManager::maxSteal);
    mainBuiding->OnTapInBuilding.Add(this, [this] { OnTabInMainBuilding(); });
}

void UIOtherUserMap::InitDataOtherPlayer() {
    const PlayerProfileData& profile = OtherUserMapControl::Instance->playerData.profileData;
    // The id comes from another player's record, so it is held to the pictures that exist: -1
    // becomes 0.
    otherAvaImage->sprite = LoadSource::ListAva(std::clamp(profile.avaId, 0, LoadSource::AvaCount - 1));
    otherLvText->SetInserts({std::to_string(profile.levelPlayer + 1)});
    otherNameText->SetLiteral(profile.playerName);
}

void UIOtherUserMap::ChangeStealValue(int turns) {
    stealTurnText->SetInserts({std::to_string(turns), std::to_string(BattleDataManager::maxSteal)});
}

void UIOtherUserMap::ChangeStealTime(int seconds) {
    stealTurnCdText->SetInserts({"1", Master::ConvertSecond(seconds)});
}

void UIOtherUserMap::StealCounterChange(bool isRunning) { stealTurnCdText->SetActive(isRunning); }

void UIOtherUserMap::OnClickStealBtn() {
    PlaySound("01_ClickNext");
    const SpendStealTurn action;
    // Check refuses only when no turn is left, so every refusal leads to the offer.
    if (Check(action)) return OfferTurns();
    Notices().SetOffFingerPointerCV(stealBtn->node());
    Execute(action);
    // Stays off until OnClickOkBtn, so a second steal cannot start and clear the loot of the
    // first.
    stealBtn->SetInteractable(false);
    stealBg->SetActive(true);
    // The bar stays empty and the clock blank because time runs only from the first tap.
    stealBarProgress->fillAmount = 0;
    stealTime->SetLiteral("");
    CameraController::SetCamPosition({}, true);
    Notices().SetFingerPointerWS(mainBuiding->body->node());
    isStealingMode = true;
    loot = {};
}

// A refusal leaves the offer open.
void UIOtherUserMap::OfferTurns() {
    Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
        SetBuyMoreTurn(*Dialog::NormalSmallDialogI, BattleDataManager::maxSteal, Offer(BuyStealTurns{}).amount);
        Dialog::NormalSmallDialogI->btn[NormalSmallDialog::kMain]->onClick.Set(this, [] {
            const BuyStealTurns action;
            // Checked at the click as well as in Execute: turns or diamonds may have changed while
            // the dialog was open, and the player is told why nothing was bought.
            if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
            Execute(action);
            MusicGlobal::Instance->PlayBuySound();
            Dialog::Instance->OnClickCloseDialog();
        });
    }));
}

// Ignores taps outside a steal. The first tap starts the time and also draws, so it is not wasted.
// Nothing limits the draws within the window except how fast the player taps.
void UIOtherUserMap::OnTabInMainBuilding() {
    if (!isStealingMode) return;
    if (!isReadyToSteal) {
        isReadyToSteal = true;
        StartSteal();
    }
    const StealDraw draw = DrawSteal(loot);
    // Only for show: the reward is already in `loot`, whatever becomes of the flying icons.
    MoneyEffect::Instance->PlayEffect(mainBuiding->body->node().WorldPosition(), userAvaImage->node().WorldPosition(),
                                      IconOf(draw.kind), kStealIcons[static_cast<std::size_t>(draw.entry)]);
}

void UIOtherUserMap::StartSteal() {
    DOTweenManager::TweenFillImageTime(*stealBarProgress, 0, 1, ToFloat(kStealSeconds));
    Restart(countdown, CountdownIE());
}

// Shows 5, 4, 3, 2, 1 and 0 with five waits between them. The break at the last step leaves out a
// sixth wait, so the window closes as soon as 0 is shown.
Task UIOtherUserMap::CountdownIE() {
    for (int second = 0; second <= kStealSeconds; ++second) {
        stealTime->SetLiteral(std::to_string(kStealSeconds - second));
        if (second == kStealSeconds) break;
        co_await RealSeconds(1);
    }
    // Cleared before the panel opens, so a late tap cannot add loot that the panel does not show.
    isStealingMode = false;
    isReadyToSteal = false;
    Notices().SetOffFingerPointerWS(mainBuiding->body->node());
    OpenVictoryPanel();
}

void UIOtherUserMap::OpenVictoryPanel() {
    PlaySound("reward_base_upgrade");
    victoryPanel->SetActive(true);
    DOTweenManager::ScaleOpen(*victoryPanel);
    starEffect->Play();
    // Hides what an earlier steal left showing; the spacing below counts whichever views are
    // active.
    for (const Ref<RewardObj>& view : rewards) view->SetActive(false);
    const auto show = [this](StealLootKind kind) {
        // The views are found by the enum's index, so their order must follow StealLootKind.
        RewardObj& view = *rewards[Index(kind)];
        view.SetActive(true);
        Notices().SetHighlight2(view.node(), kHighlightInset);
        return &view;
    };
    if (loot.gold > Number()) show(StealLootKind::gold)->SetCurrency({CurrencyType::gold, loot.gold});
    if (loot.diamond > 0) show(StealLootKind::diamond)->SetCurrency({CurrencyType::diamond, loot.diamond});
    if (loot.potion > 0) show(StealLootKind::potion)->SetCurrency({CurrencyType::potion, loot.potion});
    if (loot.redHeart > 0) show(StealLootKind::redHeart)->SetBeautyGift(CardBeautyGiftType::redHeart, loot.redHeart);
    // The kinds drawn stand side by side in the middle.
    std::vector<Node*> shown;
    for (const Ref<RewardObj>& view : rewards)
        if (view->IsActive()) shown.push_back(&view->node());
    // Positions run from -(n - 1) / 2 to (n - 1) / 2 steps. For a view 200 wide the step is 200 *
    // 1.15 + 36 = 266, so two views sit at -133 and 133, and a single one at 0.
    const float step = RewardObj::kSize.x * kRewardScale + kRewardGap;
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->placement.position = {
            (ToFloat(static_cast<int>(i)) - ToFloat(static_cast<int>(shown.size()) - 1) / 2) * step, 0};
}

void UIOtherUserMap::OnClickOkBtn() {
    victoryPanel->SetActive(false);
    stealBg->SetActive(false);
    stealBtn->SetInteractable(true);
    // The exchange empties `loot` as it is handed over, so the same rewards cannot be granted
    // twice.
    Execute(ClaimStealLoot{std::exchange(loot, {})});
    for (const Ref<RewardObj>& view : rewards) Notices().SetOffHighlight2(view->node());
    const auto& chapter = MissionDataManager::currentMainMissionChapter;
    // Without a current chapter the order is -1, and the test below stops before it touches the
    // null pointer. The way home is pointed out only when the chapter has the steal mission and it
    // is done.
    const int order = chapter ? chapter->CheckHasMission(MainMissionContent::stealSource) : -1;
    if (order >= 0 && chapter->IsDoneMission(order)) Notices().SetFingerPointerCV(homeBtn->node());
}

}  // namespace wk
