// The steps of StoryControl that open the tech centre: its building, auto-collect, and the first very rare card.
#include <algorithm>

#include "city/assets/user_asset_manager.hpp"
#include "city/buildings/building_manager.hpp"
#include "city/buildings/construction_manager.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "city/overlay/tech_board.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "city/surroundings/wall_env_manager.hpp"
#include "city/tech/panel_store_tech.hpp"
#include "city/tech/tech_data_manager.hpp"
#include "engine/core/delays.hpp"
#include "events/store/item_store_manager.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "story/script/story_control.hpp"
#include "story/script/story_elements.hpp"
#include "story/tutorial/tutorial_data_manager.hpp"
#include "story/tutorial/tutorial_manager.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/dialog/dialog.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/panel/full_size_panel_manager.hpp"

namespace wk {
namespace {

using story::CameraTo, story::PressBuy, story::Say, story::TapSite;
using tut::Assistant, tut::kBeast, tut::kCommander;
using enum tut::Side;

constexpr int kTechDiamonds = 10;
constexpr int kSsrSteps = 6;
// The chapter-2 reward's card: the gold tech, whose page comes first in the store.
constexpr CardTechType kSsrType = CardTechType::multipleGold;

bool IsVeryRare(const std::shared_ptr<TechCardStore>& card) {
    return card && card->techData && card->techData->level == LevelCard::VERYRARE;
}

void RecordSsrCard() { TutorialDataManager::Instance->AddDoneTut(TutorialData::introSSRTechCard); }
void RecordAutoFocus() { TutorialDataManager::Instance->AddDoneTut(TutorialData::introAutoCollect); }

}  // namespace

void StoryControl::BuildTechBuilding() {
    BuildingManager* centre = ConstructionManager::GetBuilding(BuildingType::TechCenter);
    centre->SetupForBuild();
    const auto showSite = [centre] {
        centre->ShowGround();
        CameraTo(centre->node().WorldPosition());
    };
    Play({TutorialData::buildTechBuilding,
          {{Say(kBeast, Left, {"d14_0"})},
           {Say(kCommander, Right, {"d14_1"}), showSite},
           {TapSite(*centre->ground)},
           {PressBuy()}}},
         Then(&StoryControl::OpenTechFeatures));
    FullSizePanelManager::Instance->ClosePanel();
}

void StoryControl::OpenTechFeatures() {
    UserAssetManager::Instance->AddCurrenciesUser({CurrencyType::diamond, Number(kTechDiamonds)});
    LocalDataManager::SaveSoon();
    UIMainMenuControl::Instance->autoCollectFactory->SetActive(true);
    UIMainMenuControl::Instance->researchTech->SetActive(true);
    WallEnvManager::Instance->citizen1->techPoint->isActive = true;
    IntroAutoCollect();
}

// A frame later, so that whatever the closing panel starts as it goes has run first. A player whose auto-collect runs
// already has found it, and its button stays off until the run ends: the step would hold them behind it till then.
void StoryControl::IntroAutoCollect() {
    FullSizePanelManager::Instance->ClosePanel();
    Start(CallAtEndOfFrameIE([this] {
        if (GoldFactoryDataManager::isAutoCollect) return RecordAutoFocus();
        Play({TutorialData::introAutoCollect,
              {{tut::Wait{4}},
               {Say(Assistant(), Left, {"d15_0"})},
               {tut::FocusBtnAction{UIMainMenuControl::Instance->autoCollectBtn.Get()}},
               {tut::FocusBtnAction{Dialog::CardPackageViewDialogI->normalBtn.Get()}}}},
             RecordAutoFocus);
    }));
}

// Without the card, or a row to open the store with, there is nothing to show, and the step is over.
void StoryControl::IntroUseSSRCard() {
    const TechBoard& board = *UIMainMenuControl::Instance->inforTechBoard;
    Button* row = board.listRunningTechInfor[Index(kSsrType)].obj.Get();
    if (!row || std::ranges::none_of(TechDataManager::Instance->EngineOf(kSsrType).listStoredTechCards, IsVeryRare))
        return RecordSsrCard();
    Play({TutorialData::introSSRTechCard,
          {{Say(Assistant(), Left, {"d16_0"})},
           {Say(Assistant(), Left, {"d16_1"})},
           {tut::FocusBtnAction{board.openInforTechBoardBtn.Get(), Right}},
           {tut::FocusBtnAction{row, Right}, Then(&StoryControl::GetNextIntroSSRCard)}},
          kSsrSteps},
         RecordSsrCard);
    FullSizePanelManager::Instance->ClosePanel();
}

// The store lists the rarer cards first, but the card must be the very rare one. The dialog that it opens is closed
// again: the card is the player's to use.
void StoryControl::GetNextIntroSSRCard() {
    const std::vector<CardStoreObj>& cards = ItemStoreManager::Instance->panelStore[Index(kSsrType)]->listStoredCard;
    const auto card =
        std::ranges::find_if(cards, [](const CardStoreObj& stored) { return IsVeryRare(stored.cardData); });
    if (card == cards.end() || !card->cardObj) {
        // The engine drops a tutorial whose target is missing, and its end with it: the flag is recorded first.
        RecordSsrCard();
        return TutorialManager::Instance->PlayContinueTut({{tut::FocusBtnAction{}}});
    }
    TutorialManager::Instance->PlayContinueTut({{tut::FocusBtnAction{card->cardObj->cardBtn.Get()}},
                                                {tut::FocusBtnAction{Dialog::NormalSmallDialogI->closeBtn.Get()}}});
}

}  // namespace wk
