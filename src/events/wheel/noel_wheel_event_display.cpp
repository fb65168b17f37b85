/*
 * Runs the wheel screen, from paying for a spin to claiming a milestone. A click goes through
 * Check and Execute of SpinNoelWheel first, so the sector is drawn and its points credited before
 * the wheel moves; the turn and the flying snowflakes then just show that result. Until they land,
 * pendingPoints holds the points back from the bar and keeps the milestones unready. Red dots and
 * highlights go through named notes in the event building's tree, whose watchers change the
 * buttons.
 */
#include "events/wheel/noel_wheel_event_display.hpp"

#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/text.hpp"
#include "events/schedule/onl_events_manager.hpp"
#include "events/wheel/claim_wheel_milestone.hpp"
#include "events/wheel/spin_noel_wheel.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr float kAcceleration = 100;  // degrees a second, gained each second
constexpr float kPointFade = 0.5f;
constexpr float kPointStay = 2;
constexpr NoticeSpot kSpinNoticeSpot{{20, -20}, {0, 1}};

OnlEventsManager::OnlEvent& WheelEvent() { return OnlEventsManager::Instance->noelWheelEvent; }
EventData::NoelWheelData& Wheel() { return EventDataManager::Instance->data.noelWheelData; }
BuildingManager& Tree() { return *ConstructionManager::GetBuilding(BuildingType::Event); }

std::string RewardNote(int order) { return fmt::format("reward{}", order); }
constexpr std::string_view kSpinNote = "snowFlake";

}  // namespace

// What the player has been shown so far: with 540 points credited and 40 still flying it gives
// 500. The floor at 0 keeps the bar's fraction from going negative.
int NoelWheelEventDisplay::ShownPoints() const { return std::max(0, Wheel().currentPoint - pendingPoints); }

void NoelWheelEventDisplay::OnCreate() {
    Tree().twPanel = this;
    EventDataManager::OnNoelWheelTimeChange.Add(this, [this](int seconds) { OnNoelWheelTime(seconds); });
    EventDataManager::OnChangeSnowFlakePoints.Add(this, [this] { UpdateSnowFlakeText(); });
    EventDataManager::OnNoelWheelClockChange.Add(this, [this](bool isRun) { OnNoelWheelClockChange(isRun); });
}

void NoelWheelEventDisplay::OnStart() {
    // The order matters: InitPanel draws the spin button with this sprite and gives values to the
    // notes, so the sprite, the notes and their watchers must be there before it.
    snowFlakeSprite = kit::Art("NoelWheel/snowflake");
    FitWheel();
    InitNote();
    InitPanel();
    InitEvent();
}

void NoelWheelEventDisplay::OpenPanel(bool anim) {
    PlaySound("11_SpinCards");
    FullSizePanel::OpenPanel(anim);
}

// Scales the wheel by the tighter of width and height, leaving 40 units of height free. For the
// 860 by 940 stand, a room of 1160 by 1074 allows 1.35 and 1.1, so it grows to 1.1. The clamp
// keeps it from shrinking below its built size.
void NoelWheelEventDisplay::FitWheel() {
    constexpr float kMostGrowth = 1.25f;
    const Vec2 room = stand->Parent()->Size();
    const Vec2 size = stand->Size();
    stand->SetScale(std::clamp(std::min(room.x / size.x, (room.y - 40) / size.y), 1.0f, kMostGrowth));
}

// Red dots and highlights

// The events dialog keeps a tree of its own, which these do not reach.
void NoelWheelEventDisplay::InitNote() {
    BuildingManager& tree = Tree();
    const std::string parent = tree.towerNote ? tree.towerNote->nameNote : std::string{};
    const auto add = [&tree, &parent](const std::string& name) {
        tree.notifControl.AddNote(name, parent.empty() ? std::vector<std::string>{} : std::vector{parent});
    };
    for (int order = 0; order < kMileStones; ++order) {
        add(RewardNote(order));
        tree.notifControl.Watch(RewardNote(order), this, [this, order](int value) {
            if (value != 0)
                NoticeEffectManager::Instance->SetHighlight(mileStones[order]->node());
            else
                NoticeEffectManager::Instance->SetOffHighlight(mileStones[order]->node());
        });
    }
    add(std::string(kSpinNote));
    tree.notifControl.Watch(kSpinNote, this, [this](int value) {
        if (value != 0)
            NoticeEffectManager::Instance->SetNoticeIcon(spinBtn->node(), kSpinNoticeSpot);
        else
            NoticeEffectManager::Instance->SetOffNoticeIcon(spinBtn->node());
    });
}

// Refreshes one milestone's note and tick. A milestone reached by a spin that is still being shown
// stays dark, since pendingPoints is not yet 0; OnSpinShown calls this again once the points land.
// The tick follows the record alone.
void NoelWheelEventDisplay::SetNotiReward(int order) {
    const bool isReady = pendingPoints == 0 && IsMileStoneReady(order);
    Tree().notifControl.SetNoteValue(RewardNote(order), isReady ? 1 : 0);
    mileStoneTicks[order]->SetActive(Wheel().rewardState[order]);
}

void NoelWheelEventDisplay::SetNotiSpin() {
    const bool canSpin = Wheel().snowFlakesPoint >= Noel::snowPerSpin;
    Tree().notifControl.SetNoteValue(kSpinNote, canSpin ? 1 : 0);
}

void NoelWheelEventDisplay::InitPanel() {
    ShowBar(true);
    for (int order = 0; order < kMileStones; ++order) {
        mileStones[order]->onClick.Set(this, [this, order] { OnClickMileStone(order); });
        SetNotiReward(order);
    }
    spinBtn->onClick.Set(this, [this] { OnClickSpinBtn(); });
    UpdateSnowFlakeText();
    OnNoelWheelTime(Wheel().spinTime);
    OnNoelWheelClockChange(Wheel().snowFlakesPoint < Noel::snowFlakePointsMax);
    spinRewardTrans->rotation = RestAngle(kSectors - 1);
}

// The event's countdown

void NoelWheelEventDisplay::InitEvent() {
    OnlEventsManager::OnlEvent& event = WheelEvent();
    if (event.eventState == EventState::NonActive) return timeEventText->node().SetActive(false);
    event.OnTimeEventChange.Add(this, [this](int seconds) { OnTimeEventChange(seconds); });
    // The state is read when the countdown ends: if the event has just begun, the text turns to
    // the time left, and if it is over, the text is hidden.
    event.OnTimeEventDone.Add(this, [this] {
        if (WheelEvent().eventState == EventState::InEvent)
            SetupInEvent();
        else
            timeEventText->node().SetActive(false);
    });
    if (event.eventState == EventState::InEvent)
        SetupInEvent();
    else
        SetupNotYetEvent();
}

void NoelWheelEventDisplay::SetupInEvent() {
    timeEventText->node().SetActive(true);
    timeEventText->SetText("reward", "until end event", {Master::ConvertSecond(WheelEvent().currentTimeEvent)});
}

void NoelWheelEventDisplay::SetupNotYetEvent() {
    timeEventText->node().SetActive(false);
    timeEventText->SetText("reward", "until start event", {Master::ConvertSecond(WheelEvent().currentTimeEvent)});
}

void NoelWheelEventDisplay::OnTimeEventChange(int seconds) {
    timeEventText->SetInserts({Master::ConvertSecond(seconds)});
}

// Snowflakes

void NoelWheelEventDisplay::UpdateSnowFlakeText() {
    currentSnowFlakesText->SetText(fmt::format("{}/{}", Wheel().snowFlakesPoint, Noel::snowFlakePointsMax));
    SetNotiSpin();
    UpdateSpinBtn();
}

// Takes the price from the same Offer that Execute charges, so button and payment agree. One
// amount is above 0, and it picks the icon.
void NoelWheelEventDisplay::UpdateSpinBtn() {
    const NoelWheelOffer offer = Offer(SpinNoelWheel{});
    const bool bySnow = offer.snowFlakes > 0;
    spinBtn->icon->sprite = bySnow ? snowFlakeSprite : LoadSource::SmallIconCurrency(Index(CurrencyType::diamond));
    spinBtn->icon->SetNativeSize();
    spinBtn->price->SetText(std::to_string(bySnow ? offer.snowFlakes : offer.diamonds));
}

void NoelWheelEventDisplay::OnNoelWheelTime(int seconds) {
    coolDownSnowFlakesText->SetInserts({Master::ConvertSecond(seconds)});
}

void NoelWheelEventDisplay::OnNoelWheelClockChange(bool isRun) { coolDownSnowFlakesText->node().SetActive(isRun); }

// Spinning

void NoelWheelEventDisplay::OnClickSpinBtn() {
    PlaySound("01_ClickNext");
    // A click during a turn is dropped before anything is paid. Once the wheel rests, another spin
    // may start even with snowflakes still flying.
    if (isRotating) return;
    const SpinNoelWheel action;
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    // Must be read before Execute spends the snowflakes: with just enough for one spin, Offer
    // would answer diamonds afterwards and the buy sound would play for the wrong currency.
    const bool byDiamonds = Offer(action).diamonds > 0;
    const NoelWheelSpun spun = Execute(action);
    if (byDiamonds) MusicGlobal::Instance->PlayBuySound();
    Spin(spun.sector, spun.points);
}

void NoelWheelEventDisplay::Spin(int sector, int points) {
    // Execute has already credited these points, so they are held back before the milestones
    // refresh, or one could light up before the wheel turns. Adding keeps the points of an earlier
    // spin still in flight.
    pendingPoints += points;
    for (int order = 0; order < kMileStones; ++order) SetNotiReward(order);
    Restart(rotation, RotateMachineIE(sector, points));
}

// Turns the wheel ever faster up to a fixed angle, whatever the sector. The speed is added whole
// on each frame: at 60 frames a second it grows by about 1.67 degrees a frame, so 50,400 degrees
// take roughly 246 frames.
Task NoelWheelEventDisplay::RotateMachineIE(int sector, int points) {
    isRotating = true;
    PlaySound("12_SpinDone");
    float speed = Time::RealDelta() * kAcceleration;
    for (float angle = spinRewardTrans->rotation; angle < kTurnsDegrees;) {
        co_await NextFrame();
        angle += speed;
        speed += Time::RealDelta() * kAcceleration;
        spinRewardTrans->rotation = angle;
    }
    // Drops the whole turns and any overshoot. With ten sectors, sector 3 rests at 36 * 4 = 144
    // degrees, which cancels the -144 its label is drawn at and brings it upright under the
    // pointer.
    spinRewardTrans->rotation = RestAngle(sector);
    isRotating = false;
    MoneyEffect::Instance->PlaySnowFlakeEffect(spinRewardTrans->WorldPosition(), santaIcon->WorldPosition(),
                                               snowFlakeSprite, WhileAlive(this, [this, points] {
                                                   PlaySound("item_fly");
                                                   OnSpinShown(points);
                                               }));
}

void NoelWheelEventDisplay::OnSpinShown(int points) {
    // Releases this spin's points alone: with 40 and 25 pending, 25 stay hidden when the first
    // flight lands.
    pendingPoints = std::max(0, pendingPoints - points);
    ShowBar(false);
    ShowPoint(points);
    for (int order = 0; order < kMileStones; ++order) SetNotiReward(order);
}

// The bar holds 1,000; what lies beyond waits for the restart.
void NoelWheelEventDisplay::ShowBar(bool fromEmpty) {
    const float fill = Clamp01(static_cast<float>(ShownPoints()) / Noel::pointMax);
    Tweens::Kill(*progressBar->fill);
    if (fromEmpty) progressBar->SetFraction(0);
    DOTweenManager::TweenFillImageVelocity(*progressBar->fill, fill, 1).SetRealTime(true);
}

void NoelWheelEventDisplay::ShowPoint(int value) {
    Text& text = *snowFlakesText;
    // An earlier spin's fade may still be running, and its end would hide the new number.
    Tweens::Kill(text);
    text.SetText(fmt::format("+{}", value));
    text.node().SetActive(true);
    DOTweenManager::TweenChangeAlpha(text, 0, 1, kPointFade).SetRealTime(true).OnComplete(this, [this] {
        DOTweenManager::TweenChangeAlpha(*snowFlakesText, 0, kPointFade)
            .SetDelay(kPointStay)
            .SetRealTime(true)
            .OnComplete(this, [this] { snowFlakesText->node().SetActive(false); });
    });
}

// Milestones

void NoelWheelEventDisplay::OnClickMileStone(int order) {
    const bool isLast = order == kMileStones - 1;
    CardList cards = isLast ? Noel::LastRewardCards() : Noel::RewardCards(order);
    const TextData content{"noel wheel event", isLast ? "reward dialog random" : "reward dialog content"};
    Dialog::Instance->OpenCardPackageView(
        std::move(cards), {TextData{"benefit reward", "benefit reward title"}, content},
        WhileAlive(this, [this, order] {
            // A Refusal is true when refused, so the claim button is set up just when no points
            // are pending and the milestone can be taken. Otherwise the view is a preview of the
            // cards.
            if (pendingPoints > 0 || Check(ClaimWheelMileStone{order})) return;
            CardPackageViewDialog& view = *Dialog::CardPackageViewDialogI;
            view.SetNormalBtnClaim();
            view.normalBtn->onClick.Set(this, [this, order] { ClaimMileStone(order); });
        }));
}

void NoelWheelEventDisplay::ClaimMileStone(int order) {
    Dialog::Instance->OnClickCloseDialog();
    const ClaimWheelMileStone action{order};
    // Asked again, since the answer from when the view opened may be out of date.
    if (Check(action)) return;
    const WheelMileStoneClaimed claimed = Execute(action);
    for (int step = 0; step < kMileStones; ++step) SetNotiReward(step);
    // Refills from empty to what is left over: 1,150 points become 150, a fill of 0.15.
    if (claimed.isBarRestarted) ShowBar(true);
}

}  // namespace wk
