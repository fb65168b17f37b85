/*
 * Runs the reveal of cards from a queue: each is flipped over, described, and taken away by a tap
 * or a button. A batch is put at the front of the queue, its first card is shown and the rest are
 * granted at once; the first is granted at the end of the frame if it is still a plain card. A
 * granted card carries a non-null Shown, which keeps it from being granted again. The Setup
 * methods change the card on show, so they must follow ShowCard within the same frame.
 */
#include "ui/cards/get_card_panel.hpp"

#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/scenes/load_scene_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

constexpr float kGlowFps = 12;
constexpr float kRaysSecondsPerTurn = 18;
constexpr float kPaleness = 0.5f;
constexpr float kBurstSeconds = 0.55f;

// The tables may list a tank under any rarity; the tank's own is what counts.
void CorrectTankRarity(ItemCardBase& card) {
    // This writes to the shared card itself, so its other holders see the corrected level too.
    if (card.Kind() == CardKind::heavyTank) card.level = HeavyTankCard(card.coefficientValue).level;
}

Color RarityColor(const ItemCardBase& card) { return LoadSource::cardLevelColor.at(Index(card.level)); }

}  // namespace

void GetCardPanel::OnCreate() {
    bgGetCard->Get<EventTrigger>()->onClick.Add(this, [this](const Pointer&) {
        // On a preview clickToGetCard is false, so the tap closes it without a grant.
        if (blurBgClickAble) GetAndShowNext(clickToGetCard);
    });
    // The key must not close what lies hidden under the card.
    BackKey::Add(this, BackKey::Rank::Overlay, [this] { return IsShowing(); });
    // The buttons of a choice answer to the scene that offered it, and there is no other way out.
    LoadSceneManager::BeforeExitScene.Add(this, [this] {
        if (IsShowing() && !blurBgClickAble) GetAndShowNext(false);
    });
    // Those cards were the previous game's, and have nothing left to show.
    GameController::OnResetLocalGame.Add(this, [this] {
        // The queue, the pending show and the callback are emptied first, so that OffShowCard has
        // nothing left to run and merely hides the panel.
        listCard.clear();
        currentShown = nullptr;
        OnGetDone = {};
        OffShowCard(false);
    });
}

void GetCardPanel::ShowCard(const CardList& cardDatas) {
    std::vector<QueuedCard> cards;
    for (const CardPtr& card : cardDatas)
        if (card) cards.push_back({card, nullptr});
    Queue(std::move(cards));
}

void GetCardPanel::ShowGranted(const CardList& cardDatas, const std::vector<CardShow>& shows) {
    std::vector<QueuedCard> cards;
    // A card without a matching show still gets an empty one: with three cards and one show, the
    // last two count as granted and have nothing to play. A null pointer here would have them
    // granted again.
    for (std::size_t i = 0; i < cardDatas.size(); ++i)
        if (cardDatas[i])
            cards.push_back({cardDatas[i], std::make_shared<CardShow>(i < shows.size() ? shows[i] : CardShow())});
    Queue(std::move(cards));
}

void GetCardPanel::Queue(std::vector<QueuedCard> cards) {
    if (cards.empty()) {
        // The caller may yet assign OnGetDone, and counts on it.
        Start(Master::WaitForEndOfFrame([this] { FinishIfIdle(); }));
        return;
    }
    // The interrupted card goes behind the new ones and takes its Shown along, so one that was
    // granted already is not paid twice.
    if (WouldATapGrant()) cards.push_back({currentCardData, currentShown});
    // With C on show and D waiting, a batch of A and B gives A, B, C, D.
    listCard.insert(listCard.begin(), cards.begin(), cards.end());
    // This takes the first card out of the queue, which is why GrantQueued does not reach it.
    ShowNext();
    GrantQueued();
    // The caller may yet make the first a preview or a choice.
    Start(Master::WaitForEndOfFrame([this] { GrantShownIfPlain(); }));
}

void GetCardPanel::GetAndShowNext(bool getCardOnTurnOff) {
    OffShowCard(getCardOnTurnOff);
    // Something run by OffShowCard may have started a reveal of its own; that one then carries on
    // with the queue.
    if (!IsShowing() && !listCard.empty()) ShowNext();
}

// A card not yet granted is granted here only if a tap would have done it. The flags are read anew
// on each pass, because every card shown resets them.
void GetCardPanel::TakeAllCards() {
    while (IsShowing()) GetAndShowNext(blurBgClickAble && clickToGetCard);
}

void GetCardPanel::ShowNext() {
    currentCardData = listCard.front().card;
    currentShown = listCard.front().shown;
    listCard.pop_front();
    ShowSingleCard();
}

void GetCardPanel::ShowSingleCard() {
    ItemCardBase& card = *currentCardData;
    // The rarity must be right before the face and the colours are made from it.
    CorrectTankRarity(card);
    // A card may be replaced in mid-turn. Without this its tween would still call OnCardTurned,
    // now for the new card.
    StopEffects();
    // Blocks input during the turn; OnCardTurned lifts it, or Hide if the card goes sooner.
    BlockCanvas::Instance->blockGetCard->SetActive(true);
    PlaySound("skill_upgrade");
    // Wipes out what a preview or choice set for the card before.
    blurBgClickAble = clickToGetCard = true;

    rollItemPanel->SetActive(false);
    collectPanel->SetActive(false);
    for (const auto& text : {topDesText, rarityText, botDesText, tapHint}) text->SetActive(false);
    // The text is set while hidden, so that a Setup method can add lines to it before the card has
    // turned.
    botDesText->SetText(card.GetInformationDescription());
    for (const Ref<CardObj>& view : cardObj) view->SetActive(false);
    CardObj& view = *cardObj[Index(card.Kind())];
    card.SetupCard(view);
    view.SetActive(true);
    bgGetCard->SetActive(true);
    PlayFlip();
}

void GetCardPanel::PlayFlip() {
    rays->color = brightCover->color = RarityColor(*currentCardData);
    shockwave->color = kClear;
    // The rays stay at nothing until TurnFaceUpIE lets them burst out, and the shockwave stays
    // clear until OnCardTurned colours it.
    rays->node().SetScale(0);
    DOTweenManager::Rotate(rays->node(), kRaysSecondsPerTurn);
    brightEffectCorou = Master::PlayAnimationFPS(*brightCover, LoadSource::EffectGetCard(), kGlowFps, true, *this);
    DOTweenManager::ShowCard(*cardPos, *flipper, [this] { OnCardTurned(); });
    turning = Start(TurnFaceUpIE());
}

// The card passes edge-on twice, and keeps its secret until the second time.
Task GetCardPanel::TurnFaceUpIE() {
    cardBack->SetActive(true);
    // The sign of the x scale tells which half of the turn this is. Without this wait the next one
    // would pass at once, as the scale is not yet negative when the turn begins.
    co_await Until([this] { return flipper->scale.x < 0; });
    co_await Until([this] { return flipper->scale.x >= 0; });
    cardBack->SetActive(false);
    DOTweenManager::TweenScale(rays->node(), 1, kBurstSeconds).SetEase(Ease::OutBack);
}

void GetCardPanel::OnCardTurned() {
    const int rarity = Index(currentCardData->level);
    const Color color = RarityColor(*currentCardData);
    // Halfway to white: a channel of 0.2 becomes 0.6.
    const Color pale = Lerp(color, kWhite, kPaleness);  // to stand out from the rays
    PlaySound(fmt::format("card_landed_{}", rarity));
    for (const Ref<ParticleSystem>& burst : listParticle) {
        burst->color = pale;
        burst->Play();
    }
    if (currentCardData->level == LevelCard::VERYRARE) confetti->Play();
    shockwave->color = color;
    // The ring grows to three times its size and fades out over the same 0.55 seconds.
    DOTweenManager::TweenScale(shockwave->node(), 1, 3, kBurstSeconds);
    DOTweenManager::TweenChangeAlpha(*shockwave, 0, kBurstSeconds);

    rarityText->SetText("item card", fmt::format("rarity {}", rarity));
    rarityText->text->color = pale;
    // The rarity and the top text take up the same place, so the rarity gives way when
    // SetupRollCard has turned the other on.
    rarityText->SetActive(!topDesText->IsActive());
    botDesText->SetActive(true);
    for (const auto& text : {rarityText, botDesText}) DOTweenManager::ScaleBlinkEffect(text->node());
    // The flags are read only now, after the caller has had its chance to change them.
    tapHint->SetText("item card", clickToGetCard ? "tap to take" : "tap to close");
    tapHint->SetActive(blurBgClickAble);
    DOTweenManager::BlinkImage(*tapHint->text);
    BlockCanvas::Instance->blockGetCard->SetActive(false);
}

// The grant, what it shows and the callback may each start another reveal, so this one is wound up before any runs.
// A card granted already shows it however it is taken away.
void GetCardPanel::OffShowCard(bool isGetCard) {
    const CardPtr card = std::exchange(currentCardData, nullptr);
    // With nothing on show this does nothing, so a second dismissal neither grants again nor calls
    // back.
    if (!card) return;
    const Shown shown = std::exchange(currentShown, nullptr);
    // While cards are still waiting the callback stays where it is, for the last of them.
    const Action onDone = listCard.empty() ? std::exchange(OnGetDone, {}) : Action();
    // Hiding must come before the calls below, or it would take down a reveal that one of them
    // starts.
    Hide();
    if (shown) {
        Call(*shown, CardPosition());
    } else if (isGetCard) {
        // Reached by a card dismissed before its grant at the end of the frame, or by a choice
        // that is accepted.
        card->AchiveCard(1, CardPosition());
        LocalDataManager::SaveSoon();
    }
    Call(onDone);
}

// A grant may queue more cards, so the slot is filled in before it runs, and each card is looked for afresh.
void GetCardPanel::GrantQueued() {
    for (;;) {
        const auto waiting = std::ranges::find(listCard, nullptr, &QueuedCard::shown);
        if (waiting == listCard.end()) return;
        // Copies are kept because a grant that queues cards changes the deque, and the iterator
        // may not be used after that. The nested call skips this card, as its slot is no longer
        // null.
        const CardPtr card = waiting->card;
        const Shown shown = waiting->shown = std::make_shared<CardShow>();
        *shown = card->Grant(1);
        LocalDataManager::SaveSoon();
    }
}

void GetCardPanel::GrantShownIfPlain() {
    // Two batches in one frame bring two of these calls; the second finds the slot filled and
    // leaves. A preview or a choice fails the first test and stays ungranted.
    if (!WouldATapGrant() || currentShown) return;
    const CardPtr card = currentCardData;
    const Shown shown = currentShown = std::make_shared<CardShow>();
    *shown = card->Grant(1);
    LocalDataManager::SaveSoon();
}

void GetCardPanel::Hide() {
    StopEffects();
    bgGetCard->SetActive(false);
    BlockCanvas::Instance->blockGetCard->SetActive(false);
}

void GetCardPanel::StopEffects() {
    brightEffectCorou.Stop();
    turning.Stop();
    for (Node* moving : {&*cardPos, &*flipper, &rays->node(), &shockwave->node()}) Tweens::Kill(*moving);
    Tweens::Kill(*shockwave);
    Tweens::Kill(*tapHint->text);
    // Clearing as well as stopping removes the particles still in the air, which would otherwise
    // show up with the next card.
    for (ParticleSystem* particles : bgGetCard->GetAllInChildren<ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
    }
}

void GetCardPanel::FinishIfIdle() {
    // If another reveal has begun by the end of the frame, the callback is left for its last card.
    // It is emptied before the call, so it may assign a new one.
    if (!IsShowing()) Call(std::exchange(OnGetDone, {}));
}

void GetCardPanel::SetupViewUpTierTank(int level, int tier) {
    // This refills the tank's face that ShowSingleCard has just set up, so the card on show must
    // be a tank.
    static_cast<HeavyTankCardObj&>(*cardObj[Index(CardKind::heavyTank)]).SetTierAndLevel(level, tier);
    clickToGetCard = false;
}

void GetCardPanel::SetupRollCard(const TextData& topDesData) {
    // Turning the background off also makes WouldATapGrant false, so the end of the frame does not
    // grant a card that may yet be rolled away.
    blurBgClickAble = false;
    rollItemPanel->SetActive(true);
    topDesText->SetActive(true);
    topDesText->SetText(topDesData);
    reRollBtn->onClick.Clear();
    okRollBtn->onClick.Clear();
}

void GetCardPanel::SetupTakeOrPutBack() { ShowCollectChoice({"item card", "take"}, {"UI", "reopen"}); }

void GetCardPanel::SetupCollectBeauty() { ShowCollectChoice({"UI", "collect now"}, {"UI", "cancel"}); }

void GetCardPanel::SetupCollectBeauty(int conditionId, const Number& value, const Number& threshold,
                                      const std::optional<Number>& sameBeautyExp) {
    ShowCollectChoice({"UI", "collect now"}, {"UI", "active"});
    const std::string condition = fmt::format("get beauty condition {}", conditionId);
    // These lines are added below the card's own description, which ShowSingleCard set, so the
    // call must come after it.
    botDesText->AddText({"beauty", condition, {value.DisplayNumber(), threshold.DisplayNumber()}, "\n"});
    if (sameBeautyExp) botDesText->AddText({"beauty", "+ intimacy", {sameBeautyExp->DisplayNumber()}, "\n", "5BFB59"});
}

void GetCardPanel::ShowCollectChoice(const TextData& collect, const TextData& decline) {
    blurBgClickAble = false;
    collectPanel->SetActive(true);
    collectBtn->label->SetText(collect);
    declineBtn->label->SetText(decline);
    // The buttons are shared by all choices, so the last one's listeners are dropped here; the
    // caller must add its own after this call.
    collectBtn->onClick.Clear();
    declineBtn->onClick.Clear();
}

}  // namespace wk
