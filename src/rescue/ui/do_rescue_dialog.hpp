// Asks whether to start a rescue from a rescue building of the world map, for its energy, and shows the three
// reward tracks that won rescues fill, with their rewards to take.
#pragma once

#include <array>

#include "engine/canvas/text.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "rescue/progress/hero_rescue_data_manager.hpp"
#include "ui/dialog/dialog_base.hpp"
#include "ui/kit/controls.hpp"

namespace wk {

class DoRescueDialog : public DialogBase {
public:
    static constexpr int kTracks = HeroRescueDataManager::kTrackCount;

    Ref<KitButton> rescueBtn;
    Ref<Text> loseEnergyText;
    std::array<Ref<ProgressBar>, kTracks> processImage;
    std::array<Ref<KitButton>, kTracks> rewardBtn;
    std::array<Ref<ChangeTextLanguageControl>, kTracks> resetText;
    int order = 0;  // of the building that opened it

    void Setup(int buildingOrder);
    void OnClickRescueBtn();
    void OnClickRewardBtn(int track);

private:
    void OnBuild() override;
    void OnCreate() override;
    void UpdateRewardProcess(int track);
};

}  // namespace wk
