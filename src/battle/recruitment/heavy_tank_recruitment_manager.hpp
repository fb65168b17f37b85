// The recruitment office: a random heavy tank for potions or diamonds, and the luck that only shows.
#pragma once

#include <array>

#include "ui/panel/full_size_panel.hpp"

namespace wk {

class HeavyTankRecruitmentManager : public Singleton<HeavyTankRecruitmentManager, FullSizePanel> {
public:
    std::array<Ref<KitButton>, 2> recruitedBtns;  // potions, diamonds
    Ref<ChangeTextLanguageControl> luckyText;

    void UpdateDescriptText();
    void OnRecruitTank(int payment);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override { UpdateDescriptText(); }
};

}  // namespace wk
