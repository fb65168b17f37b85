/*
 * Feeds two gift store pages with the player's state. The VIP page redraws when the VIP points
 * change; the free gift page opens other panels from its rows and draws them in ShowRows, which
 * reads the progress anew at each call and keeps none of it.
 */
#include "events/giftstore/gift_store_pages.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_data_manager.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "events/slots/slot_machine_control.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "missions/rewards/benefit_reward_control.hpp"
#include "missions/vip/vip_panel_manager.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "ui/kit/controls.hpp"

namespace wk {

void VipGiftPage::OnCreate() {
    UserAssetManager::OnVipPointChange.Add(this, [this] { ShowVip(); });
    openVipBtn->onClick.Add(this, [] { VipPanelManager::Instance->OpenPanel(true); });
}

void VipGiftPage::ShowVip() {
    const UserAssetData& assets = UserAssetManager::Instance->data;
    levelText->SetInserts({std::to_string(assets.vip)});
    const int target = UserAssetManager::VipPointToUpVip();
    pointBar->SetCount(assets.currentVipPoint, target);
    // A target of 0 shows a full bar and avoids dividing by zero; otherwise 30 points of 120 fill
    // a quarter.
    pointBar->SetFraction(target > 0 ? ToFloat(assets.currentVipPoint) / ToFloat(target) : 1);
}

void FreeGiftPage::OnCreate() {
    // The handlers do not check whether their row is open; ShowRows keeps closed rows from being
    // pressed.
    goBtns[kTreasure]->onClick.Add(this, LuckyTreasureControl::OpenSpinTechControl);
    goBtns[kSlotMachine]->onClick.Add(this, [] { SlotMachineControl::Instance->OpenPanel(true); });
    goBtns[kBenefits]->onClick.Add(this, [] { BenefitRewardControl::Instance->OpenPanel(true); });
}

void FreeGiftPage::ShowRows() {
    const auto& tutorials = *TutorialDataManager::Instance;
    // Indexed by the row constants, so the entries must stay in row order.
    const std::array<bool, kRows> isOpen{tutorials.CheckTut(TutorialData::buildTechBuilding),
                                         BuildingDataManager::Instance->IsBuilt(BuildingType::Survivor),
                                         tutorials.CheckTut(TutorialData::buildBenefitBuilding)};
    for (int row = 0; row < kRows; ++row) {
        goBtns[row]->SetInteractable(isOpen[row]);
        // Only closed rows are written here; the open ones get their text below, as each needs
        // different content.
        if (!isOpen[row]) statusTexts[row]->SetText("gift store", "not built");
    }
    if (isOpen[kTreasure])
        statusTexts[kTreasure]->SetText(
            {"gift store", "free turns", {std::to_string(TechDataManager::Instance->data.freeTurnsToSpin)}});
    if (isOpen[kSlotMachine]) statusTexts[kSlotMachine]->SetText("gift store", "slot status");
    if (isOpen[kBenefits]) statusTexts[kBenefits]->SetText("gift store", "benefits status");
}

}  // namespace wk
