// A companion's small portrait. Beside the work that earns her, it opens her card.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

class BeautyAvaView : public Component {
public:
    static constexpr float kSize = 200;  // scale the node for another

    // A tile that follows the player's level and answers taps. `conditionId` is the counter that it presents.
    BeautyAvaView(int beautyId, int conditionId) : beautyId(beautyId), conditionId(conditionId) {}
    // A plain portrait.
    explicit BeautyAvaView(int beautyId) : beautyId(beautyId) {}

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override;

    void UpdateDisplay();
    void OnClickLockBeauty() const;
    void OnClickUnlockBeauty();
    static void OnClickDoItBtn();

    int beautyId;
    std::optional<int> conditionId;

    Ref<Image> avaImage;
    Ref<Button> avaBtn;
    Ref<Node> darkLayer;
};

}  // namespace wk
