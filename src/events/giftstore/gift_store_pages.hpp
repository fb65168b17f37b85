// The store's two lighter tabs: where the player's VIP level stands, and the free gifts to be had elsewhere.
#pragma once

#include <array>

#include "ui/kit/buttons.hpp"

namespace wk {

class ProgressBar;

class VipGiftPage : public Component {
public:
    Ref<ChangeTextLanguageControl> levelText;
    Ref<ProgressBar> pointBar;
    Ref<KitButton> openVipBtn;

    void ShowVip();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override { ShowVip(); }
};

class FreeGiftPage : public Component {
public:
    enum Row { kTreasure, kSlotMachine, kBenefits, kRows };

    std::array<Ref<KitButton>, kRows> goBtns;
    std::array<Ref<ChangeTextLanguageControl>, kRows> statusTexts;

    void ShowRows();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnEnable() override { ShowRows(); }
};

}  // namespace wk
