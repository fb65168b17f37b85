// The part of GoldMineUpgradeDisplay that prices and sells levels, and pays their milestones.
#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/mine/buy_factory_levels.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "engine/math/rounding.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/util/master.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

// As a milestone index this is one past the end of listLevelBonus, and it means that no milestone
// is left.
constexpr int kMilestoneCount = static_cast<int>(Mine::listLevelBonus.size());

// Rounds before formatting because a float difference carries noise: 4.5 - 4.2 comes out near
// 0.3000002.
std::string Rounded(float value, int decimals) { return Master::FloatText(RoundToDecimals(value, decimals)); }

}  // namespace

// Stops at kFactoryUpgradeCount because the last row sells nothing and has no price button. The
// check for an engine belongs here, since UpdateGoldMineUpgrade dereferences it unchecked.
void GoldMineUpgradeDisplay::UpdateAllRows() {
    if (!Engine()) return;
    for (int row = 0; row < kFactoryUpgradeCount; ++row) UpdateGoldMineUpgrade(row);
}

void GoldMineUpgradeDisplay::UpdateGoldMineUpgrade(int orderNumber) {
    const GoldFactoryData& factory = *Engine()->factoryData;
    GoldMineUpgradeView& view = *goldMineUpgrade[orderNumber];
    const int levels = RealUpgradeNumber(orderNumber);
    // Must come before SetValueUpgradeGoldMine, which shows the difference between the next value
    // stored here and the engine's current one.
    SetNextValue(orderNumber, levels);
    SetValueUpgradeGoldMine(orderNumber);
    GoldFactoryControl::ShowLevel(*view.levelText, factory, orderNumber);
    view.SetForSale(levels > 0);
    // With nothing to sell, realMoneyUpgrade and the price text keep their earlier contents behind
    // a hidden button.
    if (levels == 0) return;

    realMoneyUpgrade[orderNumber] = Offer(LevelsToBuy(orderNumber)).price;
    view.upgradeBtn->price->SetText(realMoneyUpgrade[orderNumber].DisplayNumber());
    UpdateMoneyButtonUpgrade(orderNumber);
}

// Taken from the offer, not straight from the chosen multiple, so it can be 0 and callers must
// handle that.
int GoldMineUpgradeDisplay::RealUpgradeNumber(int orderNumber) const { return Offer(LevelsToBuy(orderNumber)).levels; }

// The price shown, the check and the purchase all start from this one description, so a change
// here reaches them together. The slot is -1 until a factory has been shown, so callers test
// Engine() first.
BuyFactoryLevels GoldMineUpgradeDisplay::LevelsToBuy(int orderNumber) const {
    return {currentGoldMineDisplay, static_cast<FactoryUpgrade>(orderNumber),
            PanelUpgradeControl::multipleUpgradeCoeff[multipleUpgradeOrder]};
}

void GoldMineUpgradeDisplay::SetNextValue(int orderNumber, int delta) {
    const GoldFactoryData& factory = *Engine()->factoryData;
    switch (orderNumber) {
        case kSpeedUpgrade: nextTimeValue = factory.GetTimeFactory(delta); break;
        case kDiamondUpgrade: nextDiamondPercentValue = factory.GetValueDiamondPercent(delta); break;
        case kGoldUpgrade: nextExploitedGold = factory.GetNextExploitedGold(Engine()->goldValue, delta); break;
        // Capacity is the default, so any index without a case of its own would also land here.
        default: nextCapacityValue = factory.GetProductCapacity(delta);
    }
}

void GoldMineUpgradeDisplay::SetValueUpgradeGoldMine(int orderNumber) {
    const FactoryEngine& engine = *Engine();
    // Puts the unit on both parts and drops the change at the maximum level. A time of 4.5 with a
    // next time of 4.2 gives "4.5s" and "(-0.3s)".
    const auto show = [&](const std::string& current, const std::string& change, const char* unit = "") {
        const bool isMax = Mine::IsMaxLevel(*engine.factoryData, orderNumber);
        goldMineUpgrade[orderNumber]->SetValue(current + unit, isMax ? "" : fmt::format("({}{})", change, unit));
    };
    switch (orderNumber) {
        case kSpeedUpgrade:
            // Time goes down as the level rises, so the operands are swapped compared with the
            // other rows and the minus sign is written by hand.
            return show(Master::FloatText(engine.timeValue), "-" + Rounded(engine.timeValue - nextTimeValue, 1), "s");
        case kDiamondUpgrade:
            return show(Master::FloatText(engine.diamondPercentValue),
                        "+" + Rounded(nextDiamondPercentValue - engine.diamondPercentValue, 2), "%");
        case kGoldUpgrade:
            return show(engine.goldValue.DisplayNumber(),
                        "+" + nextExploitedGold.Subtract(engine.goldValue).DisplayNumber());
        default:
            return show(std::to_string(engine.productCapacity),
                        "+" + std::to_string(nextCapacityValue - engine.productCapacity));
    }
}

// Works from the stored price, so that must be set first. The result is just a tint: the button
// can still be pressed, and OnClickUpgradeIndexBtn then shows the refusal.
void GoldMineUpgradeDisplay::UpdateMoneyButtonUpgrade(int orderNumber) {
    const Currency price{CurrencyType::gold, realMoneyUpgrade[orderNumber]};
    goldMineUpgrade[orderNumber]->SetAffordable(UserAssetManager::Instance->CanPay(price));
}

void GoldMineUpgradeDisplay::UpdateMoneyAllButtonsUpgrade(CurrencyType currencyType) {
    // Spending or earning gold changes what can be paid for, not the prices, so the rows are
    // tinted again without asking for new offers.
    if (!IsOpen || currencyType != CurrencyType::gold) return;
    for (int row = 0; row < kFactoryUpgradeCount; ++row) UpdateMoneyButtonUpgrade(row);
}

void GoldMineUpgradeDisplay::UpdateDiscount() {
    for (int row = 0; row < kFactoryUpgradeCount; ++row)
        goldMineUpgrade[row]->SetDiscount(BuffManager::DecreaseFactoryUpgradeMoney.GetBuffTotal());
    // The prices include the discount, so changing the badges alone would leave old prices beside
    // them.
    UpdateAllRows();
}

void GoldMineUpgradeDisplay::OnClickMultipleUpgradeBtn(int orderNumber) {
    PlaySound("01_ClickNext");
    // std::exchange stores the new choice and returns the old one. Pressing 2 while 0 is chosen
    // returns 0 and goes on; pressing 2 again returns 2 and stops after the click sound.
    if (std::exchange(multipleUpgradeOrder, orderNumber) == orderNumber) return;
    UpdateAllRows();
    HighlightMultiple();
}

void GoldMineUpgradeDisplay::HighlightMultiple() {
    constexpr float kUnchosenAlpha = 0.5f;
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i) {
        KitButton& button = *multipleUpgradeBtn[i];
        button.face->color.a = i == multipleUpgradeOrder ? 1 : kUnchosenAlpha;
        // The highlight is switched off on the others too, since one of them may still carry it
        // from the previous choice.
        if (i == multipleUpgradeOrder)
            NoticeEffectManager::Instance->SetHighlight(button.node());
        else
            NoticeEffectManager::Instance->SetOffHighlight(button.node());
    }
}

void GoldMineUpgradeDisplay::OnClickUpgradeIndexBtn(int order) {
    if (!Engine()) return;
    const BuyFactoryLevels action = LevelsToBuy(order);
    // Nothing has been changed at this point, so a refused purchase leaves the factory and the
    // screen as they were.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    const FactoryLevelsBought bought = Execute(action);
    // Has to follow Execute, because UpdateBonus reads the factory's levels anew.
    DoBonus(bought.milestoneDiamonds);

    MusicGlobal::Instance->PlayBuySound();
    PlaySound("sfx_building_complete");
    goldMineUpgrade[order]->PlayUpgradeEffect();
    NoticeEffectManager::Instance->SetupFlashBuildUp(*centerPoint, MainMenuControl::Instance->upgradeEffect);
    currentGoldMine->UpdateInformationGoldFactory();
    // Redraws the bought row alone. Its next values, level and price have all moved on.
    UpdateGoldMineUpgrade(order);
    UpdateCapacity();
    UpdateTierNotice();
}

// Needs a factory on show, as Engine() is dereferenced without a check.
void GoldMineUpgradeDisplay::UpdateBonus() {
    const Mine::Milestones reached = Mine::MilestonesAt(Mine::LevelsOf(*Engine()->factoryData));
    const bool isPastLast = reached.currentBonusIndex == kMilestoneCount;
    // Past the last milestone the index would run off the array, so the last step stands in for
    // both numbers and the bar stays full. Before that, a total of 30 towards a step of 50 fills
    // 0.6 of the bar and reads "30/50".
    const int step = isPastLast ? Mine::listLevelBonus.back() : Mine::listLevelBonus[reached.currentBonusIndex];
    const int progress = isPastLast ? step : reached.totalUpgrade;
    bonusProgressBar->SetFraction(ToFloat(progress) / ToFloat(step));
    bonusProgressBar->label->SetText(fmt::format("{}/{}", progress, step));
    bonusValue->SetActive(!isPastLast);
    // The reward grows by one diamond with each milestone: index 0 shows diamondBonusValue itself,
    // index 2 shows that plus 2.
    bonusValue->SetText("gold mine upgrade", "bonus",
                        {std::to_string(reached.currentBonusIndex + Mine::diamondBonusValue)});
}

// The diamonds are in the purse already: they only fly.
void GoldMineUpgradeDisplay::DoBonus(int diamondBonus) {
    constexpr int kFlyingIcons = 15;
    // Runs even when no milestone was reached, because each purchase moves the progress bar.
    UpdateBonus();
    if (diamondBonus == 0) return;
    MoneyEffect::Instance->PlayCreditedMoneyEffect({CurrencyType::diamond, diamondBonus}, posIconBonus->WorldPosition(),
                                                   kFlyingIcons);
}

}  // namespace wk
