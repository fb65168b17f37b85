// The login calendar: seven boxes, of which today's is free and a missed one costs a video.
#pragma once

#include <array>

#include "engine/core/node.hpp"
#include "ui/data/item_card_base.hpp"

namespace wk {

class KitButton;

// It sits on the benefit centre's node and lays itself out on one of its pages.
class DailyRewardControl : public Singleton<DailyRewardControl> {
public:
    explicit DailyRewardControl(Node& page) : page(page) {}

    // Once the benefit centre has its notes.
    void Init();
    void AnimSetupDailyReward() const;
    void UpdateVideoRewardBtn();

private:
    static constexpr int kDays = 7;

    struct Day {
        Ref<KitButton> tickBoxBtn;
        Ref<KitButton> rewardCoffer;  // only shows what is inside
        Ref<Node> todayMark;
    };

    void OnBuild() override;
    static Day BuildDay(Node& parent, int order, const Placement& placement);

    void InitDay(int order);
    void ShowStatus(int order) const;
    bool IsHasSecondChanceToGetReward() const;

    void OnClickMissedRewardBox(int order);
    void GiveUp(int order);
    void OnClickVideoReward();
    void ShowRewardAfterVideo(int order, bool isTheFirstReceive);
    void ShowNormalReward(int order, bool isTheFirstReceive);
    void OnClickGetReward(int order, bool isTheFirstReceive);

    Ref<Node> page;
    Ref<Node> bgContent;
    std::array<Day, kDays> days;
    int currentRewardOrder = 0;  // today's box; it moves on only at start-up
};

}  // namespace wk
