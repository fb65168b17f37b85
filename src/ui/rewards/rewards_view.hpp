// Rewards as rows of slots, granted with one call. Cards that are no plain amount share one box.
#pragma once

#include <span>

#include "ui/rewards/reward_obj.hpp"

namespace wk {

class GridControlSize;

// Add it to a node as wide as the rows may be: they hang from its top edge, centred.
class RewardsView : public Component {
public:
    static constexpr float kRowGap = 24;

    explicit RewardsView(int slotsInRow = 4, float slotScale = 1) : slotsInRow(slotsInRow), slotScale(slotScale) {}

    // With `anim` the slots pop up one after another.
    void SetupRewards(std::span<const Currency> currencies, bool anim, bool isDestroyOnLoad);
    void SetupRewards(const CardList& listCardBase, bool anim, bool isDestroyOnLoad);
    // Changes only what is shown, and always from the base amounts.
    void MultipleRewardValue(float coeff);
    // Leaves the slots as they are, so a second call grants everything again.
    void ClaimAllReward(int coeff);

    void SetOnAllAvailableEffect(bool isDestroyOnLoad);
    void SetOffAllEffect();

    float ContentHeight() const;

private:
    void OnBuild() override;
    void OnDisable() override;

    void ResetValue();
    RewardObj& GetAvailableObj();
    void SetupElement(bool anim, bool isDestroyOnLoad);
    Task PopUpSlotsIE();

    int slotsInRow;
    float slotScale;
    Ref<GridControlSize> gridControl;
    Ref<Node> listAvailableTrans;
    std::vector<Ref<RewardObj>> listAvailable;
    std::vector<Ref<RewardObj>> listCurrent;
    TaskHandle popUp;
};

}  // namespace wk
