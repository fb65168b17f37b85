// The face of a companion's card, in the reveal and as her tile in the list of companions.
#pragma once

#include "ui/cards/card_obj.hpp"

namespace wk {

class BeautyCardObj : public CardObj {
public:
    void SetupCard(const ItemCardBase& cardData) override;

    // As a tile: she is the player's, can be had, or waits for a higher level.
    void SetupOwned(int beautyId, int level, int tier, Action action);
    void SetupUnlock(int beautyId, Action action);
    void SetupLock(int beautyId);

    int id = 0;
    Ref<Node> newObj;

private:
    void OnBuild() override;

    void SetupProfile(int beautyId, int tier = 0);
    void SetLevelBeauty(int level);
    void SetDarkCard(const TextData& textData, bool isLock);

    Ref<Image> avaImage;
    Ref<Text> nameText;
    Ref<Node> levelBadge;
    Ref<Text> levelText;
    Ref<Node> darkPanel;
    Ref<Image> lockImage;
    Ref<ChangeTextLanguageControl> darkPanelText;
};

}  // namespace wk
