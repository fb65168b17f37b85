// The face of a tank's card: in the reveal and, a little smaller, in the barrack and the fusion slots.
#pragma once

#include "battle/data/battle_data.hpp"
#include "ui/cards/card_obj.hpp"

namespace wk {

class HeavyTankStarView;

class HeavyTankCardObj : public CardObj {
public:
    static constexpr Vec2 kListSize{296, 448};
    static constexpr int kNoLevel = -1;

    void SetupCard(const ItemCardBase& cardData) override;
    void SetupCardInBarrack(TankPosition inforListOrder);
    // Fusion slots: one that asks for any tank of a tier, one that asks for this very kind, and an empty one.
    void SetupMaterialCard(int tier);
    void SetupMaterialCard(int id, int tier);
    void SetupDefaulFusedCard(bool isSource);

    void SetTierAndLevel(int level, int tier);
    void SetupStats(int rareLevel, int tier, int id, int level, std::string_view name);
    void ResetCard();

    Ref<Node> newImage;
    Ref<Node> inTeamBg;
    Ref<Node> inTeamImage;
    Ref<Node> vIcon;  // chosen for fusion
    Ref<Node> darkLayer;

private:
    enum class Background { Plain, Gold, Gray, Red };

    void OnBuild() override;

    // Takes off the "new" badge, the line-up frame and the dimming.
    void SetupFrame(Vec2 size, Background background);
    void SetupKind(int id, int tier, int level);
    void HideTank();

    Ref<Node> parts;
    Ref<Image> heroImage;
    Ref<Image> typeImage;
    Ref<HeavyTankStarView> starView;
    Ref<Text> levelText;
    Ref<Text> nameText;
};

}  // namespace wk
