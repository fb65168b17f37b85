/*
 * Draws one large card for a tank, a soldier kind or a fusion slot. Each public form starts from
 * SetupFrame, directly or through another form, and then sets the portrait, badge, name, level and
 * stars, because SetupFrame resets just the background and the marks. The barrack forms read an
 * owned tank by its list position, while the Show forms take plain ids and numbers, which lets
 * GetArmyPanel use them without such a position.
 */
#include "battle/cards/heavy_tank_upgrade_view.hpp"

#include <array>

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_star_view.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr int kNoLevel = -1;

}  // namespace

void HeavyTankUpgradeView::OnBuild() {
    node().placement.sizeDelta = kSize;
    Image& face = node().Add<Image>();
    face.isBlankWithoutSprite = true;
    bgBtn = node().Add<KitButton>();
    bgBtn->face = face;
    // The button starts disabled; a white tint keeps the card's background from being darkened by
    // that.
    bgBtn->SetDisabledTint(kWhite);
    bgBtn->SetInteractable(false);

    nameText = kit::Label(node(), "nameText", at::TopBand(12, 66, 30), kit::Outlined(42));
    tankImage = kit::Picture(node(), "tankImage", at::Top(0, -268, 304, 304));
    typeImage = kit::Picture(node(), "typeImage", at::TopLeft(10, -120).Pivot(0, 0.5f));
    levelText = kit::Label(node(), "levelText", at::Bottom(-60, 150, 170, 56), kit::Outlined(42).Left());
    starView = node().AddChild("starView", at::Bottom(0, 66, 300, 58)).Add<HeavyTankStarView>();
    newImage = kit::Picture(node(), "newImage", at::TopRight(-86, -116, 156, 64), "Card/new_tag").node();
    newImage->rotation = -10;
    kit::Words(*newImage, "label", at::Fill(12, 2, 12, 8), kit::Outlined(36), {"item card", "new"});
    inTeamBg = kit::Picture(node(), "inTeamBg", at::BottomRight(-62, 160, 72, 72), "Card/line_up_socket").node();
    inTeamImage = kit::Picture(*inTeamBg, "inTeamImage", at::Fill(-6), "Card/line_up_mark").node();
    darkLayer = kit::Picture(node(), "darkLayer", at::Fill(), "Card/dimmer").node();
    vIcon = kit::Picture(node(), "vIcon", at::Centre(0, 20, 170, 170), "Icon/check").node();
    SetupFrame(Background::Plain);
}

// Must come before a form's own marks, as it would switch them off again. Hiding inTeamBg hides
// inTeamImage with it, since that is its child.
void HeavyTankUpgradeView::SetupFrame(Background background) {
    bgBtn->face->sprite = LoadSource::CardTankBg(background);
    for (const Ref<Node>& mark : {newImage, inTeamBg, vIcon, darkLayer}) mark->SetActive(false);
}

// An id without a row gives the badge of rarity 0, no portrait and an empty name.
void HeavyTankUpgradeView::SetupStats(int id) {
    const HeavyTanksStats* stats = HeavyTankCard::FindStats(id);
    typeImage->SetActive(true);
    typeImage->sprite = LoadSource::RareSprite(stats ? stats->rareLevel : 0);
    typeImage->SetNativeSize();
    tankImage->SetActive(stats != nullptr);
    tankImage->sprite = LoadSource::HeavyTanksAvaN(id);
    nameText->SetLiteral(stats ? TableName(stats->nameArmy) : "");
}

void HeavyTankUpgradeView::SetTier(int tier) {
    // SetupDefaulFusedCard hides the stars, so a card reused after it needs them switched back on.
    starView->SetActive(true);
    starView->SetupTierStar(tier);
}

// The number is printed one higher than stored, so level 0 reads as 1; a negative level blanks the
// text.
void HeavyTankUpgradeView::SetLevel(int level) {
    const std::array number{std::to_string(level + 1)};
    levelText->SetText(level < 0 ? "" : LanguageManager::GetWord("gold mine upgrade", "level", number).value_or(""));
}

// Refreshes just the numbers that change as a tank is upgraded, leaving picture, name and marks
// alone.
void HeavyTankUpgradeView::UpdateData(TankPosition inforListOrder) {
    const HeavyTankData& tank = *BattleDataManager::Instance->TankAt(inforListOrder).data;
    SetLevel(tank.level);
    SetTier(tank.tier);
}

void HeavyTankUpgradeView::Setup1(TankPosition inforListOrder) {
    Setup2(inforListOrder);
    // Has to follow Setup2, whose SetupFrame takes the badge off.
    newImage->SetActive(BattleDataManager::Instance->TankAt(inforListOrder).data->isNew);
}

// The position must hold an owned tank, as its data is dereferenced here and in UpdateData. The
// line-up socket is shown for any such tank, its mark just for one that is in battle.
void HeavyTankUpgradeView::Setup2(TankPosition inforListOrder) {
    SetupFrame(Background::Plain);
    SetupStats(BattleDataManager::Instance->TankAt(inforListOrder).data->id);
    UpdateData(inforListOrder);
    inTeamBg->SetActive(true);
    inTeamImage->SetActive(BattleDataManager::CheckInBattle(inforListOrder));
}

// Stands for any tank of the tier, so there is no portrait, name or level. The badge stays on at
// rarity 0, unlike in HeavyTankCardObj, which hides it for this slot.
void HeavyTankUpgradeView::SetupMaterialCard(int tier) {
    SetupFrame(Background::Gold);
    typeImage->SetActive(true);
    typeImage->sprite = LoadSource::RareSprite(0);
    typeImage->SetNativeSize();
    tankImage->SetActive(false);
    nameText->SetText("");
    SetLevel(kNoLevel);
    SetTier(tier);
    darkLayer->SetActive(true);
}

// The stars are set apart from the table row, so an unknown id still shows the tier asked for.
void HeavyTankUpgradeView::SetupMaterialCard(int id, int tier) {
    SetupFrame(Background::Plain);
    SetupStats(id);
    SetLevel(kNoLevel);
    SetTier(tier);
    darkLayer->SetActive(true);
}

// An empty slot has neither tank nor tier; the next form to call SetTier brings the stars back.
void HeavyTankUpgradeView::SetupDefaulFusedCard(bool isSource) {
    SetupFrame(isSource ? Background::Red : Background::Gray);
    typeImage->SetActive(false);
    tankImage->SetActive(false);
    starView->SetActive(false);
    nameText->SetText("");
    SetLevel(kNoLevel);
}

// Leaves the level blank, whereas GetArmyPanel passes level 0 to SetupShowHeavyTank for a new tank
// and so prints level 1.
void HeavyTankUpgradeView::SetupShowNewHeavyTank(int id) {
    const HeavyTanksStats* stats = HeavyTankCard::FindStats(id);
    SetupShowHeavyTank(id, BattleDataManager::TierForRareLevel(stats ? stats->rareLevel : 0), kNoLevel);
}

void HeavyTankUpgradeView::SetupShowHeavyTank(int id, int tier, int level) {
    SetupFrame(Background::Plain);
    SetupStats(id);
    SetLevel(level);
    SetTier(tier);
}

// Soldier rows have no rarity or tier, so the badge and the stars are set from 0. The level is
// blanked, as the card may have shown a tank before.
void HeavyTankUpgradeView::SetupSoldier(int id) {
    SetupFrame(Background::Plain);
    const auto& soldiers = PullSourceManager::commonData.listSolidersStats;
    typeImage->SetActive(true);
    typeImage->sprite = LoadSource::RareSprite(0);
    typeImage->SetNativeSize();
    tankImage->SetActive(true);
    tankImage->sprite = LoadSource::AvaSoliders(id);
    // An id outside the table leaves the name empty instead of reading past the rows.
    nameText->SetLiteral(id >= 0 && id < std::ssize(soldiers) ? TableName(soldiers[id].nameArmy) : "");
    SetLevel(kNoLevel);
    SetTier(0);
}

// Removes the handlers of the previous use and shows the card again; its contents stay until a
// form is set up.
void HeavyTankUpgradeView::ResetCard() {
    bgBtn->onClick.Clear();
    node().SetActive(true);
}

}  // namespace wk
