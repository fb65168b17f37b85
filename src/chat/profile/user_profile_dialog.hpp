// The player's own profile: avatar, name, id, level and experience, VIP level, and the seven records with their
// badges and the rewards that new ranks bring.
#pragma once

#include <array>

#include "ui/dialog/dialog_base.hpp"
#include "ui/notice/number_notification.hpp"

namespace wk {

class UserProfileDialog : public DialogBase {
public:
    static constexpr int kRecordRows = 7;
    static constexpr char kParentNote[] = "parent";
    static constexpr char kVipNote[] = "vip";
    static constexpr char kVipRewardNote[] = "vip reward";
    static constexpr char kVipDailyRewardNote[] = "vip daily reward";

    // "parent" on the city's avatar, "0" to "6" on the rank badges, "vip" on the VIP button.
    static inline NumberNotification notiControl;

    Ref<Text> userNameText;
    Ref<ChangeTextLanguageControl> userLevelText;
    Ref<ChangeTextLanguageControl> userGuildText;
    Ref<KitButton> changeUserNameBtn;
    Ref<ChangeTextLanguageControl> unboundText;
    Ref<Text> idText;
    Ref<Image> avaImage;
    Ref<KitButton> changeUserAvaBtn;
    Ref<Image> expFillImage;
    Ref<ChangeTextLanguageControl> expText;
    Ref<KitButton> vipBtn;
    Ref<Image> vipNumberImage;
    std::array<Ref<Node>, kRecordRows> recordObjs;
    std::array<Ref<KitButton>, kRecordRows> rankIcons;
    std::array<Ref<Text>, kRecordRows> progressTexts;

    void SetupDialog();
    void InitProfilePanel();
    void ChangeUserAvaDisplay();
    void ChangeUserNameDisplay();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void UpdateUserLevel();
    void UpdateUserExp();
    void UpdateVip();
    void UpdateProgressText(int orderRecord);
    void OnChangeRecordRank(int orderRecord);
    void SetRecord();
    void DrawRankIcon(int orderRecord);
    void SortRecordObjs();
    void SetReward(int orderRecord, bool hasReward);
    void OpenReward(int orderRecord);
    void OnClickChangeUserName();
    void OnClickVip();
};

}  // namespace wk
