// Turns a button into a box that opens after some time in the game.
#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class KitButton;

// The button's label shows the countdown. DailyRewardDataManager::InitOnlineReward starts the box and shows it.
class OnlineRewardControl : public Component {
public:
    enum class RewardType { Gold, GoldAndExp };

    // Each box has a name of its own.
    OnlineRewardControl(std::string rewardName, RewardType rewardType, KitButton& button);

    const std::string rewardName;
    bool isHasReward = false;
    Event<bool> OnHasReward;  // for the marks of the screen that it is on

private:
    void OnCreate() override;

    void InitOnlReward();
    void UpdateTime() const;
    void SetRewardState();
    void SetNoRewardState();

    CardList GetOnlineReward() const;
    void OnClickClaimOnlRewardBtn();
    void OnClickGetOnlRewardBtn(int coeff);

    RewardType rewardType;
    Ref<KitButton> onlRewardBoxBtn;
};

}  // namespace wk
