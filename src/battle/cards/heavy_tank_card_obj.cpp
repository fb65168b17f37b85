/*
 * Draws a tank's card as a reward, a barrack entry or a fusion slot, all from one set of nodes
 * built once. Each Setup method begins with SetupFrame, which sets size and background and clears
 * the marks, then turns its own marks back on and fills in or hides the tank. Cards can be set up
 * again for another use, so a form must also undo what an earlier one left behind.
 */
#include "battle/cards/heavy_tank_card_obj.hpp"

#include <array>
#include <string>

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_star_view.hpp"
#include "battle/data/armies_stats.hpp"
#include "battle/data/heavy_tank_card.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/language_manager.hpp"

namespace wk {
namespace {

const Template face("Prefabs/Card/Heavy tank card prefab", Template::Of<HeavyTankCardObj>);

}  // namespace

void HeavyTankCardObj::OnBuild() {
    BuildBackground();
    // Everything in here is laid out for kSize; SetupFrame scales this node for smaller cards
    // instead of placing the pieces anew.
    parts = node().AddChild("parts", at::Centre(0, 0, kSize.x, kSize.y));
    nameText = kit::Label(*parts, "nameText", kTitlePlace, kTitleFont);
    heroImage = kit::Picture(*parts, "heroImage", at::Top(0, -268, 304, 304));
    typeImage = kit::Picture(*parts, "typeImage", at::TopLeft(10, -120).Pivot(0, 0.5f));
    levelText = kit::Label(*parts, "levelText", at::Bottom(-60, 150, 170, 56), kit::Outlined(42).Left());
    starView = parts->AddChild("starView", at::Bottom(0, 66, 300, 58)).Add<HeavyTankStarView>();
    newImage = BuildNewBadge(*parts);
    inTeamBg = kit::Picture(*parts, "inTeamBg", at::BottomRight(-62, 160, 72, 72), "Card/line_up_socket").node();
    inTeamImage = kit::Picture(*inTeamBg, "inTeamImage", at::Fill(-6), "Card/line_up_mark").node();
    darkLayer = kit::Picture(*parts, "darkLayer", at::Fill(), "Card/dimmer").node();
    vIcon = kit::Picture(*parts, "vIcon", at::Centre(0, 20, 170, 170), "Icon/check").node();
    vIcon->SetActive(false);
}

// The tank's id travels in coefficientValue. The card shows the tier that goes with its rarity,
// and level 0, printed as 1.
void HeavyTankCardObj::SetupCard(const ItemCardBase& cardData) {
    SetupFrame(kSize, Background::Plain);
    newImage->SetActive(true);
    const int id = ToInt(cardData.coefficientValue);
    const HeavyTanksStats* stats = HeavyTankCard::FindStats(id);
    SetupKind(id, stats ? BattleDataManager::TierForRareLevel(stats->rareLevel) : 0, 0);
}

void HeavyTankCardObj::SetupCardInBarrack(TankPosition inforListOrder) {
    // The position must be that of an owned tank, as its data is dereferenced unchecked.
    const HeavyTankData& tank = *BattleDataManager::Instance->TankAt(inforListOrder).data;
    SetupFrame(kListSize, Background::Plain);
    newImage->SetActive(tank.isNew);
    inTeamBg->SetActive(true);
    inTeamImage->SetActive(BattleDataManager::CheckInBattle(inforListOrder));
    // SetupFrame leaves this mark alone, so it is cleared here.
    vIcon->SetActive(false);
    SetupKind(tank.id, tank.tier, tank.level);
}

void HeavyTankCardObj::SetupMaterialCard(int tier) {
    SetupFrame(kListSize, Background::Gold);
    darkLayer->SetActive(true);
    // HideTank also hides the stars, so it must come before SetTierAndLevel, which shows them
    // again for the tier asked for.
    HideTank();
    SetTierAndLevel(kNoLevel, tier);
}

// For an id without a row SetupKind hides the stars too, leaving a dimmed, empty frame.
void HeavyTankCardObj::SetupMaterialCard(int id, int tier) {
    SetupFrame(kListSize, Background::Plain);
    darkLayer->SetActive(true);
    SetupKind(id, tier, kNoLevel);
}

void HeavyTankCardObj::SetupDefaulFusedCard(bool isSource) {
    SetupFrame(kListSize, isSource ? Background::Red : Background::Gray);
    HideTank();
}

// Levels count from 0 but print from 1: level 0 reads as 1 and level 4 as 5. A negative level,
// such as kNoLevel, leaves the text blank.
void HeavyTankCardObj::SetTierAndLevel(int level, int tier) {
    const std::array number{std::to_string(level + 1)};
    levelText->SetText(level < 0 ? "" : LanguageManager::GetWord("gold mine upgrade", "level", number).value_or(""));
    starView->SetActive(true);
    starView->SetupTierStar(tier);
}

// Switches the pictures back on because HideTank may have turned them off on an earlier use.
void HeavyTankCardObj::SetupStats(int rareLevel, int tier, int id, int level, std::string_view name) {
    typeImage->SetActive(true);
    typeImage->sprite = LoadSource::RareSprite(rareLevel);
    typeImage->SetNativeSize();
    heroImage->SetActive(true);
    heroImage->sprite = LoadSource::HeavyTanksAvaN(id);
    nameText->SetLiteral(name);
    SetTierAndLevel(level, tier);
}

// Drops the click handlers of the previous use, so that a reused card does not answer for its old
// tank.
void HeavyTankCardObj::ResetCard() {
    cardBtn->onClick.Clear();
    SetActive(true);
}

void HeavyTankCardObj::SetupFrame(Vec2 size, Background background) {
    node().SetSize(size);
    // Scaled by height alone, so a size with other proportions than kSize would not fit the
    // contents in width.
    parts->SetScale(size.y / kSize.y);
    cardBtn->face->sprite = LoadSource::CardTankBg(background);
    for (const Ref<Node>& mark : {newImage, inTeamBg, darkLayer}) mark->SetActive(false);
}

void HeavyTankCardObj::SetupKind(int id, int tier, int level) {
    // A name missing from the language table falls back to the raw name in the row.
    if (const HeavyTanksStats* stats = HeavyTankCard::FindStats(id))
        SetupStats(stats->rareLevel, tier, id, level,
                   LanguageManager::GetWord("army names", stats->nameArmy).value_or(stats->nameArmy));
    else
        HideTank();
}

// Clears what SetupStats fills in; the background and the marks stay as they are.
void HeavyTankCardObj::HideTank() {
    heroImage->SetActive(false);
    typeImage->SetActive(false);
    starView->SetActive(false);
    levelText->SetText("");
    nameText->SetText("");
}

}  // namespace wk
