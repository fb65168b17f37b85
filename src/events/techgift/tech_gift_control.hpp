// The gift store's first tab: two card packages, each for a video and then cooling down, and a box that draws a very
// rare tech card to take or put back.
#pragma once

#include <array>

#include "city/data/tech_card.hpp"
#include "engine/tween/tween.hpp"
#include "events/techgift/claim_video_package.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

class RigPlayer;

class TechGiftControl : public Singleton<TechGiftControl> {
public:
    struct VideoRewardPgObj {
        Ref<Button> packageBtn;
        Ref<Image> cdImage;  // a radial fill over the package while it cools down
        Ref<Text> cdText;
        // From the package's node: its children "packageBtn", "cdImage" and "cdText".
        void AssignObject(Node& parent);
    };

    static std::string PackageNote(int order) { return "package" + std::to_string(order); }

    std::array<VideoRewardPgObj, kVideoPackages> videoRewardPgObjs;
    CardList itemPg1, itemPg2;
    Ref<KitButton> boxBtn, openBoxBtn;
    Ref<RigPlayer> npcAnim;

    // From the gift store's start, once its tab notes exist.
    void Init();
    void OnClickPackage(int packageOrder);
    void OnClickBoxBtn();
    void OnClickReopenBtn();

    void InitPackVideoReward();
    void SetupPackCd(int packOrder);
    void SetupNormalPack(int packOrder);

    // While the store is open.
    void PlayFigure();
    void StopFigure();

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnRewardVideoClockChange(int packOrder, bool isRun);
    void OnRewardVideoTimeChange(int packOrder, int seconds);
    void ClaimPackage(int packageOrder);
    void TakeBoxCard();
    const CardList& CardsOf(int packageOrder) const { return packageOrder == 0 ? itemPg1 : itemPg2; }

    std::array<Ref<Node>, kVideoPackages> packageObjs;
    std::array<Tween, kVideoPackages> fills;
    std::shared_ptr<TechCard> drawnCard;
};

}  // namespace wk
