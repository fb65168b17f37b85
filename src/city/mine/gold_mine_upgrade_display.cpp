/*
 * Runs the upgrade panel for one factory at a time, and the auto-collect offer that goes with it.
 * SetupGoldFactoryUpgradePanel points the panel at a factory, either from the map or by stepping
 * to a neighbour, and then refreshes each part from that factory's engine. Events from the purse,
 * the buffs and auto-collect keep the parts current in between, and OnUpdate moves the production
 * bar. The engine can be absent, so handlers that may run at any time test Engine() before they
 * use it.
 */
#include "city/mine/gold_mine_upgrade_display.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buffs/buff_manager.hpp"
#include "city/data/tech_card.hpp"
#include "city/mine/buy_auto_collect.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/panel_upgrade_control.hpp"
#include "city/mine/upgrade_factory_dialog.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/scene/main_menu_control.hpp"
#include "engine/particles/particle_system.hpp"
#include "events/store/item_store_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "missions/main/main_mission.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

using Mine = GoldFactoryDataManager;

// This row comes after the four upgrade kinds. It shows the value of a diamond find and has no
// level, so WireButtons gives it no upgrade handler.
constexpr int kDiamondValueRow = kFactoryUpgradeCount;

struct RowBuff {
    int row;
    Buff* buff;
    CardTechType techType;
};

// Capacity is missing from this table because its row shows no buff. WireButtons and WatchBuffs
// both go through the table, so a new entry gets its store button and its updates together.
constexpr std::array<RowBuff, 4> kRowBuffs{{
    {kSpeedUpgrade, &BuffManager::IncreaseFactorySpeed, CardTechType::decreaseFactoryTime},
    {kDiamondUpgrade, &BuffManager::IncreaseFactoryDiamondPercentage, CardTechType::increaseDiamondPercentage},
    {kGoldUpgrade, &BuffManager::MultipleMinedGoldFactory, CardTechType::multipleGold},
    {kDiamondValueRow, &BuffManager::IncreaseFactoryDiamondValue, CardTechType::increaseDiamondValue},
}};

// Auto-collect comes with one card of the second video package.
CardList AutoCollectCards() {
    return CardPackage::GetTotalCardsInPackage(PullSourceManager::commonData.listVideoRewardPgDatas[1].cardPackageId);
}

}  // namespace

Sprite GoldMineUpgradeDisplay::factorySprite(int tier) { return kit::Art("Mine/factory" + std::to_string(tier)); }

// Tiers 0 and 1 share the first badge; tier 3 gets index 2.
Sprite GoldMineUpgradeDisplay::RareBadge(int tier) { return LoadSource::RareSprite(std::max(tier - 1, 0)); }

void GoldMineUpgradeDisplay::OnCreate() {
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType type) { UpdateMoneyAllButtonsUpgrade(type); });
    Mine::OnAutoCollect.Add(this, [this](bool isOn) { SetUIAutoCollect(isOn); });
    // This opens the advanced tools during play, at the moment the chapter's reward is taken.
    // InitPanel covers the case where the chapter was already behind the player.
    MainMission::OnGetRewardDoneChapter.Add(this, [this](int chapter) {
        if (chapter == kAdvancedChapter) UnlockFeature(true);
    });
    WireButtons();
}

void GoldMineUpgradeDisplay::WireButtons() {
    // It returns a handler that holds its own copy of the type, because the handler runs long
    // after the loop that registered it.
    const auto openStore = [](CardTechType type) { return [type] { ItemStoreManager::OpenOn(type); }; };
    for (int row = 0; row < kFactoryUpgradeCount; ++row) {
        goldMineUpgrade[row]->upgradeBtn->onClick.Add(this, [this, row] { OnClickUpgradeIndexBtn(row); });
        goldMineUpgrade[row]->discountValueBtn->onClick.Add(this, openStore(CardTechType::decreaseUpgradeMoney));
    }
    for (const RowBuff& shown : kRowBuffs)
        goldMineUpgrade[shown.row]->cardBuffBtn->onClick.Add(this, openStore(shown.techType));
    for (int i = 0; i < std::ssize(multipleUpgradeBtn); ++i)
        multipleUpgradeBtn[i]->onClick.Add(this, [this, i] { OnClickMultipleUpgradeBtn(i); });
    // The bool is also the index: nextBtn[0] steps back and nextBtn[1] steps forward.
    for (const bool isNext : {false, true}) {
        nextBtn[isNext]->onClick.Add(this, [this, isNext] {
            // The neighbour is looked up at the click and not when the button was shown, and a
            // step to a slot that has no running factory is ignored.
            if (GoldFactoryControl* other = Neighbour(isNext)) SetupGoldFactoryUpgradePanel(*other, false, isNext);
        });
    }
    upgradeBtn->onClick.Add(this, [this] { OpenTierDialog(); });
    inforBtn->onClick.Add(this, [this] {
        if (Engine()) Dialog::Instance->OpenInforFactoryDialog(Engine()->factoryData->tier, currentGoldMineDisplay);
    });
    autoCollectBtn->onClick.Add(this, [this] { OpenDialogAutoCollect(); });
}

void GoldMineUpgradeDisplay::InitPanel() {
    UnlockFeature(MissionDataManager::Instance->mainData.currentMainMissionChapter > kAdvancedChapter);
    const int baseDiamond = PullSourceManager::commonData.factoriesStats.baseDiamond;
    goldMineUpgrade[kDiamondValueRow]->SetValue(std::to_string(baseDiamond) + " /time");
    NoticeEffectManager::Instance->SetSquareEffect(autoCollectBtn->icon->node());
    HighlightMultiple();
    WatchBuffs();
}

void GoldMineUpgradeDisplay::WatchBuffs() {
    for (const RowBuff& shown : kRowBuffs) {
        const auto show = [this, shown] { goldMineUpgrade[shown.row]->SetBuff(*shown.buff, Index(shown.techType)); };
        shown.buff->OnBuffTotalChange.Add(this, show);
        // The event reports changes only, so the row is filled once by hand.
        show();
    }
    BuffManager::DecreaseFactoryUpgradeMoney.OnBuffTotalChange.Add(this, [this] { UpdateDiscount(); });
}

void GoldMineUpgradeDisplay::UnlockFeature(bool isUnlock) {
    tools->SetActive(isUnlock);
    // Speed and gold stay visible for everyone; only these three rows wait for the unlock. The
    // casts give the list a single element type.
    for (const int row : {int{kDiamondUpgrade}, int{kCapacityUpgrade}, kDiamondValueRow})
        goldMineUpgrade[row]->SetActive(isUnlock);
    SetupContentSize(isUnlock);
}

void GoldMineUpgradeDisplay::ShowPanel() {
    FullSizePanel::ShowPanel();
    PanelUpgradeControl::Instance->bannerBtn->SetActive(false);
    goldEffectPar->Play();
}

void GoldMineUpgradeDisplay::HidePanel() {
    FullSizePanel::HidePanel();
    goldEffectPar->Stop();
}

void GoldMineUpgradeDisplay::OnUpdate() {
    if (IsOpen && Engine()) productProgressBar->SetFraction(Engine()->progressValue);
}

void GoldMineUpgradeDisplay::OpenGoldFactoryUpgrade(GoldFactoryControl& goldFactory, bool anim) {
    // A site for sale and a factory still being hammered up have no engine, and the panel has
    // nothing to show for them.
    if (!goldFactory.factoryEngine) return;
    // The panel is opened before it is filled, since UpdateCapacity does nothing while IsOpen is
    // false.
    OpenPanel(anim);
    contentUpgrade->SetOffset(0);
    SetupGoldFactoryUpgradePanel(goldFactory, true, true);
}

// The view passed in must have an engine, which both callers check, because the steps below use
// Engine() without a test. `isOpenByTw` means that the panel itself has just come in, so the
// picture is changed without a slide.
void GoldMineUpgradeDisplay::SetupGoldFactoryUpgradePanel(GoldFactoryControl& goldFactory, bool isOpenByTw,
                                                          bool isNext) {
    PlaySound("01_ClickNext");
    // The view and its slot are set before anything else, as the helpers below read them.
    currentGoldMine = goldFactory;
    currentGoldMineDisplay = goldFactory.orderNumberOfGoldFactory;
    SetupImageFactory(!isOpenByTw, isNext);
    UpdateNextBtn();
    UpdateTierNotice();
    typeFactoryImage->sprite = RareBadge(Engine()->factoryData->tier);
    factoryName->SetText("gold mine upgrade", "factory title",
                         {std::to_string(currentGoldMineDisplay + 1), std::to_string(Mine::Instance->NumberFactory())});
    UpdateDiscount();
    UpdateBonus();
    // The bar jumps to this factory's fill first. Otherwise the tween in UpdateCapacity would
    // start from the fill of the factory shown before.
    capacityProgressBar->SetFraction(Engine()->ContainerFill());
    UpdateCapacity();
}

void GoldMineUpgradeDisplay::SetupImageFactory(bool anim, bool isNext) {
    constexpr float kSlide = 460;
    constexpr float kSlideTime = 0.15f;
    // Two images take turns. After the swap, entry 0 is the spare one that comes in with the new
    // picture, and entry 1 is the old one that leaves.
    if (anim) std::swap(factoryImage[0], factoryImage[1]);
    Image& shown = *factoryImage[0];
    shown.sprite = factorySprite(Engine()->factoryData->tier);
    if (!anim) return;

    // Stepping forward, the new picture comes from x = 460 to 0 while the old one goes from 0 to
    // -460; stepping back mirrors this.
    const Vec2 side{isNext ? kSlide : -kSlide, 0};
    Image& leaving = *factoryImage[1];
    DOTweenManager::TweenMoveAnchorTime(leaving.node(), {}, -side, kSlideTime);
    DOTweenManager::TweenChangeAlpha(leaving, 1, 0, kSlideTime);
    DOTweenManager::TweenMoveAnchorTime(shown.node(), side, {}, kSlideTime);
    DOTweenManager::TweenChangeAlpha(shown, 0, 1, kSlideTime);
}

// One that is still being hammered up cannot be stepped to.
GoldFactoryControl* GoldMineUpgradeDisplay::Neighbour(bool isNext) const {
    const int slot = currentGoldMineDisplay + (isNext ? 1 : -1);
    // The range is tested before GetFactory, which insists on a view in the slot. From slot 0 a
    // step back gives -1, and so no neighbour.
    if (slot < 0 || slot >= Mine::Instance->NumberFactory()) return nullptr;
    GoldFactoryControl& view = GoldMineControl::Instance->GetFactory(slot);
    return view.factoryEngine ? &view : nullptr;
}

void GoldMineUpgradeDisplay::UpdateNextBtn() {
    for (const bool isNext : {false, true}) nextBtn[isNext]->SetActive(Neighbour(isNext) != nullptr);
}

void GoldMineUpgradeDisplay::UpdateTierNotice() {
    const bool hasNextTier = Engine()->factoryData->tier < Mine::factoryTierMax;
    // The notice lights up when all four levels are at their highest and a higher tier exists. It
    // has to be switched off as well, because the same button serves every factory.
    if (hasNextTier && Mine::Instance->IsUpgradeAble(currentGoldMineDisplay))
        NoticeEffectManager::Instance->SetNoticeIcon(upgradeBtn->node());
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(upgradeBtn->node());
}

void GoldMineUpgradeDisplay::OpenTierDialog() {
    const auto setup = [this] {
        // The setup is a callback and reads the factory when it runs, so the engine is tested
        // again here although it was there at the click.
        if (!Engine()) return;
        const int tier = Engine()->factoryData->tier;
        // At the highest tier there is nothing left to buy, so the dialog only informs.
        if (tier == Mine::factoryTierMax)
            Dialog::UpgradeFactoryDialogI->SetupInforFactory(tier);
        else
            Dialog::UpgradeFactoryDialogI->SetupUpgradeFactory(tier, currentGoldMineDisplay);
    };
    if (Engine()) Dialog::Instance->OpenUpgradeFactory(WhileAlive(this, setup));
}

void GoldMineUpgradeDisplay::UpdateCapacity() {
    constexpr float kFillSpeed = 1;
    if (!IsOpen || !Engine()) return;
    const FactoryEngine& engine = *Engine();
    // A tween still under way is ended first, or two of them would pull the same fill to different
    // ends. The label shows the exact count at once, while the bar follows.
    Tweens::Kill(*capacityProgressBar->fill);
    DOTweenManager::TweenFillImageVelocity(*capacityProgressBar->fill, engine.ContainerFill(), kFillSpeed);
    capacityProgressBar->label->SetText(std::to_string(engine.factoryData->currentCapacity) + "/" +
                                        std::to_string(engine.productCapacity));
}

void GoldMineUpgradeDisplay::SetUIAutoCollect(bool isOn) {
    constexpr int kEmpty = 0;
    constexpr int kTicked = 2;
    // The button is off for as long as auto-collect runs, so this panel does not sell it a second
    // time before the countdown ends.
    autoCollectBtn->SetInteractable(!isOn);
    autoCollectBtn->icon->sprite = MainMenuControl::TickBox(isOn ? kTicked : kEmpty);
    UIMainMenuControl::Instance->SetAutoCollect(isOn);
}

void GoldMineUpgradeDisplay::OpenDialogAutoCollect() {
    const auto setup = [this] {
        CardPackageViewDialog& dialog = *Dialog::CardPackageViewDialogI;
        dialog.SetAutoCollectFactory();
        dialog.descriptText->AddText({.category = "gold mine upgrade", .key = "auto collect hint", .linking = "\n"});
        // The price comes from the same kind of action that OnClickBuyAutoCollect checks and
        // executes, so label and payment have one source.
        dialog.normalBtnMoneyText->SetText(Offer(BuyAutoCollect{}).amount.DisplayNumber());
        dialog.normalBtn->onClick.Set(this, [this] { OnClickBuyAutoCollect(); });
    };
    const std::array<TextData, 2> texts{{{"UI", "auto collect feature"}, {"noel wheel event", "reward dialog random"}}};
    Dialog::Instance->OpenCardPackageView(AutoCollectCards(), texts, WhileAlive(this, setup));
}

// The card comes with the payment, not with OnAutoCollect, which a reloaded record raises too.
void GoldMineUpgradeDisplay::OnClickBuyAutoCollect() {
    const BuyAutoCollect action;
    // A refused purchase ends here, with the dialog still open and nothing executed.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    Dialog::Instance->OnClickCloseDialog();
    UpdateCapacity();
    GetCardPanel::Instance->ShowCard(Master::RandomInList(AutoCollectCards()));
}

}  // namespace wk
