// The full-screen reveal that shows cards one by one. They are the player's as soon as they are queued, and what
// they show of it, such as coins flying to the top bar, waits for the tap that takes each away.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "foundation/number/number.hpp"
#include "ui/cards/card_obj.hpp"

namespace wk {

class ParticleSystem;

class GetCardPanel : public Singleton<GetCardPanel> {
public:
    // Runs once, when the last card is dismissed. Assign it before or right after ShowCard.
    static inline Action OnGetDone;
    // Each card shown sets both again. Clearing the second right after ShowCard makes that card a preview.
    static inline bool blurBgClickAble = true;
    static inline bool clickToGetCard = true;

    // The first of them shows at once, and is granted at the end of the frame unless it has been made a preview or a
    // choice by then; the others are granted now. A card that it interrupts comes back after them, unless it was only
    // a preview or a choice.
    void ShowCard(const CardList& cardDatas);
    void ShowCard(CardPtr cardData) { ShowCard(CardList{std::move(cardData)}); }
    // Cards granted already, each with what its grant left to show: the reveal only shows them.
    void ShowGranted(const CardList& cardDatas, const std::vector<CardShow>& shows);
    void GetAndShowNext(bool getCardOnTurnOff);
    // Takes away what is left to reveal, unseen. A choice is declined.
    void TakeAllCards();
    bool IsShowing() const { return currentCardData != nullptr; }
    Vec2 CardPosition() const { return cardPos->WorldPosition(); }

    // Forms for the card just shown. Those with buttons ignore the background and leave the listeners to the caller.

    // A tank at this level and tier, which is not granted.
    void SetupViewUpTierTank(int level, int tier);
    // reRollBtn and okRollBtn.
    void SetupRollCard(const TextData& topDesData);
    // collectBtn takes the card and declineBtn puts it back.
    void SetupTakeOrPutBack();
    // collectBtn and declineBtn, for a companion. The second form also tells how her counter stands and, when she is
    // owned already, the intimacy that another copy brings.
    void SetupCollectBeauty();
    void SetupCollectBeauty(int conditionId, const Number& value, const Number& threshold,
                            const std::optional<Number>& sameBeautyExp);

    Ref<KitButton> reRollBtn;
    Ref<KitButton> okRollBtn;
    Ref<KitButton> collectBtn;
    Ref<KitButton> declineBtn;

private:
    // What is left to show of a card once it is granted; set before the grant runs, which may queue more cards.
    using Shown = std::shared_ptr<CardShow>;

    struct QueuedCard {
        CardPtr card;
        Shown shown;  // null while it is not granted
    };

    void OnBuild() override;
    void BuildCard(Node& stage);
    void BuildChoices(Node& stage);
    void OnCreate() override;
    void OnDestroy() override { OnGetDone = {}; }

    void Queue(std::vector<QueuedCard> cards);
    void ShowNext();
    void ShowSingleCard();
    void PlayFlip();
    Task TurnFaceUpIE();
    void OnCardTurned();
    void OffShowCard(bool isGetCard);
    bool WouldATapGrant() const { return IsShowing() && blurBgClickAble && clickToGetCard; }
    void GrantQueued();
    void GrantShownIfPlain();
    void StopEffects();
    void Hide();
    void FinishIfIdle();
    void ShowCollectChoice(const TextData& collect, const TextData& decline);

    std::deque<QueuedCard> listCard;
    CardPtr currentCardData;
    Shown currentShown;

    Ref<Node> bgGetCard;
    Ref<Image> rays;
    Ref<Node> cardPos;  // grows and settles
    Ref<Node> flipper;  // turns over, with the faces, the back and the glow on it
    std::array<Ref<CardObj>, kCardKindCount> cardObj;
    Ref<Image> cardBack;
    Ref<Image> brightCover;
    Ref<Image> shockwave;
    std::array<Ref<ParticleSystem>, 3> listParticle;
    Ref<ParticleSystem> confetti;  // for very rare cards only
    Ref<ChangeTextLanguageControl> topDesText;
    Ref<ChangeTextLanguageControl> rarityText;
    Ref<ChangeTextLanguageControl> botDesText;
    Ref<ChangeTextLanguageControl> tapHint;
    Ref<Node> rollItemPanel;
    Ref<Node> collectPanel;

    TaskHandle brightEffectCorou;
    TaskHandle turning;
};

}  // namespace wk
