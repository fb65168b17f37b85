/*
 * Shows one companion with her figures and swaps between two models, the normal one and the second
 * outfit. SetupBeauty must run before the panel opens, because it sets currentPreviewID and makes
 * the normal model that ShowPanel needs. HidePanel only switches the models off, so that they can
 * be shown again, while ClosePanel or a change of companion destroys them. Data events redraw just
 * the figures they affect, and only for the companion on show.
 */
#include "companions/scene/preview_beauty_panel.hpp"

#include <fmt/format.h>

#include "city/assets/user_asset_manager.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "companions/collection/beauty_models.hpp"
#include "companions/data/beauty_card.hpp"
#include "companions/data/beauty_stats.hpp"
#include "companions/dates/date_beauty_panel.hpp"
#include "companions/dates/start_date.hpp"
#include "companions/scene/background_beauty_manager.hpp"
#include "companions/scene/full_size_panel_beauty_scene_manager.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/audio/music_global.hpp"
#include "foundation/text/formats.hpp"
#include "foundation/text/table_name.hpp"
#include "ui/notice/refusal_notice.hpp"

namespace wk {
namespace {

// Levels are stored from 0 but shown from 1, so this 2 appears as level 3 in the note that
// OnCreate fills.
constexpr int kNudeLevel = 2;

std::string Percent(float value) { return FloatText(value) + std::string(BeautyDataManager::GetParameterAttribute(0)); }

// Named after what she wears.
Ref<RigPlayer> AddModel(Node& parent, std::string name, const std::string& rig) {
    RigPlayer& model = parent.AddChild(std::move(name)).Add<RigPlayer>(rig);
    return &model;
}

}  // namespace

// The assistant's answer is 0, so at any level from 0 up ShowPanel finds nothing left to unlock
// and keeps the button for the look hidden.
int PreviewBeautyPanel::GetUnlockNudeBeautyLv(int beautyId) {
    return beautyId == UserAssetManager::Instance->data.assistantBeautyId ? 0 : kNudeLevel;
}

void PreviewBeautyPanel::OnCreate() {
    diamondDateText->SetText(Number(BeautyDataManager::diamondDate).DisplayNumber());
    desNudeText->SetText("beauty", "des nude", {std::to_string(kNudeLevel + 1)});
    dateBtn->onClick.Add(this, [this] { OnClickDate(); });
    previewNudeBtn->onClick.Add(this, [this] { OnClickPreviewNude(); });
    backNudePanelBtn->onClick.Add(this, [this] { OnClickBackNude(); });
    // Wraps a redraw so that it runs only for the companion on show. The model is tested as well
    // as the id, since currentPreviewID keeps its last value after ClosePanel has destroyed the
    // models.
    const auto ifOnShow = [this](auto show) {
        return [this, show](const BeautyData& beauty) {
            if (beauty.id == currentPreviewID && currentBeautyObj) show(beauty);
        };
    };
    BeautyDataManager::OnBeautyGetExp.Add(this, ifOnShow([this](const BeautyData& beauty) { SetIntimacy(beauty); }));
    BeautyDataManager::OnBeautyLevelChange.Add(this, ifOnShow([this](const BeautyData& beauty) {
                                                   SetLevel(beauty);
                                                   SetAttribute(beauty);
                                               }));
    BeautyDataManager::OnBeautyTierUp.Add(this, ifOnShow([this](const BeautyData& beauty) {
                                              SetTierAndName(beauty);
                                              SetAttribute(beauty);
                                          }));
}

void PreviewBeautyPanel::SetupBeauty(int id) {
    // The old models must go before the id changes hands: models are made only where none exists,
    // so the former companion would otherwise stand under the new one's name. With the same id, a
    // model that is still there is used again.
    if (currentPreviewID != id) DestroyModels();
    currentPreviewID = id;
    if (!currentBeautyObj) currentBeautyObj = AddModel(*listBeautyTrans, "normal", NormalRig(id));
    if (const auto beauty = BeautyDataManager::Instance->data.GetBeauty(id)) SetupBeautyProfile(*beauty);
}

void PreviewBeautyPanel::SetupBeautyProfile(const BeautyData& beauty) {
    SetIntimacy(beauty);
    SetLevel(beauty);
    SetTierAndName(beauty);
    tradeText->SetText("beauty", fmt::format("trade {}", beauty.id));
    if (const BeautyStats* stats = BeautyCard::FindStats(beauty.id))
        effectDescriptionText->SetText("buff", fmt::format("des buff {}", stats->buffId));
    SetAttribute(beauty);
}

void PreviewBeautyPanel::SetIntimacy(const BeautyData& beauty) {
    const Number total = BeautyDataManager::ExpAtLevel(beauty.level);
    intimacyText->SetText("beauty", "intimacy", {beauty.currentExp.DisplayNumber(), total.DisplayNumber()});
    // The divisor is at least 1, so a level whose total is 0 causes no division by zero. With 30
    // of 120 the bar is a quarter full.
    intimacyBar->SetFraction(ToFloat(beauty.currentExp.IntValue()) / ToFloat(std::max(total.IntValue(), 1)));
}

void PreviewBeautyPanel::SetLevel(const BeautyData& beauty) {
    // A stored level of 4 is shown as 5. The sum is made in 64 bits, so adding 1 to the largest
    // 32-bit level does not overflow.
    levelText->SetText("beauty", "level", {std::to_string(std::int64_t{beauty.level} + 1)});
}

void PreviewBeautyPanel::SetTierAndName(const BeautyData& beauty) {
    const BeautyStats* stats = BeautyCard::FindStats(beauty.id);
    const std::string name = stats ? TableName(stats->beautyName) : "";
    // Tier 0 leaves the bare name, and tier 2 adds +2 after it. Without stats the name part is
    // empty.
    beautyName->SetLiteral(beauty.tier > 0 ? fmt::format("{} +{}", name, beauty.tier) : name);
}

// The second figure is what she started with, whatever her level.
void PreviewBeautyPanel::SetAttribute(const BeautyData& beauty) {
    const BeautyStats* stats = BeautyCard::FindStats(beauty.id);
    effectValuesText[0]->SetText(Percent(beauty.GetAttribute()));
    effectValuesText[1]->SetText("+" + Percent(stats ? stats->defaultCoeff : 0));
}

void PreviewBeautyPanel::OnClickPreviewNude() {
    detailPanel->SetActive(false);
    previewNudePanel->SetActive(true);
    ShowModel(currentBeautyObj, false);
    // The second model is made at the first look and kept for later ones until DestroyModels.
    if (!currentBeautyNudeObj)
        currentBeautyNudeObj = AddModel(*listBeautyTrans, "outfit", OutfitRig(currentPreviewID, 0));
    ShowModel(currentBeautyNudeObj, true);
    // The look borrows the date's backdrop; both OnClickBackNude and ShowPanel put the preview's
    // own back.
    BackgroundBeautyManager::Instance->SetBg(BackgroundBeautyManager::kDate);
    FullSizePanelBeautySceneManager::Instance2->SetPreviewNudePanel();
}

void PreviewBeautyPanel::OnClickBackNude() {
    detailPanel->SetActive(true);
    previewNudePanel->SetActive(false);
    ShowModel(currentBeautyNudeObj, false);
    ShowModel(currentBeautyObj, true);
    BackgroundBeautyManager::Instance->SetBg(BackgroundBeautyManager::kPreview);
    FullSizePanelBeautySceneManager::Instance2->SetPreviewBeautyPanel();
}

void PreviewBeautyPanel::OnClickDate() {
    const StartDate action{currentPreviewID};
    // A refusal has to end the call here, because the id that Execute returns is used below
    // without a test for empty.
    if (const Refusal refusal = Check(action)) return ShowRefusal(refusal);
    const std::optional<int> id = Execute(action);
    MusicGlobal::Instance->PlayBuySound();
    DateBeautyPanel::Instance->Date(*id);
    DateBeautyPanel::Instance->OpenPanel(true);
}

// A missing model is skipped, so callers can pass currentBeautyNudeObj even if the outfit has
// never been looked at. Each showing plays idle anew.
void PreviewBeautyPanel::ShowModel(const Ref<RigPlayer>& model, bool isShown) {
    if (!model) return;
    model->node().SetActive(isShown);
    if (isShown) model->Play("idle");
}

void PreviewBeautyPanel::ShowPanel() {
    FullSizePanel::ShowPanel();
    // No model means that SetupBeauty has not run since the last ClosePanel, so there is nobody to
    // show.
    if (!currentBeautyObj) return;
    // Every showing returns to the details and the normal model, even if the panel was hidden
    // during a look at the outfit.
    detailPanel->SetActive(true);
    previewNudePanel->SetActive(false);
    BackgroundBeautyManager::Instance->SetBg(BackgroundBeautyManager::kPreview);
    ShowModel(currentBeautyNudeObj, false);
    ShowModel(currentBeautyObj, true);
    FullSizePanelBeautySceneManager::Instance2->SetPreviewBeautyPanel();
    const auto beauty = BeautyDataManager::Instance->data.GetBeauty(currentPreviewID);
    // For a companion other than the assistant the button shows at stored levels 0 and 1 and is
    // gone from 2 on. One who is not in the player's data gets no button either.
    previewNudeBtn->SetActive(beauty && beauty->level < GetUnlockNudeBeautyLv(currentPreviewID));
}

// Also on the back key over her second outfit, which must not stay over the next companion.
void PreviewBeautyPanel::HidePanel() {
    FullSizePanel::HidePanel();
    detailPanel->SetActive(false);
    previewNudePanel->SetActive(false);
    ShowModel(currentBeautyObj, false);
    ShowModel(currentBeautyNudeObj, false);
}

// Unlike HidePanel, this gives the models up, and the next SetupBeauty makes a new one.
void PreviewBeautyPanel::ClosePanel() {
    FullSizePanel::ClosePanel();
    DestroyModels();
}

void PreviewBeautyPanel::DestroyModels() {
    // The loop goes over pointers to the two fields so that it clears the fields themselves; the
    // null is what later tells SetupBeauty and OnClickPreviewNude to make a model.
    for (Ref<RigPlayer>* model : {&currentBeautyObj, &currentBeautyNudeObj}) {
        if (*model) (*model)->node().Destroy();
        *model = nullptr;
    }
}

}  // namespace wk
