// The part of GoldFactoryControl that sells a site and hammers a factory up.
#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/build_construction_control.hpp"
#include "city/mine/gold_factory_control.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/analytics/ga_manager.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "missions/records/record_manager.hpp"
#include "remote/tables/pull_source_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr float kFadeInTime = 1;
constexpr float kActionsPerBuild = 10;  // in experience

}  // namespace

void GoldFactoryControl::SetupForBuild() {
    isForSale = true;
    site = BuildConstructionControl::Instance->SetAnimBuild(*worldSpace, sortingOrder);
    BuildConstructionControl::SetupForBuilding(*site, true);
    site->SetOnClick(this, [this] { OnClickBuildBtn(); });
}

void GoldFactoryControl::OnClickBuildBtn() {
    if (!isForSale) return;
    PlaySound("09_NewFactory");
    const int slot = orderNumberOfGoldFactory;
    const int unlockLevel = PullSourceManager::commonData.factoriesStats.factoryStats[slot].unlockLevel;
    const auto& prices = GoldMineControl::Instance->priceOfFactory;
    BotViewPanel::Instance->OpenBuildFactory(node(), prices, tier, slot, unlockLevel);
    for (const CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        const auto buy = [this, type, price = prices[Index(type)], unlockLevel] {
            BuyFactory(type, price, unlockLevel);
        };
        BuyBuildingBotViewPanel::Instance->buyFactoryBtn[Index(type)]->onClick.Set(this, buy);
    }
}

void GoldFactoryControl::BuyFactory(CurrencyType currencyType, const Number& price, int unlockLevel) {
    if (!isForSale) return;
    PlaySound("build_confirm");
    UserAssetManager& purse = *UserAssetManager::Instance;
    if (purse.data.level < unlockLevel)
        return NoticeText::Instance->ShowFlashText("general", "unlock", {std::to_string(unlockLevel + 1)});
    if (!purse.SubtractCurrenciesUser({currencyType, price}, true, true)) return;

    isForSale = false;
    GoldFactoryDataManager& mine = *GoldFactoryDataManager::Instance;
    RecordManager::UpdateConstructionRecord(mine.NumberFactory(), mine.MinTier());
    FactoryEngine& engine = mine.AddAndRunFactory();

    BotViewPanel::Instance->OnClickCloseBotViewPanel();
    Build(engine);
    purse.AddExp(PullSourceManager::commonData.actionExp.Multiply(kActionsPerBuild));
    MissionDataManager::BuyFactory(1);
    GAManager::TrackBuyFactory(orderNumberOfGoldFactory);
}

void GoldFactoryControl::Build(FactoryEngine& engine) {
    priceFactory->Destroy();
    Hammer(engine, [] { GoldMineControl::Instance->OnFactoryBuilt(); });
}

void GoldFactoryControl::SetupForUpgrade(FactoryEngine& lastEngine, Action onDone) {
    site = BuildConstructionControl::Instance->SetAnimBuild(*worldSpace, sortingOrder);
    Hammer(lastEngine, std::move(onDone));
}

void GoldFactoryControl::Hammer(FactoryEngine& engine, Action onDone) {
    posBuilding->SetActive(true);
    DOTweenManager::TweenChangeAlpha(*posBuilding, 0, 1, kFadeInTime);
    const auto finish = [this, engine = Ref(engine), onDone = std::move(onDone)] {
        if (!engine) return;  // another record has been loaded meanwhile
        SetupFactory(*engine);
        Call(onDone);
    };
    site->AnimBuild(AnimBuildTwControl::kUsualStrokes, WhileAlive(this, finish));
}

}  // namespace wk
