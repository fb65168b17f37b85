/*
 * Turns the state of each stake option into what its button and texts show. StartBet resets all
 * options for a new round, opening those the rival can afford; after that, single options are
 * restyled as their states change. The views hold no state of their own beyond the references, so
 * the controller decides what a press means.
 */
#include "worldmap/hunt/arena/zombie_hunt_bet_panel.hpp"

#include "engine/core/node.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/rewards/rewards_view.hpp"

namespace wk {
namespace {

constexpr const char* kCategory = ZombieHuntBetArenaControl::kCategory;

struct StatusView {
    ButtonTone tone;
    const char* key;
    const char* description;  // none when empty
};

// Indexed by the value of BetOptionStatus, so the rows must keep the order of that enum.
constexpr std::array<StatusView, 4> kStatusViews{{
    {ButtonTone::Gold, "ready", ""},
    {ButtonTone::Gray, "no bet", ""},
    {ButtonTone::Red, "cancel", "wait competitor confirm"},
    {ButtonTone::Blue, "play now", "wait user confirm"},
}};

}  // namespace

void BetOption::AssignObject(Node& parent) {
    view = &parent;
    rewardsView = parent.Find("rewardsView")->Get<RewardsView>();
    betBtn = parent.Find("betBtn")->Get<KitButton>();
    betBtnText = betBtn->label;
    betBtnDescriptText = parent.Find("betBtnDescriptText")->Get<ChangeTextLanguageControl>();
    notEnoughText = parent.Find("notEnoughText");
}

void BetOption::ViewBtn(BetOptionStatus optionStatus) const {
    const StatusView& look = kStatusViews[static_cast<std::size_t>(optionStatus)];
    betBtn->SetTone(look.tone);
    betBtnText->SetText(kCategory, look.key);
    const bool hasDescription = *look.description != '\0';
    betBtnDescriptText->SetActive(hasDescription);
    if (hasDescription) betBtnDescriptText->SetText(kCategory, look.description);
}

// Undoes what an earlier round may have left: amounts and button hidden for a poorer rival, or a
// button made dead by an agreement.
void BetOption::ViewDefault(std::span<const Currency> currencies) const {
    rewardsView->SetActive(true);
    rewardsView->SetupRewards(currencies, false, true);
    betBtn->SetActive(true);
    betBtn->SetInteractable(true);
    ViewBtn(BetOptionStatus::Ready);
    notEnoughText->SetActive(false);
}

// Agreement isn't a BetOptionStatus, so this look bypasses the table, and a later ViewBtn on the
// same option would paint over it.
void BetOption::ViewAgreed() const {
    betBtn->SetTone(ButtonTone::Green);
    betBtnText->SetText(kCategory, "agreed");
    betBtnDescriptText->SetActive(true);
    betBtnDescriptText->SetText(kCategory, "duel begins");
}

void BetOption::ViewCompetitorNotEnoughAsset() const {
    rewardsView->SetActive(false);
    betBtn->SetActive(false);
    notEnoughText->SetActive(true);
}

void ZombieHuntBetPanel::StartBet(std::span<const std::array<Currency, 3>> rewardValues, int rewardMax) {
    betExitBtn->SetActive(true);
    for (std::size_t i = 0; i < betOptions.size(); ++i) {
        const BetOption& option = betOptions[i];
        // The limit is inclusive: 1 opens options 0 and 1 and closes 2 and 3. The index is cast to
        // int so that a negative limit closes all four instead of turning into a huge unsigned
        // number.
        if (static_cast<int>(i) > rewardMax)
            option.ViewCompetitorNotEnoughAsset();
        else
            option.ViewDefault(rewardValues[i]);
        // The agreed option of the last round may still be highlighted.
        NoticeEffectManager::Instance->SetOffHighlight(*option.view);
    }
}

}  // namespace wk
