/*
 * Runs the screen that sells levels for one heavy tank. The state is shownOrder, the chosen
 * amount, the step worked out from the tank's level and tier, and the offer priced from the first
 * two. SetupInfor refills the screen: UpdateUpgradeInfor settles step and amount, then prices the
 * offer, and UpdateTankInfor writes the stats that depend on them. Presses go through Check before
 * Execute, and changes to money or buffs refresh just the parts they touch.
 */
#include "battle/levels/heavy_tank_up_level_control.hpp"

#include <fmt/format.h>

#include "battle/army/battle_data_manager.hpp"
#include "battle/cards/heavy_tank_star_view.hpp"
#include "battle/dialogs/reset_level_tank_dialog.hpp"
#include "battle/fusion/heavy_tank_up_tier_control.hpp"
#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/scene/main_menu_control.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/money/money_effect.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

// The index is shared with offer.price, upgradePriceText and priceSlot, so a reordering here has
// to be made in the layout's icons too.
constexpr std::array kPaid{CurrencyType::gold, CurrencyType::potion, CurrencyType::diamond};
constexpr Color kShort = Color::Hex(0xE5503A);
constexpr int kCoins = 10;

BattleDataManager& Army() { return *BattleDataManager::Instance; }

// The posters come with the city's packs; the avatar stands in while they load.
Sprite Poster(int id) {
    const Sprite poster = SceneAssetBundleLoader::GetTankPoster(id);
    return poster ? poster : LoadSource::HeavyTanksAvaN(id);
}

// This order is the order of the three stat rows, and typeEffect is compared with the same index.
std::array<int, 3> Shown(const HeavyTanksStats& stats) {
    return {stats.DamageAfterBuff(), stats.DefAfterBuff(), stats.HpAfterBuff()};
}

}  // namespace

// The refreshes from outside are skipped while the panel is hidden, because ShowPanel fills
// everything again.
void HeavyTankUpLevelControl::OnCreate() {
    multipleUpgradeBtn[0]->onClick.Add(this, [this] { OnClickMultipleUpgradeBtn(false); });
    multipleUpgradeBtn[1]->onClick.Add(this, [this] { OnClickMultipleUpgradeBtn(true); });
    switchTankBtn[0]->onClick.Add(this, [this] { Switch(false); });
    switchTankBtn[1]->onClick.Add(this, [this] { Switch(true); });
    inforTankBtn->onClick.Add(this, [this] { Dialog::Instance->OpenArmyProfileDialog(Tank().fullStats); });
    resetTankBtn->onClick.Add(this, [this] { OnClickResetBtn(); });
    upgradeBtn->onClick.Add(this, [this] { OnClickUpgradeBtn(); });
    // A change of balance leaves the prices as they were, so only their colours are judged again.
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType) {
        if (IsShow) UpdateMoneyTextColor();
    });
    BattleDataManager::OnBuffTankChange.Add(this, [this] {
        if (IsShow) UpdateTankInfor();
    });
    BuffManager::DecreaseArmyUpgradeMoney.OnBuffTotalChange.Add(this, [this] {
        if (IsShow) UpdateMaterialsUpgrade();
    });
}

TankPosition HeavyTankUpLevelControl::CurrentPosition() const { return Army().PositionOf(shownOrder); }
// Looked up from the order on each call. A position kept across a step or a reset could point at
// another tank.
AllInforHeavyTank& HeavyTankUpLevelControl::Tank() const { return Army().TankAt(CurrentPosition()); }

void HeavyTankUpLevelControl::DisplayPanel(TankPosition inforListOrder) {
    shownOrder = Army().TankAt(inforListOrder).order;
    OpenPanel(true);
}

void HeavyTankUpLevelControl::ShowPanel() {
    FullSizePanel::ShowPanel();
    PlaySound("click_barrack");
    SetupInfor(false, true);
}

// Going back adds count - 1 rather than subtracting 1, which keeps the remainder from going
// negative: with 5 tanks, previous from 0 gives 4 and next from 4 gives 0. The list must hold at
// least one tank, as count is the divisor.
void HeavyTankUpLevelControl::Switch(bool isNext) {
    PlaySound("click_barrack");
    const int count = static_cast<int>(Army().Tanks().size());
    const int position = (Index(CurrentPosition()) + (isNext ? 1 : count - 1)) % count;
    shownOrder = Army().TankAt(TankPosition{position}).order;
    SetupInfor(true, isNext);
}

void HeavyTankUpLevelControl::SetupInfor(bool anim, bool isNext) {
    currentUpgradeValue = 1;
    const AllInforHeavyTank& tank = Tank();
    typeTankImage->sprite = LoadSource::RareSprite(tank.fullStats.rareLevel);
    if (anim) {
        constexpr float kSlide = 0.15f;
        constexpr float kReach = 420;
        // The two pictures trade roles on each switch, so the old poster can leave while the new
        // one arrives.
        Image& leaving = *tankImage[shownImage];
        shownImage = 1 - shownImage;
        Image& coming = *tankImage[shownImage];
        // A quick second press finds the last slide still running; its tweens would go on moving
        // the same two pictures against the new ones.
        for (Image* image : {&leaving, &coming}) Tweens::Kill(image->node());
        coming.sprite = Poster(tank.data->id);
        coming.SetActive(true);
        // Next brings the new poster from +420 and sends the old one to -420; previous does the
        // reverse. The posters are 640 wide and stay 420 apart, so they overlap by 220 on the way,
        // and the crossfade softens that.
        const float side = isNext ? 1 : -1;
        coming.node().placement.position = {side * kReach, 0};
        DOTweenManager::TweenMoveTime(coming.node(), {0, 0}, kSlide);
        DOTweenManager::TweenChangeAlpha(coming, 0, 1, kSlide);
        DOTweenManager::TweenMoveTime(leaving.node(), {-side * kReach, 0}, kSlide);
        DOTweenManager::TweenChangeAlpha(leaving, 1, 0, kSlide);
    } else {
        tankImage[shownImage]->sprite = Poster(tank.data->id);
        // A slide changes alpha and x, so both are set outright here. The other picture is
        // switched off because a slide ends with it still active at alpha 0.
        tankImage[shownImage]->color.a = 1;
        tankImage[shownImage]->node().placement.position.x = 0;
        tankImage[shownImage]->SetActive(true);
        tankImage[1 - shownImage]->SetActive(false);
    }
    // This order matters: UpdateTankInfor reads step for the level line and the next stats, and
    // step still belongs to the previous tank until UpdateUpgradeInfor has run.
    UpdateUpgradeInfor();
    UpdateTankInfor();
}

void HeavyTankUpLevelControl::UpdateUpgradeInfor() {
    const HeavyTankData& tank = *Tank().data;
    step = StepOf(tank.level, tank.tier);
    const bool hasLevels = step.status == TankStepStatus::levels;
    if (!hasLevels) currentUpgradeValue = 1;
    // Keeps the amount between 1 and what is left before the next stop: a choice of 5 with 3 left
    // becomes 3, and a limit of 0 still gives 1.
    currentUpgradeValue = std::min(currentUpgradeValue, std::max(step.maxUpgradeableValue, 1));
    // Nothing to buy in bulk on an evolve level or at the cap: an empty pill would read as a box left blank.
    multipleUpgradeBtn[1]->node().SetActive(hasLevels);
    x10Text->SetText(hasLevels ? fmt::format("x{}", step.maxUpgradeableValue) : "");
    for (int i = 0; i < 2; ++i) {
        // An amount of 1 lights the first button, anything larger the second.
        const bool isChosen = (i == 1) == (currentUpgradeValue > 1);
        if (isChosen)
            NoticeEffectManager::Instance->SetHighlight(multipleUpgradeBtn[i]->node());
        else
            NoticeEffectManager::Instance->SetOffHighlight(multipleUpgradeBtn[i]->node());
    }
    // Both the tone and the word key are picked by the status's number, so a change in the order
    // of TankStepStatus has to be followed here and in the text table.
    constexpr std::array kTones{ButtonTone::Gold, ButtonTone::Blue, ButtonTone::Blue, ButtonTone::Gray};
    upgradeBtn->SetTone(kTones[Index(step.status)]);
    upgradeBtn->label->SetText("battle field", "upgrade status btn " + std::to_string(Index(step.status)));
    UpdateMaterialsUpgrade();
}

void HeavyTankUpLevelControl::UpdateMaterialsUpgrade() {
    const bool isForSale = step.status == TankStepStatus::levels || step.status == TankStepStatus::evolution;
    priceObj->SetActive(isForSale);
    maxLevelReachedObj->SetActive(!isForSale);
    // Kept in a field because the colours are judged again later without pricing anew. It must be
    // renewed before UpdateMoneyTextColor reads it.
    offer = Offer(UpgradeTankLevels{shownOrder, currentUpgradeValue});
    for (int i = 0; i < std::ssize(kPaid); ++i) upgradePriceText[i]->SetText(offer.price[i].DisplayNumber());
    // The diamond slot appears only when the offer is an evolution.
    priceSlot[2]->SetActive(offer.isEvolve);
    UpdateMoneyTextColor();
    UpdateNextStatsInfor();
}

void HeavyTankUpLevelControl::UpdateMoneyTextColor() {
    for (int i = 0; i < std::ssize(kPaid); ++i) {
        // Each currency is tested alone, so red marks the one that is short and not the whole
        // price.
        const bool canPay = UserAssetManager::Instance->CanPay({kPaid[i], offer.price[i]});
        upgradePriceText[i]->color = canPay ? kWhite : kShort;
    }
}

void HeavyTankUpLevelControl::UpdateTankInfor() {
    const AllInforHeavyTank& tank = Tank();
    const int level = tank.data->level;
    const std::string name = TableName(tank.fullStats.nameArmy);
    const std::array number{std::to_string(level + 1)};
    const std::string levelWord = LanguageManager::GetWord("battle", "level solider", number).value_or("");
    nameTank->SetLiteral(fmt::format("{} ({})", name, levelWord));
    starView->SetupTierStar(tank.data->tier);
    powerText->SetText("tank level", "power", {tank.Power.DisplayNumber()});
    // Levels are stored from 0 and shown from 1. A stored level of 4 with 5 more before the stop
    // reads 5/10.
    levelText->SetText("tank level", "level", {fmt::format("{}/{}", level + 1, level + step.maxUpgradeableValue + 1)});
    const std::array<int, 3> now = Shown(tank.fullStats);
    for (int i = 0; i < 3; ++i) {
        currentValue[i]->SetText(std::to_string(now[i]));
        // At most one row is picked out; a typeEffect outside 0 to 2 leaves all three plain.
        const bool isSpeciality = i == tank.fullStats.typeEffect;
        detailImage[i]->color = isSpeciality ? palette::kGold : kWhite;
        detailTextName[i]->text->color = isSpeciality ? palette::kDarkGreen : palette::kInk;
    }
    UpdateNextStatsInfor();
}

// Called both when the amount changes and when the stats change, since either one alone makes the
// preview stale.
void HeavyTankUpLevelControl::UpdateNextStatsInfor() {
    const AllInforHeavyTank& tank = Tank();
    const HeavyTankData& data = *tank.data;
    if (step.status == TankStepStatus::topped) {
        for (const Ref<Text>& text : nextValueText) text->SetText("");
        return;
    }
    // What the fusion brings: the same level, at the tier above.
    const HeavyTanksStats next =
        step.status == TankStepStatus::fusionNext
            ? HeavyTanksStats::FullStats(data.id, data.tier + 1, data.level,
                                         HeavyTanksStats::UpgradeTierStats(data.id, data.tier + 1))
            : HeavyTanksStats::FullStats(data.id, data.tier, data.level + currentUpgradeValue, tank.tierStats);
    const std::array<int, 3> after = Shown(next);
    for (int i = 0; i < 3; ++i) nextValueText[i]->SetText(std::to_string(after[i]));
}

void HeavyTankUpLevelControl::OnClickMultipleUpgradeBtn(bool isMultiple) {
    PlaySound("01_ClickNext");
    // Only the amount changes, so the step stands and just the price and the preview are redone.
    currentUpgradeValue = isMultiple ? std::max(step.maxUpgradeableValue, 1) : 1;
    NoticeEffectManager::Instance->SetHighlight(multipleUpgradeBtn[isMultiple]->node());
    NoticeEffectManager::Instance->SetOffHighlight(multipleUpgradeBtn[!isMultiple]->node());
    UpdateMaterialsUpgrade();
}

// The status decides what the press means: nothing at the cap, a move to the fusion panel when
// that comes next, otherwise a purchase. An evolution is bought with the same action as plain
// levels, with an amount of 1.
void HeavyTankUpLevelControl::OnClickUpgradeBtn() {
    if (step.status == TankStepStatus::topped) return;
    if (step.status == TankStepStatus::fusionNext) {
        ClosePanel();
        return HeavyTankUpTierControl::Instance->OpenPanel(true);
    }
    const UpgradeTankLevels action{shownOrder, currentUpgradeValue};
    // The red prices are only a hint and do not disable the button, so affordability is settled
    // here, before anything is spent.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    NoticeEffectManager::Instance->SetUpgradeEffect(*effectPos, MainMenuControl::Instance->upgradeEffect2);
    NoticeEffectManager::Instance->SetupFlashBuildUp(*stage, MainMenuControl::Instance->upgradeEffect);
    // The purchase changed the level, so the step is worked out again from it, starting from a
    // single level.
    currentUpgradeValue = 1;
    UpdateUpgradeInfor();
    UpdateTankInfor();
    for (const Ref<Text>& text : currentValue) DOTweenManager::ScaleBlinkEffect(text->node());
}

void HeavyTankUpLevelControl::OnClickResetBtn() {
    const ResetTankLevels action{shownOrder};
    const Refusal refusal = Check(action);
    // Only this refusal stops the dialog from opening. Others are left until the player confirms,
    // and the refund and the price can be seen before then.
    if (refusal.kind == Refusal::maxed) return NoticeText::Instance->ShowFlashText("battle field", "cannot reset");
    const auto refund = Refund(action);
    Dialog::Instance->OpenResetTankDialog(refund, ResetPrice(), WhileAlive(this, [this] {
                                              const ResetTankLevels reset{shownOrder};
                                              // Checked again because the balance or the tank may
                                              // have changed while the dialog was open.
                                              if (const Refusal again = Check(reset)) return ShowRefusal(again);
                                              const auto refunded = Execute(reset);
                                              // The credited amounts come from Execute, not from
                                              // the preview. They are captured by value, as the
                                              // coins play only after the dialog has closed and
                                              // this function has returned.
                                              Dialog::Instance->OnClickCloseDialog(WhileAlive(this, [this, refunded] {
                                                  for (const Currency& money : refunded)
                                                      if (money.amount > Number())
                                                          MoneyEffect::Instance->PlayCreditedMoneyEffect(
                                                              money, stage->WorldPosition(), kCoins);
                                                  SetupInfor(false, true);
                                              }));
                                          }));
}

}  // namespace wk
