// The gift store's potion tab: nine packs sold for diamonds, at half price while a potion event runs.
#pragma once

#include <array>
#include <string_view>

#include "events/offers/ad_banner.hpp"
#include "events/offers/potion_packs.hpp"

namespace wk {

class BuildingManager;
class KitButton;
class OnlineRewardControl;
class Text;

class PotionGiftControl : public Singleton<PotionGiftControl> {
public:
    static constexpr int kFlyingIcons = 15;
    static constexpr std::string_view kNote = "onl reward 3";
    enum BannerKind { kNoelBanner, kSaleBanner };

    std::array<AdBanner, 2> eventBanners;
    Ref<Node> defaultBanner, contentPg;
    Ref<OnlineRewardControl> onlReward;
    std::array<Ref<KitButton>, PotionPackTable::kPacks> buyPgBtn;
    std::array<Ref<Text>, PotionPackTable::kPacks> requiredDiamondText, realDiamondText;
    bool isFirstOpenPanel = true;

    // By the gift store, once its tab notes are in the building's tree.
    void Init(BuildingManager& building, std::string_view tabNote);
    void InitEventBanner();
    void OnClickBuyPgBtn(int order);
    void UpdateNoelPotionEventTime(int time);
    void UpdateSalePotionEventTime(int time);
    // As the gift store shows tab `order`.
    void SetupPanel(int order);
    void OnOnlRewardChangeState(bool hasReward);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void SetupPacks();

    float hiddenTitleX = 0;
    Ref<BuildingManager> giftStore;
};

}  // namespace wk
