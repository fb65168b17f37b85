// The gift store's hot sale: a list of one-time offers, of which the no-ads banner is the first.
#pragma once

#include "ui/kit/buttons.hpp"

namespace wk {

class ScrollView;

class HotSaleGiftControl : public Component {
public:
    Ref<ScrollView> scrollContent;
    Ref<Node> noAdsBanner, soldOutNote;
    Ref<KitButton> grantBtn;

    void GrantNoAds();

private:
    void OnBuild() override;
    void OnStart() override;
    void ShowOffers();
};

}  // namespace wk
