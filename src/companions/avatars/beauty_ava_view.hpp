// A companion's small portrait, with her name and trade. It can offer her card when tapped.
#pragma once

#include <optional>

#include "ui/kit/buttons.hpp"

namespace wk {

class BeautyAvaView : public Component {
public:
    static constexpr Vec2 kSize{260, 276};  // of its node

    // A tile that follows the player's level and answers taps. `conditionId` is the counter that it presents.
    BeautyAvaView(int beautyId, int conditionId) : beautyId(beautyId), conditionId(conditionId) {}
    // A plain portrait.
    explicit BeautyAvaView(int beautyId) : beautyId(beautyId) {}

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;

    bool IsLocked() const;
    void UpdateDisplay();
    void OnClickLockBeauty() const;
    void OnClickUnlockBeauty() const;

    int beautyId;
    std::optional<int> conditionId;

    Ref<Image> avaImage;
    Ref<Button> avaBtn;
    Ref<Node> darkLayer;
    Ref<Text> nameText;
    Ref<ChangeTextLanguageControl> tradeText;
};

}  // namespace wk
