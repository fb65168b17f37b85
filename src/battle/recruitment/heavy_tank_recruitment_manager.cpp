/*
 * Runs the recruitment screen: it labels the two buttons with their prices, sends a press through
 * the recruit action's Check and Execute, then reveals the card and refreshes the luck line.
 */
#include "battle/recruitment/heavy_tank_recruitment_manager.hpp"

#include "battle/army/battle_data_manager.hpp"
#include "battle/recruitment/recruit_tank.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {

void HeavyTankRecruitmentManager::OnCreate() {
    for (int payment = 0; payment < std::ssize(recruitedBtns); ++payment) {
        recruitedBtns[payment]->price->SetText(recruitedPrice[payment].amount.DisplayNumber());
        // The index is captured by value, so each button keeps its own payment, the same one that
        // picks its price.
        recruitedBtns[payment]->onClick.Add(this, [this, payment] { OnRecruitTank(payment); });
    }
    OnChangeStatePanel.Add(this, [](bool isOpening) {
        if (isOpening) PlaySound("click_barrack");
    });
}

void HeavyTankRecruitmentManager::OnRecruitTank(int payment) {
    const RecruitTank action{payment};
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    const CardPtr card = Execute(action);
    PlaySound("recruit_tank");
    GetCardPanel::Instance->ShowCard(card);
    // Execute has just moved the luck, so the line would show the old value without this.
    UpdateDescriptText();
}

void HeavyTankRecruitmentManager::UpdateDescriptText() {
    const float luck = BattleDataManager::Instance->data.luckyPoint;
    luckyText->SetText("recruitment", "luck", {"+" + Master::FloatText(luck) + "%"});
    if (luck >= luckyPointMax) luckyText->AddText({"UI", "(maximum)", {}, " "});
}

}  // namespace wk
