/*
 * Animates one spinner window: filler cards pass from top to bottom, then the given prize stops in
 * the centre and can be tapped. The result is decided by the caller, and the fillers are only for
 * show. RunMachine plays the whole run, ShowPrize puts the prize straight at rest, and both end in
 * Land; ResetMachine returns to the card back. Faces are recycled through a hidden pool, where a
 * node's name records which kind of card it belongs to.
 */
#include "events/treasure/lucky_spinner_control.hpp"

#include "city/data/tech_card.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/cards/card_obj.hpp"
#include "ui/data/currency_card.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

using Table = LuckyTreasureTable;

// Each kind of card has its own faces in the pool.
int PoolOf(const ItemCardBase& card) {
    if (const auto* tech = dynamic_cast<const TechCard*>(&card)) return Index(tech->techType);
    // Currency pools are numbered from kGoldKind, apart from the tech types. A card that is
    // neither tech nor currency makes this cast throw.
    return Table::kGoldKind + Index(dynamic_cast<const CurrencyCard&>(card).currencyType);
}

ParticleStyle Glow() {
    return {.sprites = {"Textures/Particles/glow"},
            .rate = 4,
            .loops = true,
            .playsOnEnable = false,
            .lifetime = 0.9f,
            .size = {380, 460},
            .colors = {kWhite},
            .alphaOverLife = {0, 0.8f, 0}};
}

ParticleStyle Sparks() {
    return {.sprites = {"Textures/Particles/spark", "Textures/Particles/star"},
            .rate = 14,
            .loops = true,
            .playsOnEnable = false,
            .shape = EmitterShape::Box,
            .area = {260, 400},
            .lifetime = {0.5f, 0.9f},
            .size = {22, 44},
            .colors = {kWhite},
            .sizeOverLife = {0, 1, 0}};
}

ParticleStyle Burst() {
    return {.sprites = {"Textures/Particles/star"},
            .bursts = {{18}},
            .playsOnEnable = false,
            .lifetime = {0.4f, 0.7f},
            .speed = {300, 700},
            .size = {30, 56},
            .colors = {kWhite},
            .sizeOverLife = {1, 0.2f}};
}

}  // namespace

void LuckySpinnerControl::OnBuild() {
    kit::Picture(node(), "frame", at::Fill(-14), "LuckyTreasure/window");
    const Vec2 card = CardObj::kSize * kCardScale;
    idleCard = kit::Picture(node(), "idleCard", at::Centre(0, 0, card.x, card.y), "Card/card_back").node();
    // The glow is added before the card window and so lies behind the cards, while sparks and
    // burst are added after it and lie in front.
    listParticles[0] = node().AddChild("glow", at::Centre()).Add<ParticleSystem>(Glow());
    displayScreen = node().AddChild("displayScreen", at::Fill(10));
    // Cuts the cards off at the window's edge, so that they slide in and out of view.
    displayScreen->Add<Clip>();
    listParticles[1] = node().AddChild("sparks", at::Centre()).Add<ParticleSystem>(Sparks());
    listParticles[2] = node().AddChild("burst", at::Centre()).Add<ParticleSystem>(Burst());
    // One card height plus 40, so two cards following each other keep a gap of 40. The three
    // positions are above, centre and below.
    const float travel = CardObj::kSize.y * kCardScale + 40;
    pos = {Vec2{0, travel}, Vec2{0, 0}, Vec2{0, -travel}};
    listAvailableCardObj = node().AddChild("listAvailableCardObj");
    listAvailableCardObj->SetActive(false);
}

void LuckySpinnerControl::OnDisable() {
    // A hidden tab stops its tasks; the prize waits, and is shown at rest when the tab comes back.
    SetOffParticles();
    isRunning = false;
    isShowing = false;
}

void LuckySpinnerControl::RunMachine(CardPtr prize) {
    // Clears a run still in progress first, so that two runs never share the window.
    ClearScreen();
    idleCard->SetActive(false);
    isRunning = true;
    isShowing = false;
    Start(RunMachineIE(std::move(prize)));
}

Task LuckySpinnerControl::RunMachineIE(CardPtr prize) {
    const RarityRate filler{Table::fillerRate[0], Table::fillerRate[1], Table::fillerRate[2]};
    for (int card = 0; card < Table::numberCardRandom; ++card) {
        CardObj& passing = CreateCard(*RandomTypeCard(filler));
        // Only the way in is awaited. The way out runs alongside the next card's entry, and with
        // equal time and distance the two move as one strip. The prize thus starts to enter after
        // numberCardRandom moves.
        co_await DOTweenManager::TweenMoveAnchorTime(passing.node(), pos[0], pos[1], kMoveTime)
            .SetEase(Ease::Linear)
            .SetRealTime(true);
        DOTweenManager::TweenMoveAnchorTime(passing.node(), pos[1], pos[2], kMoveTime)
            .SetEase(Ease::Linear)
            .SetRealTime(true)
            .OnComplete(this, [this, held = Ref<CardObj>(&passing)] {
                if (held) RemoveCardToPool(*held);
            });
    }
    // The prize becomes the current card only now, so it is not held as current while fillers
    // pass.
    currentCardData = std::move(prize);
    CardObj& main = CreateCard(*currentCardData);
    // Eases out where the fillers move evenly, so the strip slows to a stop.
    co_await DOTweenManager::TweenMoveAnchorTime(main.node(), pos[0], pos[1], kMoveTime)
        .SetEase(Ease::OutQuad)
        .SetRealTime(true);
    Land(main);
    OnStopped();
}

void LuckySpinnerControl::ShowPrize(CardPtr prize) {
    ClearScreen();
    idleCard->SetActive(false);
    isRunning = true;
    currentCardData = std::move(prize);
    CardObj& main = CreateCard(*currentCardData);
    // CreateCard places the face above the window; this moves it to the centre without a tween.
    main.node().placement.position = pos[1];
    Land(main);
}

void LuckySpinnerControl::Land(CardObj& obj) {
    isShowing = true;
    currentObj = obj;
    // Kept apart from the name, because the next line overwrites the pool number stored there.
    currentPool = PoolOf(*currentCardData);
    obj.node().SetName("prize");  // what a tap looks for
    obj.AddInteractCard(WhileAlive(this, [this] { OnTapPrize(order); }));
    // A common prize can be tapped but gets no particles; other levels play all three in the
    // colour of their level.
    if (currentCardData->level == LevelCard::COMMON) return;
    const Color color = LoadSource::cardLevelColor[Index(currentCardData->level)];
    for (const Ref<ParticleSystem>& particles : listParticles) {
        particles->SetColors({color, kWhite});
        particles->Play();
    }
}

void LuckySpinnerControl::ResetMachine() {
    ClearScreen();
    idleCard->SetActive(true);
    SetOffParticles();
    isRunning = false;
}

void LuckySpinnerControl::SetOffParticles() {
    for (const Ref<ParticleSystem>& particles : listParticles) {
        particles->Stop();
        particles->Clear();
    }
}

void LuckySpinnerControl::ClearScreen() {
    // The task is stopped before the window is emptied, or it could go on adding cards.
    StopAllTasks();
    while (displayScreen->ChildCount() > 0) RemoveCardToPool(*displayScreen->Child(0).Get<CardObj>());
    currentObj = {};
    currentCardData = {};
    isShowing = false;
}

CardObj& LuckySpinnerControl::CreateCard(const ItemCardBase& cardData) {
    CardObj& obj = GetPrefabsCard(cardData);
    cardData.SetupCard(obj);
    obj.node().SetParent(*displayScreen);
    // The start position is set after the move to the window, so each card begins above it
    // whatever place it had before.
    obj.node().placement.position = pos[0];
    return obj;
}

CardObj& LuckySpinnerControl::GetPrefabsCard(const ItemCardBase& cardData) {
    const std::string pool = "pool" + std::to_string(PoolOf(cardData));
    Node* free = listAvailableCardObj->Find(pool);
    if (!free) {
        CardObj& made = CardObj::Make(cardData.Kind(), *listAvailableCardObj);
        made.node().SetScale(kCardScale);
        free = &made.node();
    }
    // Renamed while in use, for example from pool3 to card3, so that a search for a free face
    // cannot match it and the number still leads it home.
    free->SetName("card" + std::to_string(PoolOf(cardData)));
    CardObj& obj = *free->Get<CardObj>();
    obj.RemoveInteractCard();
    return obj;
}

void LuckySpinnerControl::RemoveCardToPool(CardObj& obj) {
    // Ends any move in progress, so that it cannot shift the face after it has been lent out
    // again.
    Tweens::Kill(obj.node());
    obj.RemoveInteractCard();
    // Its name ends in its kind's pool, so that the next card of the kind finds it.
    const std::string& name = obj.node().Name();
    // Reads the last character only, so card3 gives 3; pool numbers must therefore stay below 10.
    // The prize has no number in its name and uses currentPool.
    const int pool = name == "prize" ? currentPool : name.back() - '0';
    obj.node().SetName("pool" + std::to_string(pool));
    obj.node().SetParent(*listAvailableCardObj);
}

}  // namespace wk
