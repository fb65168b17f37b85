/*
 * Keeps one row per tech type in step with that type's running card, and slides the board in and
 * out. OnCreate hooks the rows to the card events, OnStart paints every row once, and after that
 * each event repaints the row of its own type. A running row gets its countdown from the engine's
 * ticks, while RefreshRow sets value, colour, icon and the idle time. OnBuild must have filled the
 * row array before OnCreate reads it.
 */
#include "city/overlay/tech_board.hpp"

#include "city/tech/tech_data_manager.hpp"
#include "events/store/item_store_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/buttons.hpp"
#include "ui/notice/notice_effect_manager.hpp"
#include "ui/notice/notice_text.hpp"

namespace wk {
namespace {

constexpr float kSlideVelocity = 3000;
constexpr NoticeSpot kNoticeSpot{{-90, -22.5f}, {1, 1}};

}  // namespace

void RunningTechInfor::UpdateText(int time) const { timeText->SetText(Master::ConvertSecond(time)); }

void TechBoard::OnCreate() {
    RunTechTypeManager::OnStartUseCard.Add(this, [this](const auto& card) { RefreshRow(card->techType); });
    RunTechTypeManager::OnEndUseCard.Add(this, [this](const auto& card) {
        RefreshRow(card->techType);
        NoticeText::Instance->ShowFlashText("item card", "time out card");
    });
    const auto onStoreChange = [this](const auto& stored) { RefreshNotice(stored->techData->techType); };
    RunTechTypeManager::OnAddCard.Add(this, onStoreChange);
    RunTechTypeManager::OnRemoveCard.Add(this, onStoreChange);

    for (RunTechTypeManager* engine : TechDataManager::Instance->runTechTypeEngine) {
        const RunningTechInfor& row = listRunningTechInfor[Index(engine->techType)];
        // The row is held by reference, which works because it lives in the board's own fixed
        // array. The click handler below copies the type instead, so it does not depend on the
        // loop variable.
        engine->onMinTimeRun.Add(this, [&row](int seconds) { row.UpdateText(seconds); });
        row.obj->onClick.Add(this, [type = engine->techType] { ItemStoreManager::OpenOn(type); });
    }
    openInforTechBoardBtn->onClick.Add(this, [this] { Slide(); });
}

void TechBoard::OnStart() {
    for (const RunTechTypeManager* engine : TechDataManager::Instance->runTechTypeEngine) RefreshRow(engine->techType);
}

void TechBoard::RefreshRow(CardTechType type) const {
    const RunningTechInfor& row = listRunningTechInfor[Index(type)];
    const RunTechTypeManager& engine = TechDataManager::Instance->EngineOf(type);
    const bool isRunning = engine.RunningCardNumber() > 0;
    TechDataManager::Instance->SetupDescripRunningBuff(*row.valueText, type, true);
    row.valueText->text->color = isRunning ? LoadSource::cardLevelColor[engine.runningLevelMax] : kWhite;
    row.icon->sprite = LoadSource::TechSprite(type, isRunning ? engine.runningLevelMax : 0);
    // A running row is left alone, since UpdateText writes its countdown; an idle one is reset so
    // that the last countdown does not linger.
    if (!isRunning) row.timeText->SetText("0");
    RefreshNotice(type);
}

void TechBoard::RefreshNotice(CardTechType type) const {
    Node& row = listRunningTechInfor[Index(type)].obj->node();
    if (TechDataManager::Instance->EngineOf(type).IsHasUseableCard())
        NoticeEffectManager::Instance->SetNoticeIcon(row, kNoticeSpot);
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(row);
}

void TechBoard::Slide() {
    PlaySound("board_slide");
    Tweens::Kill(node());
    // The flag is set in both directions and cleared only when closing completes. From closed, a
    // press reads false and opens to 418; a press during that slide reads true and sends the board
    // back to -315. A press while it is closing also reads true, so it goes on closing.
    const bool isOpening = !std::exchange(isOpenTechInforBoard, true);
    DOTweenManager::TweenMoveAnchorVelocityX(node(), isOpening ? kOpenX : kClosedX, kSlideVelocity)
        .OnComplete(this, [this, isOpening] {
            isOpenTechInforBoard = isOpening;
            ShowHandle(isOpening);
        });
}

void TechBoard::ShowHandle(bool isOpen) const {
    iconTechBoard->SetActive(!isOpen);
    arrow->rotation = isOpen ? 0 : -180;
    arrow->placement.position.x = isOpen ? 8 : 52;
    arrow->SetScale(isOpen ? 1 : 0.55f);
}

}  // namespace wk
