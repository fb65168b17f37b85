// The gift store's diamond tab: six free packs, with a strip of banners that names the bonus running.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "events/offers/ad_banner.hpp"
#include "events/offers/diamond_packs.hpp"

namespace wk {

class BuildingManager;
class KitButton;
class OnlineRewardControl;

class DiamondGiftControl : public Singleton<DiamondGiftControl> {
public:
    static constexpr float animTime = 0.5f;
    static constexpr float displayBannerTime = 5.0f;
    static constexpr int kFlyingIcons = 15;
    static constexpr float kCardHeight = 500;
    static constexpr std::string_view kNote = "onl reward 2";
    enum BannerKind { kFirstGrantBanner, kXDiamondBanner };

    Ref<Node> bannerBg, defaultBanner, packDiamondContent;
    std::array<AdBanner, 2> adEventBanners;
    Ref<OnlineRewardControl> onlReward;
    std::array<Ref<KitButton>, DiamondPackTable::kPacks> packBtn;
    std::array<Ref<Node>, DiamondPackTable::kPacks> packageEventBanner;  // the bonus label of each card
    std::array<Ref<ChangeTextLanguageControl>, DiamondPackTable::kPacks> packageEventText, packageSaveBanner;
    std::vector<int> listEvents;  // the banners that apply, in order
    int currentBanner = 0;        // into `listEvents`

    // By the gift store, once its tab notes are in the building's tree.
    void Init(BuildingManager& building, std::string_view tabNote);
    void ShowGetDiamondDialog(int order);
    void InitEventBanner();
    void UpdateDiamondEventTime(int time);
    void OnOnlRewardChangeState(bool hasReward);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void RunBannerStrip();
    Task RotateBannersIE();
    void NextBanner();
    void SetValueLabel(int order);
    void SetBonusLabel(int order);

    float undisplayBannerPos = 0;
    bool isStarted = false;
    TaskHandle rotation;
    Ref<BuildingManager> giftStore;
};

}  // namespace wk
