/*
 * Builds one row's widgets and changes them on request, keeping no factory data of its own. The
 * row index decides what is built: purchase parts on the upgradable rows, a card button everywhere
 * but on the capacity row. Parts that are not built stay null, and apart from SetValue's test of
 * addValue the setters do not check, so callers must match each call to the kind of row. The
 * setters can be called again at any time after OnBuild, since each one overwrites what it showed
 * before.
 */
#include "city/mine/gold_mine_upgrade_view.hpp"

#include "city/buffs/buff.hpp"
#include "city/data/gold_mine_data.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/data/item_card_base.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

// For effect and card texts with nothing running behind them; SetBuff turns them white otherwise.
constexpr Color kUnlitText = Color::Hex(0xCDD3DE);
constexpr float kTextLeft = 200;
constexpr float kTextWidth = 590;

// Moves the pivot to the left edge, so x is where the text begins whatever its width. SetValue
// relies on this when it shifts addValue.
constexpr Placement Line(float x, float y, float width, float height) {
    return at::Left(kTextLeft + x, y, width, height).Pivot(0, 0.5f);
}

}  // namespace

void GoldMineUpgradeView::OnBuild() {
    const bool isUpgradable = row < kFactoryUpgradeCount;
    const std::string number = std::to_string(row);
    kit::Panel(node(), "Bg", at::Fill(), kit::Surface::Row);
    // On upgradable rows the icon is raised to make room for the level pill: it spans -42 to 114
    // and the pill -107 to -49. The last row has no pill, so its icon sits near the middle.
    kit::Picture(node(), "Icon", at::Left(104, isUpgradable ? 36 : 4, 156, 156), "Mine/row" + number);
    kit::Words(node(), "Description", Line(0, 88, kTextWidth, 56), kit::Ink(42).Left().Tinted(palette::kBrown),
               {"gold mine upgrade", "description " + number});
    currentValue = kit::Label(node(), "Current value", Line(0, 32, kTextWidth, 64), kit::Ink(54).Left());
    BuildCardBuff();
    if (isUpgradable) BuildPurchase();
}

void GoldMineUpgradeView::BuildCardBuff() {
    const Placement foot = Line(0, -60, kTextWidth, 104);
    // Returns with cardBuffBtn, the cards and both buff texts still null, so SetBuff must not be
    // called on this row.
    if (row == kCapacityUpgrade) {
        kit::Words(node(), "hint", foot, kit::Prose(34).Left().Tinted(palette::kBrown),
                   {"gold mine upgrade", "capacity hint"});
        return;
    }
    const float width = row < kFactoryUpgradeCount ? kTextWidth : 870;  // the last row has no button beside it
    // The placement takes the centre, hence the half width: 200 + 590 / 2 = 495 puts the left edge
    // at 200, in line with the texts above.
    cardBuffBtn = kit::IconButton(node(), "cardBuffBtn", at::Left(kTextLeft + width / 2, -60, width, 104), "Kit/well");
    cardBuffBtn->pressedScale = 0.97f;
    Node& well = cardBuffBtn->node();
    // Fans the cards around the middle one. Sides of -1, 0 and 1 give x of 36, 56 and 76, y of -1,
    // 2 and -1, and rotations of 14, 0 and -14.
    for (int rarity = 0; rarity < std::ssize(cards); ++rarity) {
        const float side = ToFloat(rarity - 1);
        cards[rarity] = kit::Picture(well, "card", at::Left(56 + side * 20, 2 - side * side * 3), "Mine/mini_card");
        cards[rarity]->node().rotation = side * -14;
    }
    technologyText = kit::Words(well, "Tech card", at::Fill(112, 4, 10, 52), kit::Ink(38).Left(),
                                {"gold mine upgrade", "tech card"});
    buffValue = kit::Words(well, "Buff value", at::Fill(112, 50, 6, 4), kit::Ink(38).Left());
}

void GoldMineUpgradeView::BuildPurchase() {
    Node& pill = kit::Panel(node(), "pill", at::Left(104, -78, 164, 58), kit::Surface::Pill).node();
    levelText = kit::Words(pill, "Level", at::Fill(8, 0, 8, 2), kit::Outlined(36));
    // The x given here is just a start; SetValue moves the text to the end of the current value.
    addValue = kit::Label(node(), "Add value", Line(240, 30, kTextWidth - 240, 60),
                          kit::Ink(44).Left().Tinted(palette::kDarkGreen));

    // Shares its place with the price button, so SetForSale has to choose which of the two is
    // seen.
    maxedText = kit::Words(node(), "maxedText", at::Right(-156, 4, 260, 150),
                           kit::Ink(40).Wrapped().Tinted(palette::kDarkGreen), {"gold mine upgrade", "maxed"})
                    .node();
    upgradeBtn = kit::PriceButton(node(), "upgradeBtn", at::Right(-156, -34, 272, 156), ButtonTone::Gold,
                                  "Card/small_gold", {"gold mine upgrade", "upgrade"});
    upgradeEffectPos = node().AddChild("Upgrade effect pos", at::Right(-156, 0));

    // The badge reaches down to 51 and the price button up to 44, which leaves 7 between them for
    // the touch margin.
    discountValueBtn = kit::IconButton(node(), "discountValueBtn", at::Right(-156, 86, 200, 70), "Mine/discount");
    discountValueBtn->SetTouchMargin(6);  // any more would take taps from the button below
    discountValueText =
        kit::Words(discountValueBtn->node(), "Discount text", at::Centre(0, 1, 270, 56), kit::Outlined(34));
}

void GoldMineUpgradeView::SetValue(const std::string& current, const std::string& added) {
    constexpr float kGap = 16;
    currentValue->SetText(current);
    // The last row has no addValue, so a change passed to it is dropped.
    if (!addValue) return;
    addValue->SetText(added);
    // Measured after SetText, so the width is that of the new value. A value 120 wide puts the
    // change at 200 + 120 + 16 = 336.
    addValue->node().placement.position.x = kTextLeft + currentValue->PreferredWidth() + kGap;
}

void GoldMineUpgradeView::SetBuff(const Buff& buff, int techType) {
    const auto litIf = [](bool isLit) { return isLit ? kWhite : kUnlitText; };
    // SetText starts the line afresh. Without it, AddText would lengthen the text at each refresh.
    buffValue->SetText("UI", "effect");
    buffValue->AddText(
        {"item card", "running card " + std::to_string(techType), {Master::FloatText(buff.GetBuffTotal())}, ": "});
    buffValue->text->color = litIf(buff.CheckHasBuff());

    bool hasCard = false;
    for (int rarity = 0; rarity < std::ssize(cards); ++rarity) {
        // The buff is asked by the name of the rarity, so the order of cards must match both
        // LevelCard and cardLevelColor.
        const bool isRunning = buff.CheckHasBuff(EnumName(static_cast<LevelCard>(rarity)));
        cards[rarity]->color = isRunning ? LoadSource::cardLevelColor[rarity] : LoadSource::grayColor;
        hasCard |= isRunning;
    }
    // Lit by a running card alone, while buffValue above goes by the buff as a whole, so the two
    // can differ.
    technologyText->text->color = litIf(hasCard);
}

void GoldMineUpgradeView::SetDiscount(float percent) {
    constexpr float kPadding = 40;
    discountValueText->SetText("gold mine upgrade", "save", {Master::FloatText(percent)});
    // Fits the badge to its text, with 20 to spare on either side: a text 120 wide makes it 160.
    discountValueBtn->node().placement.sizeDelta.x = discountValueText->text->PreferredWidth() + kPadding;
}

// The button and badge show exactly when the maxed text does not.
void GoldMineUpgradeView::SetForSale(bool hasLevelsLeft) {
    upgradeBtn->SetActive(hasLevelsLeft);
    discountValueBtn->SetActive(hasLevelsLeft);
    maxedText->SetActive(!hasLevelsLeft);
}

// Changes the colour and leaves the button enabled, so a press still gets through.
void GoldMineUpgradeView::SetAffordable(bool isAffordable) {
    upgradeBtn->face->color = isAffordable ? kWhite : GameController::notEnoughMoneyColorBtn;
}

// For upgradable rows, since levelText, addValue and upgradeEffectPos are null on the last one.
void GoldMineUpgradeView::PlayUpgradeEffect() {
    NoticeEffectManager::Instance->SetUpgradeEffect(*upgradeEffectPos, MainMenuControl::Instance->upgradeEffect2);
    NoticeEffectManager::Instance->SetFlashHighlight(node());
    for (Node* text : {&levelText->node(), &currentValue->node(), &addValue->node()})
        DOTweenManager::ScaleBlinkEffect(*text);
}

}  // namespace wk
