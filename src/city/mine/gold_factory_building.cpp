// The part of GoldFactoryControl that sells a site and hammers a factory up.
#include "city/buildings/build_construction_control.hpp"
#include "city/mine/buy_gold_factory.hpp"
#include "city/mine/gold_factory_control.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/mine/gold_mine_control.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/notice/notice_text.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

constexpr float kFadeInTime = 1;

}  // namespace

// Puts a building site on this plot and makes a tap on it open the purchase panel. isForSale
// guards the later steps until the purchase goes through.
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
    const auto& prices = GoldMineControl::Instance->priceOfFactory;
    BotViewPanel::Instance->OpenBuildFactory(node(), prices, tier, slot, UnlockLevel(BuyGoldFactory{slot}));
    // The panel and its two buttons are shared by all the sites, so they are pointed at this one
    // whenever it is opened. The type is captured by value, giving each button its own currency.
    for (const CurrencyType type : {CurrencyType::gold, CurrencyType::diamond}) {
        const auto buy = [this, type] { BuyFactory(type); };
        BuyBuildingBotViewPanel::Instance->buyFactoryBtn[Index(type)]->onClick.Set(this, buy);
    }
}

void GoldFactoryControl::BuyFactory(CurrencyType currencyType) {
    // A second tap on a buy button after the purchase ends here.
    if (!isForSale) return;
    PlaySound("build_confirm");
    const BuyGoldFactory action{orderNumberOfGoldFactory, currencyType};
    if (const Refusal refusal = Check(action)) {
        if (refusal.kind != Refusal::locked) return ShowRefusal(refusal);
        // Levels are stored from 0 and shown from 1: an unlock level of 4 reads as 5.
        return NoticeText::Instance->ShowFlashText("general", "unlock", {std::to_string(UnlockLevel(action) + 1)});
    }
    // Execute returns null just when Check refuses, and that has been ruled out above.
    FactoryEngine& engine = *Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    isForSale = false;
    BotViewPanel::Instance->OnClickCloseBotViewPanel();
    Build(engine);
}

void GoldFactoryControl::Build(FactoryEngine& engine) {
    priceFactory->Destroy();
    // The engine is already producing while the hammering goes on; the mine is told once the view
    // has been set up.
    Hammer(engine, [] { GoldMineControl::Instance->OnFactoryBuilt(); });
}

void GoldFactoryControl::SetupForUpgrade(FactoryEngine& lastEngine, Action onDone) {
    // An upgrade gets a site of its own here, as it does not pass through SetupForBuild.
    site = BuildConstructionControl::Instance->SetAnimBuild(*worldSpace, sortingOrder);
    Hammer(lastEngine, std::move(onDone));
}

void GoldFactoryControl::Hammer(FactoryEngine& engine, Action onDone) {
    posBuilding->SetActive(true);
    DOTweenManager::TweenChangeAlpha(*posBuilding, 0, 1, kFadeInTime);
    // Holds a Ref, not a plain reference, because the engine may be gone by the time the strokes
    // end. SetupFactory runs before onDone, so the callback finds this factory attached and
    // recorded as lastGoldFactory.
    const auto finish = [this, engine = Ref(engine), onDone = std::move(onDone)] {
        if (!engine) return;  // another record has been loaded meanwhile
        SetupFactory(*engine);
        Call(onDone);
    };
    // WhileAlive drops the call if this control is destroyed before the hammering ends.
    site->AnimBuild(AnimBuildTwControl::kUsualStrokes, WhileAlive(this, finish));
}

}  // namespace wk
