// The timed packs in the city: an icon with its countdown for each running pack, and the banner that offers it.
#pragma once

#include <array>
#include <deque>

#include "engine/core/node.hpp"

namespace wk {

class Button;
class ChangeTextLanguageControl;
class KitButton;
class Text;

class GiftPackageUI : public Singleton<GiftPackageUI> {
public:
    std::array<Ref<Node>, 2> packageBox;
    std::array<Ref<KitButton>, 2> packageBtn;
    std::array<Ref<Text>, 2> packageTimeText;

    Ref<Node> giftPanel;
    std::array<Ref<Node>, 2> giftBanners;
    Ref<ChangeTextLanguageControl> bannerTimeText;
    Ref<KitButton> viewTechCardsPackBtn;
    Ref<KitButton> grantBtn;
    Ref<KitButton> closeBtn;

    // The head is the banner on screen.
    const std::deque<int>& Queue() const { return listShowBanner; }
    int CurrentBanner() const { return currentBanner; }

    void OnStartPack(int packOrder);
    void OnPackChangeTime(int packOrder, int time);
    void OnEndPack(int packOrder);
    void ShowBanner();
    void OnClickClose();
    void GrantGiftPack(int order);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;

    void QueueBanner(int packOrder);

    std::deque<int> listShowBanner;
    int currentBanner = -1;
};

}  // namespace wk
