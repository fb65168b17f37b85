/*
 * Runs the tank tab: it shows a card for each tank in the army's list and edits the battle
 * line-up. The line-up stores tank orders while cards are indexed by list position, so clicks and
 * refreshes convert between the two through the army data. A card click either opens the level
 * panel or, during a team change, goes through ChangeLineUp, after which slots, power and
 * clickable cards are refreshed from the saved line-up. Cards are rebuilt only when the army's
 * list version moves on, and idle ones wait in a pool.
 */
#include "battle/barrack/heavy_tanks_list_display.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "battle/army/battle_data_manager.hpp"
#include "battle/barrack/barrack_upgrade_display.hpp"
#include "battle/barrack/change_line_up.hpp"
#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/fusion/heavy_tank_up_tier_control.hpp"
#include "battle/levels/heavy_tank_up_level_control.hpp"
#include "battle/recruitment/heavy_tank_recruitment_manager.hpp"
#include "city/header/user_manager.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

BattleDataManager& Army() { return *BattleDataManager::Instance; }
const std::vector<int>& LineUp() { return Army().data.listOrderHeavyTanksInBattle; }

// Guards the PositionOf lookups below, since the line-up holds bare order numbers that need not
// match a tank in the list.
bool OwnsOrder(int order) {
    return std::ranges::any_of(Army().Tanks(), [order](const auto& tank) { return Index(tank.order) == order; });
}

}  // namespace

void HeavyTanksListDisplay::OnCreate() {
    // Team power is derived from each tank's Power, so a changed tank buff calls for a new sum.
    BattleDataManager::OnBuffTankChange.Add(this, [this] { UpdateTeamPowerValue(); });
    changeTeamBtn->onClick.Add(this, [this] { OnClickChangeTeamBtn(); });
    recruitTankBtn->onClick.Add(this, [] { HeavyTankRecruitmentManager::Instance->OpenPanel(true); });
    fuseTankBtn->onClick.Add(this, [] { HeavyTankUpTierControl::Instance->OpenPanel(true); });
    for (int slot = 0; slot < kSlots; ++slot)
        listBgAvaBtn[slot]->onClick.Add(this, [this, slot] { OnClickAvaTank(slot); });
}

void HeavyTanksListDisplay::InitPanel() {
    InteractTank(false);
    UpdateTeamPowerValue();
}

void HeavyTanksListDisplay::UpdateListTank() {
    // The version is stored at once, so further calls do no rebuilding until the army's counter
    // changes again.
    if (listHeavyTankUpdateVer != BattleDataManager::listHeavyTankUpdateVer) {
        listHeavyTankUpdateVer = BattleDataManager::listHeavyTankUpdateVer;
        // The old cards go back to the pool before the list is cleared, so that the loop below can
        // reuse them instead of making new ones.
        for (const Ref<HeavyTankCardObj>& card : listHeavyTanksUpgrade)
            if (card) RemoveTankCard(*card);
        listHeavyTanksUpgrade.clear();
        for (int i = 0; i < std::ssize(Army().Tanks()); ++i) {
            const TankPosition position{i};
            HeavyTankCardObj& card = GetTankCard();
            card.node().SetParent(*content->content);
            card.node().SetSiblingIndex(i);
            card.node().SetScale(1);
            card.node().SetName(fmt::format("tank{}", Index(Army().TankAt(position).order)));
            card.SetupCardInBarrack(position);
            // The handler remembers a position, not a tank. It is right only while the list keeps
            // its order, which is why a new version replaces all the cards.
            card.AddInteractCard([this, position] { OnClickCard(position); });
            listHeavyTanksUpgrade.emplace_back(card);
        }
        BarrackUpgradeDisplay::Instance->UpdateNote();
        UpdateHeavyTankInBattle();
        UpdateTeamPowerValue();
        // A rebuild during the edit must not make every card take tanks again.
        if (isChangingTeam) UpdateInteractCard();
    }
    // Stands outside the version check, so the empty-list picture is set on each call.
    noTankUpgradeObj->SetActive(Army().Tanks().empty());
}

// Makes a card only when the pool is empty, then hands out the pool's first child. The card is
// still in the pool at that point, so the caller must move it to another parent before asking
// again, or it gets the same card twice.
HeavyTankCardObj& HeavyTanksListDisplay::GetTankCard() {
    if (listAvailableCardTrans->ChildCount() == 0) {
        auto& card = static_cast<HeavyTankCardObj&>(CardObj::Make(CardKind::heavyTank, *listAvailableCardTrans));
        card.ResetCard();
    }
    return *listAvailableCardTrans->Child(0).Get<HeavyTankCardObj>();
}

// Clears the card's face and its click handler before pooling it, so the next user does not
// inherit a handler bound to an old position.
void HeavyTanksListDisplay::RemoveTankCard(HeavyTankCardObj& tankCard) {
    tankCard.ResetCard();
    tankCard.RemoveInteractCard();
    tankCard.node().SetParent(*listAvailableCardTrans);
    tankCard.node().SetName("idle");
}

void HeavyTanksListDisplay::UpdateTeamPowerValue() {
    // Starts from zero and adds up the whole line-up again, so repeated calls cannot count a tank
    // twice. Orders without an owned tank add nothing.
    teamPowerValue = {};
    for (const int order : LineUp())
        if (OwnsOrder(order)) teamPowerValue.AddNumberSelf(Army().TankAt(Army().PositionOf(TankOrder{order})).Power);
    powerTeamText->SetText("barrack", "team power", {teamPowerValue.DisplayNumber()});
    // The header's manager may not exist when this runs, so its display is refreshed only if it
    // does.
    if (UserManager::Instance) UserManager::Instance->ShowTeamPower();
}

void HeavyTanksListDisplay::UpdateHeavyTankInBattle() {
    // The saved slot count is held to the five slots drawn here: 7 counts as 5, and a negative
    // number as 0.
    const int slots = std::clamp(Army().data.slotHeavyTanks, 0, kSlots);
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool isOpen = slot < slots;
        listLockSlotsTank[slot]->SetActive(!isOpen);
        // With 3 open slots and 2 tanks in the line-up, slots 0 and 1 show avatars, slot 2 is open
        // but empty, and slots 3 and 4 are locked. Neither the empty nor the locked ones can be
        // clicked.
        if (!isOpen || slot >= std::ssize(LineUp())) {
            listAvasTankInTeam[slot]->SetActive(false);
            listBgAvaBtn[slot]->SetInteractable(false);
            continue;
        }
        if (!OwnsOrder(LineUp()[slot])) continue;
        const HeavyTankData& tank = *Army().TankAt(Army().PositionOf(TankOrder{LineUp()[slot]})).data;
        listAvasTankInTeam[slot]->SetActive(true);
        listAvasTankInTeam[slot]->sprite = LoadSource::HeavyTanksAvaS(tank.id);
        listBgAvaBtn[slot]->SetInteractable(true);
    }
}

void HeavyTanksListDisplay::OnClickChangeTeamBtn() {
    PlaySound("01_ClickNext");
    isChangingTeam = !isChangingTeam;
    changeTeamBtn->label->SetText("barrack", isChangingTeam ? "done change team" : "change team");
    changeTeamBtn->SetTone(isChangingTeam ? ButtonTone::Gold : ButtonTone::Blue);
    // Editing limits the cards to those that can be toggled; finishing makes all of them clickable
    // again, because a click then opens the level panel.
    if (isChangingTeam)
        UpdateInteractCard();
    else
        InteractTank(true);
}

void HeavyTanksListDisplay::UpdateInteractCard() {
    // Once the line-up is full, only cards of tanks already in it stay clickable, so the player
    // can take one out to make room. While a slot is free, each card can be clicked.
    const bool isFull = std::ssize(LineUp()) >= Army().data.slotHeavyTanks;
    for (int i = 0; i < std::ssize(listHeavyTanksUpgrade); ++i) {
        if (!listHeavyTanksUpgrade[i]) continue;
        const bool isInteractable = !isFull || BattleDataManager::CheckInBattle(TankPosition{i});
        listHeavyTanksUpgrade[i]->cardBtn->SetInteractable(isInteractable);
    }
}

void HeavyTanksListDisplay::InteractTank(bool isInteractable) {
    for (const Ref<HeavyTankCardObj>& card : listHeavyTanksUpgrade)
        if (card) card->cardBtn->SetInteractable(isInteractable);
}

void HeavyTanksListDisplay::OnClickTankCardWhenChangeTeam(TankPosition inforListOrder) {
    const int i = Index(inforListOrder);
    // The position is checked against the cards before it is used to index either the army list or
    // the card vector.
    if (!isChangingTeam || i < 0 || i >= std::ssize(listHeavyTanksUpgrade)) return;
    PlaySound("click_barrack");
    const ChangeLineUp action{Army().TankAt(inforListOrder).order};
    // Checked ahead of Execute because its false result would otherwise look like a tank that
    // left.
    if (const Refusal refusal = Check(action)) {
        ShowRefusal(refusal);
        return NoticeText::Instance->ShowFlashText("barrack", "team full");
    }
    const bool hasJoined = Execute(action);
    listHeavyTanksUpgrade[i]->inTeamImage->SetActive(hasJoined);
    // These refreshes read the saved line-up, so they must follow Execute. A tank leaving the
    // first slot shifts the later ones down, hence all slots are redrawn.
    UpdateHeavyTankInBattle();
    UpdateTeamPowerValue();
    UpdateInteractCard();
}

void HeavyTanksListDisplay::OnClickAvaTank(int slot) {
    // The bounds tests come before the ownership test, which indexes the line-up with this slot.
    if (!isChangingTeam || slot < 0 || slot >= std::ssize(LineUp()) || !OwnsOrder(LineUp()[slot])) return;
    PlaySound("click_barrack");
    // Turns slot into order and order into list position, then takes the card's own path. The tank
    // is in the line-up, so the toggle removes it.
    OnClickTankCardWhenChangeTeam(Army().PositionOf(TankOrder{LineUp()[slot]}));
}

void HeavyTanksListDisplay::OnClickCard(TankPosition inforListOrder) {
    if (isChangingTeam) return OnClickTankCardWhenChangeTeam(inforListOrder);
    HeavyTankData& tank = *Army().TankAt(inforListOrder).data;
    // The first opening clears the tank's new mark in the data, then on the card. The barrack's
    // note is refreshed after the flag has changed.
    if (tank.isNew) {
        tank.isNew = false;
        listHeavyTanksUpgrade[Index(inforListOrder)]->newImage->SetActive(false);
        BarrackUpgradeDisplay::Instance->UpdateNote();
    }
    HeavyTankUpLevelControl::Instance->DisplayPanel(inforListOrder);
}

}  // namespace wk
