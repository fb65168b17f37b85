// Another player's profile card: avatar, name, level, id, VIP level and record badges, and the way to their city.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/dialog/dialog_base.hpp"
#include "worldmap/data/player_data.hpp"

namespace wk {

class PlayerProfileDialog : public DialogBase {
public:
    static constexpr int kRecordRows = 7;

    Ref<Image> playerAvaImage;
    Ref<Text> playerNameText;
    Ref<ChangeTextLanguageControl> playerLevelText;
    Ref<ChangeTextLanguageControl> playerGuildText;
    Ref<Text> idText;
    Ref<KitButton> visitBtn;
    Ref<KitButton> vipBtn;
    Ref<Image> vipNumberImage;
    std::array<Ref<Node>, kRecordRows> recordObjs;
    std::array<Ref<Image>, kRecordRows> rankIcons;

    // Names and avatars are those the caller already shows, for somebody with no record.
    void ShowPlayerProfile(std::string id, std::string playerName, int avaId);
    void SetupDefaultDialog();
    void SetProfilePanel(const PlayerProfileData& data, std::string_view id);
    void UpdateVip(int vip);
    void SetRecord(const std::vector<int>& rank);

private:
    void OnBuild() override;
    void OnCreate() override;
    Task ShowIE(std::string id, std::string playerName, int avaId);
};

}  // namespace wk
