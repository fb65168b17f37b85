/*
 * Fills the bottom sheet with one offer, a factory or a building, and colours its two buy buttons
 * by what the purse can pay. Either opening method goes through ShowOffer, which stores the price,
 * swaps the description and redraws the buttons. A button's colour depends on isLocked,
 * currentPrice and the purse together, so isLocked has to be settled before ShowOffer is called.
 */
#include "city/sheet/buy_building_bot_view_panel.hpp"

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/construction_picture.hpp"
#include "city/mine/gold_mine_upgrade_display.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "ui/focus/focus_panel_manager.hpp"

namespace wk {
namespace {

const char* SoundOf(BuildingType type) {
    switch (type) {
        case BuildingType::Barrack: return "sfx_construction_task_center";
        case BuildingType::MainBuilding: return "sfx_construction_headquarter";
        case BuildingType::Gift: return "sfx_construction_shop";
        default: return "09_NewFactory";
    }
}

}  // namespace

void BuyBuildingBotViewPanel::OpenBuyFactoryPanel(const SitePrice& price, int type, int factoryNumber, int unlockLv) {
    PlaySound("09_NewFactory");
    // Levels count from 0 and are shown from 1: with unlockLv 4 the text says 5, a player at level
    // 3 is locked out and one at level 4 is not.
    isLocked = UserAssetManager::Instance->data.level < unlockLv;
    ShowOffer(price, GoldMineUpgradeDisplay::factorySprite(type), true);
    BotViewPanel::Instance->titleText->SetText("gold mine upgrade", "buy panel");
    nameFactoryText->SetInserts({std::to_string(factoryNumber + 1)});
    tierFactoryText->SetInserts({std::to_string(type + 1)});
    unlockText->SetInserts({std::to_string(unlockLv + 1)});
    descriptionFactoryText->SetText("build sheet", "factory description");
    descriptionFactoryText->AddText({.category = "gold mine upgrade", .key = "factory effect 0", .linking = "\n"});

    // The purse can change while the offer is open and make a price payable or not; OnExitPanel
    // takes this listener off again.
    UserAssetManager::OnChangeCurrencies.Add(this, [this](CurrencyType currency) { UpdateBtnColor(currency); });
    BotViewPanel::OnExitPanel = [this] {
        UserAssetManager::OnChangeCurrencies.Remove(this);
        FocusPanelManager::Instance->SetOffFocusDarkPanel();
    };
}

void BuyBuildingBotViewPanel::OpenBuyMainTwPanel(const SitePrice& price, BuildingType towerType) {
    PlaySound(SoundOf(towerType));
    isLocked = false;
    ShowOffer(price, ConstructionPicture(towerType), false);
    BotViewPanel::Instance->titleText->SetText("general", "blank text", {TableName(towerNames[Index(towerType)])});
    descriptionMainTwText->SetText("main menu", std::string(EnumName(towerType)));
    BotViewPanel::OnExitPanel = [] { FocusPanelManager::Instance->SetOffFocusDarkPanel(); };
}

void BuyBuildingBotViewPanel::ShowOffer(const SitePrice& price, Sprite picture, bool isFactory) {
    currentPrice = price;
    ava->sprite = std::move(picture);
    descriptFactoryObj->SetActive(isFactory);
    descriptTwObj->SetActive(!isFactory);
    UpdateBuyBtn();
}

// What costs nothing is one button that says so: a price of 0 in gold beside another in diamonds reads as a fault.
void BuyBuildingBotViewPanel::UpdateBuyBtn() {
    constexpr float kGoldBtnX = -250;
    // Gold alone decides; the diamond price is not looked at.
    const bool isFree = currentPrice[Index(CurrencyType::gold)] == Number{};
    for (const CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        KitButton& button = *buyFactoryBtn[Index(type)];
        button.icon->SetActive(!isFree);
        button.price->SetText(isFree ? LanguageManager::GetWord("build sheet", "free").value_or("")
                                     : currentPrice[Index(type)].DisplayNumber());
        UpdateBtnColor(type);
    }
    buyFactoryBtn[Index(CurrencyType::diamond)]->SetActive(!isFree);
    // The same button serves each offer, so its place is set both ways: the middle when it stands
    // alone, and otherwise the -250 that the layout gave it.
    buyFactoryBtn[Index(CurrencyType::gold)]->node().placement.position.x = isFree ? 0 : kGoldBtnX;
}

void BuyBuildingBotViewPanel::UpdateBtnColor(CurrencyType type) {
    // buyFactoryBtn has just two places, so another currency must be dropped before it is used as
    // an index.
    if (type != CurrencyType::gold && type != CurrencyType::diamond) return;
    KitButton& button = *buyFactoryBtn[Index(type)];
    button.SetTone(isLocked ? ButtonTone::Gray : type == CurrencyType::gold ? ButtonTone::Gold : ButtonTone::Blue);
    const bool canPay = UserAssetManager::Instance->CanPay({type, currentPrice[Index(type)]});
    // A locked button keeps its plain face whatever the purse holds, so that the gray tone is not
    // mixed with the colour for too little money.
    button.face->color = canPay || isLocked ? kWhite : GameController::notEnoughMoneyColorBtn;
}

}  // namespace wk
