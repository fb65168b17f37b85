// A large card of one tank or one soldier kind, standing on its own rather than in a reveal of reward cards.
#pragma once

#include "battle/data/battle_data.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class HeavyTankStarView;

class HeavyTankUpgradeView : public Component {
public:
    static constexpr Vec2 kSize{352, 536};

    enum class Background { Plain, Gold, Gray, Red };

    // The barrack's forms, from the tank at a list position: the second leaves the "new" badge off.
    void Setup1(TankPosition inforListOrder);
    void Setup2(TankPosition inforListOrder);
    void SetupMaterialCard(int tier);
    void SetupMaterialCard(int id, int tier);
    void SetupDefaulFusedCard(bool isSource);
    // A kind just obtained, at the tier of its rarity; a tank as it stands; a soldier kind.
    void SetupShowNewHeavyTank(int id);
    void SetupShowHeavyTank(int id, int tier, int level);
    void SetupSoldier(int id);
    void ResetCard();

    Ref<KitButton> bgBtn;  // its face is the card's background
    Ref<Node> newImage;
    Ref<Image> typeImage;
    Ref<HeavyTankStarView> starView;
    Ref<Image> tankImage;
    Ref<Text> levelText;
    Ref<Text> nameText;
    Ref<Node> inTeamBg;
    Ref<Node> inTeamImage;
    Ref<Node> vIcon;
    Ref<Node> darkLayer;

private:
    void OnBuild() override;
    // Takes off every mark; each form puts back its own.
    void SetupFrame(Background background);
    void SetupStats(int id);
    void UpdateData(TankPosition inforListOrder);
    void SetTier(int tier);
    void SetLevel(int level);
};

}  // namespace wk
