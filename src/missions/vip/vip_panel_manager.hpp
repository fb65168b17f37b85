// The VIP panel: the level and its progress, a page of benefits for each level, and the two chests.
#pragma once

#include <array>

#include "ui/notice/number_notification.hpp"
#include "ui/panel/full_size_panel.hpp"

namespace wk {

class SwingingIcon;
class ProgressBar;

class VipPanelManager : public Singleton<VipPanelManager, FullSizePanel> {
public:
    // Silver, or gold for the higher levels.
    static Sprite MedalOf(int vip);
    // A medal and its number, for a level clamped to those there are.
    static void ShowLevel(Image& medal, Image& number, int vip);
    // Keeps the number of waiting rewards on a button that leads here.
    void ShowWaitingOn(Node& element, NoticeSpot spot);

private:
    static constexpr int kBenefitLines = 6;

    struct BenefitLine {
        Ref<Node> vipBenefitDesObj;
        Ref<ChangeTextLanguageControl> vipBenefitDesText;
        Ref<Node> newObj;
        Ref<Node> vacantObj;  // what an empty slot says
    };

    void OnBuild() override;
    void BuildLevel(Node& banner);
    void BuildBenefits(Node& board);
    void BuildChests(Node& shelf);
    void OnCreate() override;
    void OnStart() override;

    void UpdateVip();
    void UpdateVipProgress() const;
    void DisplayVipBenefit(int vipOrder);

    void UpdateNotes();
    void UpdateGetVipRewardText();
    void SetVipRewardChestState(bool hasReward) const;
    void SetVipDailyRewardState(bool hasReward) const;
    void OnDayTimeChange(int time) const;

    void OnClickVipReward();
    void OnClickVipDailyReward();

    Ref<Image> vipNumberImage;
    Ref<Image> vipNumberBgImage;
    Ref<Node> vipProgress;
    Ref<ProgressBar> vipProgressImage;
    Ref<ChangeTextLanguageControl> vipProgressText;
    Ref<Image> nextVipImage;
    Ref<Node> topLevelText;

    Ref<ChangeTextLanguageControl> vipBenefitText;
    std::array<BenefitLine, kBenefitLines> benefitLines;
    std::array<Ref<KitButton>, 2> nextVipBenefitBtn;  // back, forward
    int currentBenefitView = 0;

    Ref<KitButton> dailyRewardBtn;
    Ref<ChangeTextLanguageControl> dailyRewardText;
    Ref<Node> vipRewardBg;
    Ref<KitButton> vipRewardBtn;
    Ref<SwingingIcon> rewardChestSwing;
    Ref<ChangeTextLanguageControl> getVipRewardText;

    NumberNotification notiControl;
};

}  // namespace wk
