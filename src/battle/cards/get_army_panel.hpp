// The full-screen greeting of a soldier kind that has just joined the army, one card at a time.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/canvas/image.hpp"
#include "engine/core/component.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class HeavyTankUpgradeView;
class ParticleSystem;
class RewardsView;

struct ShowedCardData {
    // A soldier kind just unlocked.
    explicit ShowedCardData(int id);
    // A tank as it stands.
    ShowedCardData(int id, int tier, int level);
    // A tank just obtained, with the tables' bonus packages when asked.
    ShowedCardData(int id, bool hasReward);

    bool isTank = false;
    int id = 0;
    int tier = 0;
    int level = 0;
    bool isNewTroop = false;
    std::optional<CardList> listReward;
};

class GetArmyPanel : public Singleton<GetArmyPanel> {
public:
    // Runs once, when the last queued card is dismissed.
    static inline Action OnGetDone;

    // Queues the card and shows the first of the queue at once.
    void ShowArmy(ShowedCardData army);
    // Queues them, if any, and shows the next, or finishes.
    void ShowArmy(std::optional<std::vector<ShowedCardData>> listArmies);
    void ShowSingleCard(const ShowedCardData& cardData);
    // A bonus is granted as its card is shown; this only puts the card away.
    void OffShowCard();
    bool IsShowing() const;

    Ref<Node> bgGetCard;
    Ref<HeavyTankUpgradeView> cardView;

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override { OnGetDone = {}; }
    void ShowFront();
    void OnCardArrived(Color color);

    Ref<Node> newTroopObj;
    Ref<Node> cardTrans;
    Ref<Node> flipper;
    Ref<Image> brightCover;
    Ref<Node> bonusObj;
    Ref<RewardsView> rewardsView;
    std::array<Ref<ParticleSystem>, 3> listParticle;
    std::deque<ShowedCardData> listCard;
    TaskHandle brightEffectCorou;
};

}  // namespace wk
