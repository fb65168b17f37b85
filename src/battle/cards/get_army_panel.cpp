/*
 * Shows newly gained cards one at a time over a full-screen shade. ShowArmy adds to listCard, puts
 * away the card on screen and passes the front of the queue to ShowSingleCard, so listCard holds
 * the cards still waiting and not the one in view. A tap on the shade takes the same path with
 * nothing to add, and with an empty queue that ends in OnGetDone. New cards must enter the queue
 * before OffShowCard runs, since it reads an empty queue as the end.
 */
#include "battle/cards/get_army_panel.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_upgrade_view.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "engine/input/event_trigger.hpp"
#include "engine/particles/particle_system.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/data/card_package.hpp"
#include "ui/panel/back_key.hpp"
#include "ui/rewards/rewards_view.hpp"
#include "ui/widgets/block_canvas.hpp"

namespace wk {
namespace {

constexpr float kGlowFps = 24;

// Index into the card colours, held to 0..2 so that the lookup stays in range. Soldiers and tank
// ids without a table row count as 0.
int RarityOf(const ShowedCardData& card) {
    if (!card.isTank) return 0;
    const HeavyTanksStats* stats = HeavyTankCard::FindStats(card.id);
    return stats ? std::clamp(stats->rareLevel, 0, 2) : 0;
}

}  // namespace

ShowedCardData::ShowedCardData(int id) : id(id), isNewTroop(true) {}

ShowedCardData::ShowedCardData(int id, int tier, int level) : isTank(true), id(id), tier(tier), level(level) {}

// The level stays at 0, which the card prints as level 1. Without hasReward listReward stays
// empty, and that keeps the bonus row hidden.
ShowedCardData::ShowedCardData(int id, bool hasReward) : isTank(true), id(id), isNewTroop(true) {
    const HeavyTanksStats* stats = HeavyTankCard::FindStats(id);
    tier = BattleDataManager::TierForRareLevel(stats ? stats->rareLevel : 0);
    const auto& packages = PullSourceManager::commonData.upgradeArmiesStats.upgradeHeavyTankStats.rewardNewTankId;
    if (hasReward) listReward = CardPackage::GetTotalCardsInPackages(packages);
}

void GetArmyPanel::OnCreate() {
    // Passing no list adds nothing and just moves the queue on.
    bgGetCard->Get<EventTrigger>()->onClick.Add(this, [this](const Pointer&) { ShowArmy(std::nullopt); });
    BackKey::Add(this, BackKey::Rank::Overlay, [this] { return IsShowing(); });
    // The queue and the callback are emptied before the card is put away; otherwise OffShowCard
    // would find the queue empty and run OnGetDone in the middle of a reset.
    GameController::OnResetLocalGame.Add(this, [this] {
        listCard.clear();
        OnGetDone = {};
        OffShowCard();
    });
}

bool GetArmyPanel::IsShowing() const { return bgGetCard->IsActive(); }

// With card A on screen and nothing waiting, adding B first makes the queue [B], so A is put away
// without OnGetDone and B follows.
void GetArmyPanel::ShowArmy(ShowedCardData army) {
    listCard.push_back(std::move(army));
    OffShowCard();
    ShowFront();
}

void GetArmyPanel::ShowArmy(std::optional<std::vector<ShowedCardData>> listArmies) {
    if (listArmies) listCard.insert(listCard.end(), listArmies->begin(), listArmies->end());
    OffShowCard();
    if (!listCard.empty()) ShowFront();
}

// The queue must not be empty. The card is moved out before the pop, because popping destroys the
// element.
void GetArmyPanel::ShowFront() {
    const ShowedCardData card = std::move(listCard.front());
    listCard.pop_front();
    ShowSingleCard(card);
}

void GetArmyPanel::OffShowCard() {
    // With nothing on screen this returns early, so OnGetDone is not run for a panel that is
    // already closed.
    if (!IsShowing()) return;
    bgGetCard->SetActive(false);
    // OnCardArrived normally lifts the block; a card put away before it arrived would otherwise
    // leave it on.
    BlockCanvas::Instance->blockGetCard->SetActive(false);
    for (const Ref<ParticleSystem>& particles : listParticle) {
        particles->Stop();
        particles->Clear();
    }
    for (Node* moving : {&*cardTrans, &*flipper}) Tweens::Kill(*moving);
    if (bonusObj->IsActive()) rewardsView->SetOffAllEffect();
    brightEffectCorou.Stop();
    // The callback is taken out before it is called, so it runs once and may itself set a new
    // OnGetDone.
    if (listCard.empty()) Call(std::exchange(OnGetDone, {}));
}

void GetArmyPanel::ShowSingleCard(const ShowedCardData& cardData) {
    // The block stays on until OnCardArrived, so it covers the whole entrance of the card.
    BlockCanvas::Instance->blockGetCard->SetActive(true);
    PlaySound("skill_upgrade");
    bgGetCard->SetActive(true);
    newTroopObj->SetActive(cardData.isNewTroop);
    bonusObj->SetActive(cardData.listReward.has_value());
    if (cardData.listReward) {
        rewardsView->SetupRewards(*cardData.listReward, true, false);
        // What is shown is the player's already: a kill before the tap loses nothing.
        rewardsView->ClaimAllReward(1);
        LocalDataManager::SaveSoon();
    }

    const Color color = LoadSource::cardLevelColor.at(RarityOf(cardData));
    brightCover->color = color;
    brightEffectCorou = Master::PlayAnimationFPS(*brightCover, LoadSource::EffectGetCard(), kGlowFps, true, *this);
    if (cardData.isTank)
        cardView->SetupShowHeavyTank(cardData.id, cardData.tier, cardData.level);
    else
        cardView->SetupSoldier(cardData.id);
    // The colour is captured by value: cardData belongs to the caller and may be gone by the time
    // the card arrives.
    DOTweenManager::ShowCard(*cardTrans, *flipper, [this, color] { OnCardArrived(color); });
}

// Called back at the end of the entrance: the particles take the colour of the card's rarity, then
// the block is lifted.
void GetArmyPanel::OnCardArrived(Color color) {
    for (const Ref<ParticleSystem>& particles : listParticle) {
        particles->color = color;
        particles->Play();
    }
    BlockCanvas::Instance->blockGetCard->SetActive(false);
}

}  // namespace wk
