/*
 * Draws a companion's card, either as a reveal or as a tile in one of three forms. Each form first
 * calls SetupProfile, which shows the bare face and hides every mark, and then turns on its own
 * marks and sets whether the card can be tapped. That order lets one object be set up again in
 * another form without keeping old marks.
 */
#include "companions/cards/beauty_card_obj.hpp"

#include "companions/data/beauty_card.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/table_name.hpp"
#include "remote/data/firebase_common_data.hpp"

namespace wk {
namespace {

const Template face("Prefabs/Card/Beauty card prefab", Template::Of<BeautyCardObj>);

}  // namespace

void BeautyCardObj::OnBuild() {
    BuildBackground();
    cardBtn->face->sprite = kit::Art("Card/face_companion");
    avaImage = kit::Picture(node(), "avaImage", at::Top(0, -220, 308, 392));
    kit::Picture(node(), "frame", at::Fill(), "Card/frame_companion");
    nameText = kit::Label(node(), "nameText", at::Bottom(0, 66, 270, 70), kit::Outlined(46));
    levelBadge = kit::Picture(node(), "levelBadge", at::TopLeft(52, -54, 96, 96), "Card/level_heart").node();
    levelText = kit::Label(*levelBadge, "levelText", at::Fill(10, 8, 10, 18), kit::Outlined(40));
    newObj = BuildNewBadge(node());

    darkPanel = kit::Picture(node(), "darkPanel", at::Fill(), "Card/dimmer").node();
    lockImage = kit::Picture(*darkPanel, "lockImage", at::Centre(0, 90, 120, 120), "Icon/lock");
    darkPanelText = kit::Words(*darkPanel, "darkPanelText", at::Centre(0, -50, 300, 150), kit::Outlined(42).Wrapped());
}

// The card's coefficient carries the companion's id, so it is turned back into an int.
void BeautyCardObj::SetupCard(const ItemCardBase& cardData) { SetupProfile(ToInt(cardData.coefficientValue)); }

void BeautyCardObj::SetupOwned(int beautyId, int level, int tier, Action action) {
    SetupProfile(beautyId, tier);
    SetLevelBeauty(level);
    // Reads the id that SetupProfile has just stored, so it must come after that call, which also
    // hides this badge.
    newObj->SetActive(PlayerPrefsManager::IsBeautyNew(id));
    AddInteractCard(std::move(action));
}

void BeautyCardObj::SetupUnlock(int beautyId, Action action) {
    SetupProfile(beautyId);
    SetDarkCard({"beauty", "not owned yet"}, false);
    AddInteractCard(std::move(action));
}

// For an id that the tables lack, only the bare face is left, without shade or text. The tap is
// removed in either case.
void BeautyCardObj::SetupLock(int beautyId) {
    SetupProfile(beautyId);
    if (const BeautyStats* stats = BeautyCard::FindStats(id))
        SetDarkCard({"beauty", "unlock condition", {std::to_string(stats->unlockLevel + 1)}}, true);
    RemoveInteractCard();
}

// The bare face, to which each form adds its own marks.
void BeautyCardObj::SetupProfile(int beautyId, int tier) {
    id = beautyId;
    const BeautyStats* stats = BeautyCard::FindStats(id);
    const std::string name = stats ? TableName(stats->beautyName) : "";
    // An unknown id clears the picture, so that a companion shown earlier does not remain.
    avaImage->sprite = stats ? LoadSource::BeautyAva(id) : Sprite();
    // Tier 0 shows the name alone; tier 2 adds " +2" to it.
    nameText->SetLiteral(tier == 0 ? name : fmt::format("{} +{}", name, tier));
    for (const Ref<Node>& mark : {levelBadge, newObj, darkPanel}) mark->SetActive(false);
}

void BeautyCardObj::SetLevelBeauty(int level) {
    levelBadge->SetActive(true);
    // A stored level 0 reads as 1, and a negative one counts as 0. The sum is taken in 64 bits, so
    // the largest int does not overflow.
    levelText->SetText(std::to_string(std::int64_t{std::max(level, 0)} + 1));
}

void BeautyCardObj::SetDarkCard(const TextData& textData, bool isLock) {
    darkPanel->SetActive(true);
    // The shade serves both forms without ownership, and only the one that waits for a level shows
    // the lock.
    lockImage->SetActive(isLock);
    darkPanelText->SetText(textData);
}

}  // namespace wk
