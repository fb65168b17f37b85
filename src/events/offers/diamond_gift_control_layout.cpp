#include <fmt/format.h>

#include "engine/canvas/text.hpp"
#include "events/offers/diamond_gift_control.hpp"
#include "events/offers/offer_tab_layout.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void DiamondGiftControl::OnBuild() {
    Node& tab = node().AddChild("diamondGift", at::Fill());
    const offer_layout::Strip strip =
        offer_layout::BuildStrip(tab, "GiftOffers/banner_diamond", {"reward", "diamond default"}, defaultBanner);
    bannerBg = strip.bg;
    Node& inside = strip.inside;
    adEventBanners[kFirstGrantBanner] =
        BuildAdBanner(inside, "firstGrantBanner", "GiftOffers/banner_x2", {"reward", "x2 diamond pack"});
    adEventBanners[kXDiamondBanner] =
        BuildAdBanner(inside, "xDiamondBanner", "GiftOffers/banner_x15", {"reward", "x1.5 diamond pack", {"0"}});
    onlReward = strip.box.node().Add<OnlineRewardControl>("gift store diamonds", OnlineRewardControl::RewardType::Gold,
                                                          strip.box);

    packDiamondContent = offer_layout::BuildCardGrid(tab, 560);
    for (int order = 0; order < DiamondPackTable::kPacks; ++order) {
        Node& card = packDiamondContent->AddChild(fmt::format("pack{}", order), at::Centre(0, 0, 380, 560));
        kit::Picture(card, "art", at::Fill(), fmt::format("GiftOffers/diamond_card_{}", order));
        packageSaveBanner[order] =
            kit::Words(card, "packageSaveBanner", at::Top(0, -22, 330, 60), kit::Outlined(36),
                       order == 0 ? TextData{"reward", "pack value first"} : TextData{"reward", "pack value", {"0"}});
        Node& amount = kit::Panel(card, "amountPlate", at::Centre(0, -88, 290, 78), kit::Surface::Pill).node();
        kit::Label(amount, "amount", at::Fill(8, 0, 8, 0), kit::Outlined(46),
                   "x " + Number(DiamondPackTable::diamonds[order]).DisplayNumber());
        packageEventBanner[order] = card.AddChild("packageEventBanner", at::Centre(0, 0, 372, 80));
        kit::Picture(*packageEventBanner[order], "ribbon", at::Fill(), "GiftOffers/bonus_ribbon");
        packageEventText[order] = kit::Words(*packageEventBanner[order], "packageEventText", at::Fill(40, 8, 40, 16),
                                             kit::Outlined(32), {"reward", "first grant bonus", {""}});
        packBtn[order] =
            kit::TextButton(card, "packBtn", at::Bottom(0, 26, 300, 116), ButtonTone::Green, {"reward", "take pack"});
    }
}

}  // namespace wk
