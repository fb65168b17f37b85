/*
 * Shows one factory on the mine's ground and passes the player's taps on to its engine. OnCreate
 * wires the lasting listeners and hides everything; SetupFactory later attaches an engine, and
 * from then on its events drive the picture. A new product shows the container, fills its bar and
 * sets it swinging, and a payout hides it and lets the money rise. RemoveFactory returns the
 * control to its empty state. isActive says whether a factory stands here, and factoryEngine is
 * null when none does.
 */
#include "city/mine/gold_factory_control.hpp"

#include "city/buildings/construction_manager.hpp"
#include "city/mine/anim_factory.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/money/money_up.hpp"
#include "ui/settings/setting_dialog.hpp"
#include "ui/widgets/click_2d_item.hpp"

namespace wk {
namespace {

constexpr float kFillSpeed = 1;
constexpr float kSwingAngle = 5;
constexpr float kSwingStep = 0.1f;
constexpr float kSwingRest = 1;

}  // namespace

void GoldFactoryControl::OnCreate() {
    buildingBtn->OnClick.Add(this, [this] { OnClickBuildingBtn(); });
    productCapacityObj->onClick.Add(this, [this] { OnClickGetProduct(); });
    ConstructionManager::OnChangeInforCity.Add(this, [this](bool isShown) { DisplayInformationGoldMine(isShown); });
    GoldFactoryDataManager::OnAutoCollect.Add(this, [this](bool isOn) { OnAutoCollectChange(isOn); });
    InitOrder();
    InitStateObj();
    posBuilding->SetActive(false);
}

void GoldFactoryControl::InitOrder() {
    sortingOrder = Master::OrderOnMap(node().WorldPosition());
    posBuilding->sorting.order = sortingOrder;
    // The tap area shares the building's order, so taps and drawing agree on which of two
    // overlapping buildings is in front.
    buildingBtn->node().Get<HitArea>()->sorting.order = sortingOrder;
    // One above the building, or the moving parts could vanish behind it.
    animFactory->SetupAnimOrderInLayer(sortingOrder + 1);
}

void GoldFactoryControl::InitStateObj() {
    buildingBtn->interactable = false;
    upgradeInformationPanel->SetActive(false);
    statusBar->SetActive(false);
    productCapacityObj->SetActive(false);
    x2Image->SetActive(false);
    capacityProgressImage->fillAmount = productProgressImage->fillAmount = 0;
}

void GoldFactoryControl::SetupFactory(FactoryEngine& engine) {
    // Set first, because DisplayInformationGoldMine and OnAutoCollectChange below both test it.
    isActive = true;
    factoryEngine = engine;
    engine.OnEarnMoney.Add(this, [this](CurrencyType, bool isCrit) { SetupOnFactoryEarnMoney(isCrit); });
    engine.OnGetMoneyFromFactory.Add(this, [this](const auto& paid) { SetupOnGetMoneyFromContainer(paid); });

    posBuilding->SetActive(true);
    buildingBtn->interactable = true;
    animFactory->PlayAnimWorking();
    nameText->SetText("gold mine upgrade", "factory name", {std::to_string(orderNumberOfGoldFactory + 1)});
    UpdateInformationGoldFactory();
    DisplayInformationGoldMine(Dialog::SettingDialogI->inforFactoryToggle->IsOn());
    // Shows products that were already waiting in the container. The auto-collect step comes after
    // it, so when a spell is running they are collected and hidden again at once.
    InitCapacity();
    OnAutoCollectChange(GoldFactoryDataManager::isAutoCollect);
    GoldMineControl::Instance->lastGoldFactory = this;
}

void GoldFactoryControl::RemoveFactory() {
    // Makes a second call, or one on an empty plot, do nothing. The exchange also clears the flag
    // before the rest is taken down.
    if (!std::exchange(isActive, false)) return;
    factoryEngine = nullptr;
    StopAnimNoticeCapacity();
    animFactory->RemoveFactory();
    InitStateObj();
}

void GoldFactoryControl::OnClickBuildingBtn() { GoldMineUpgradeDisplay::Instance->OpenGoldFactoryUpgrade(*this, true); }

void GoldFactoryControl::OnClickGetProduct() {
    if (factoryEngine) factoryEngine->GetAllProducts();
}

void GoldFactoryControl::ShowLevel(ChangeTextLanguageControl& label, const GoldFactoryData& factory, int kind) {
    if (GoldFactoryDataManager::IsMaxLevel(factory, kind))
        label.SetText("gold mine upgrade", "level max");
    else
        label.SetText("gold mine upgrade", "level", {std::to_string(factory.upgradedNumber[kind] + 1)});
}

// Needs an attached engine, which it reads without a test.
void GoldFactoryControl::UpdateInformationGoldFactory() {
    for (int kind = 0; kind < kFactoryUpgradeCount; ++kind)
        ShowLevel(*levelUpgradeText[kind], *factoryEngine->factoryData, kind);
    // A larger container is no longer full.
    Tweens::Kill(*capacityProgressImage);
    // Set directly, with the running fill tween killed first, or that tween would go on towards
    // the old share: 10 of 20 products is 0.5, and after a rise to 40 places it is 0.25.
    capacityProgressImage->fillAmount = factoryEngine->ContainerFill();
    fullImage->SetActive(factoryEngine->IsFull());
}

void GoldFactoryControl::DisplayInformationGoldMine(bool isShown) {
    upgradeInformationPanel->SetActive(isShown && isActive);
}

void GoldFactoryControl::OnAutoCollectChange(bool isOn) {
    if (!isActive) return;
    // Collects what was waiting when the spell begins, as the container is hidden from then on.
    if (isOn) OnClickGetProduct();
    statusBar->SetActive(!isOn);
}

void GoldFactoryControl::SetProgressImageValue() {
    if (factoryEngine) productProgressImage->fillAmount = factoryEngine->progressValue;
}

void GoldFactoryControl::InitCapacity() {
    if (factoryEngine->factoryData->currentCapacity > 0) ShowProducts();
}

void GoldFactoryControl::ShowProducts() {
    const auto& products = factoryEngine->factoryData->productInContainer;
    productCapacityObj->SetActive(true);
    fullImage->SetActive(factoryEngine->IsFull());
    // The container can hold both kinds at once, so each icon is decided by its own amount.
    for (const CurrencyType type : {CurrencyType::gold, CurrencyType::diamond})
        ActiveProductText(type, products[Index(type)] > 0);
    ArrangeProducts();
    AnimNoticeCapacity();
}

void GoldFactoryControl::ActiveProductText(CurrencyType currencyType, bool isShown) {
    productContainerObj[Index(currencyType)]->SetActive(isShown);
    // The diamonds alone get a figure; gold shows just its icon.
    if (isShown && currencyType == CurrencyType::diamond)
        diamondText->SetText(factoryEngine->factoryData->productInContainer[Index(currencyType)].DisplayNumber());
}

void GoldFactoryControl::SetupOnFactoryEarnMoney(bool isCrit) {
    // Comes before the auto-collect return, so a critical product is announced during a spell as
    // well.
    if (isCrit) AnimX2();
    if (GoldFactoryDataManager::isAutoCollect) return;  // it is collected within the frame
    ShowProducts();
    Tweens::Kill(*capacityProgressImage);
    DOTweenManager::TweenFillImageVelocity(*capacityProgressImage, factoryEngine->ContainerFill(), kFillSpeed);
    GoldMineUpgradeDisplay& screen = *GoldMineUpgradeDisplay::Instance;
    // The upgrade screen is shared, so it is refreshed just when it shows this very slot.
    if (screen.CurrentSlot() == orderNumberOfGoldFactory) screen.UpdateCapacity();
}

void GoldFactoryControl::SetupOnGetMoneyFromContainer(const std::vector<Currency>& currencies) {
    StopAnimNoticeCapacity();
    productCapacityObj->SetActive(false);
    // A fill tween left running would raise the bar again after it has been emptied.
    Tweens::Kill(*capacityProgressImage);
    capacityProgressImage->fillAmount = 0;
    moneyUp->ShowCurrencies(currencies);
}

// Keeps itself going: a swing, a rest of 1 second, then this method again. Stopping first means
// that a new product restarts the rhythm instead of adding a second one on top.
void GoldFactoryControl::AnimNoticeCapacity() {
    StopAnimNoticeCapacity();
    DOTweenManager::SwingObj(productCapacityObj->node(), kSwingAngle, kSwingStep, [this] {
        animCapacityCorou = Start(Master::WaitAndDoIE(kSwingRest, [this] { AnimNoticeCapacity(); }));
    });
}

// Covers both halves of the rhythm, the waiting task and the swing itself. The rotation is reset
// because a swing cut short may leave the container tilted.
void GoldFactoryControl::StopAnimNoticeCapacity() {
    animCapacityCorou.Stop();
    Tweens::Kill(productCapacityObj->node());
    productCapacityObj->node().rotation = 0;
}

void GoldFactoryControl::AnimX2() {
    // The fade runs on the image and the scaling on its node, so both are killed before a new
    // critical hit starts over.
    Tweens::Kill(*x2Image);
    Tweens::Kill(x2Image->node());
    Restart(x2Corou, AnimX2IE());
}

Task GoldFactoryControl::AnimX2IE() {
    constexpr float kOvershoot = 1.1f;
    constexpr float kPopTime = 0.2f;
    constexpr float kFadeTime = 1;
    x2Image->SetActive(true);
    // The previous run faded the image to 0, and without this the next one would be invisible.
    x2Image->color.a = 1;
    // Pops from nothing to 1.1 in 0.2 seconds, settles to 1 in another 0.2 and fades for 1: about
    // 1.4 seconds in all.
    co_await DOTweenManager::TweenScale(x2Image->node(), 0.0f, kOvershoot, kPopTime);
    co_await DOTweenManager::TweenScale(x2Image->node(), 1.0f, kPopTime);
    co_await DOTweenManager::TweenChangeAlpha(*x2Image, 0, kFadeTime);
    x2Image->SetActive(false);
}

}  // namespace wk
