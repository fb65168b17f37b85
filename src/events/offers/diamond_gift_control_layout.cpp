/*
 * Builds the diamond tab: the strip with its default and event banners, the online-reward box, and
 * a grid with one card for each pack. It fills the references that the tab's other methods use,
 * and leaves the event-dependent words as placeholders for InitEventBanner to set.
 */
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
    // The reward control lives on the box's own node and is given that button to work with.
    onlReward = strip.box.node().Add<OnlineRewardControl>("gift store diamonds", OnlineRewardControl::RewardType::Gold,
                                                          strip.box);

    packDiamondContent = offer_layout::BuildCardGrid(tab, kCardHeight);
    for (int order = 0; order < DiamondPackTable::kPacks; ++order) {
        // Cards must be added in pack order and nothing else put among them, since
        // ShowGetDiamondDialog finds a card by `Child(order)`.
        Node& card = packDiamondContent->AddChild(fmt::format("pack{}", order),
                                                  at::Centre(0, 0, offer_layout::kCardWidth, kCardHeight));
        kit::Picture(card, "art", at::Fill(), fmt::format("GiftOffers/diamond_card_{}", order));
        // Pack 0 has a text without an insert, which is why SetValueLabel passes it over. The
        // others show "0" until that method fills them.
        packageSaveBanner[order] =
            kit::Words(card, "packageSaveBanner", at::Top(0, -44, 290, 54), kit::Outlined(36),
                       order == 0 ? TextData{"reward", "pack value first"} : TextData{"reward", "pack value", {"0"}});
        // This is the amount without a bonus, so it stays fixed: pack 0 reads 150 even while its
        // label promises 300.
        Node& amount = kit::Panel(card, "amountPlate", at::Centre(0, -90, 260, 68), kit::Surface::Pill).node();
        // A number's suffix is no word, in any language.
        kit::Label(amount, "amount", at::Fill(8, 0, 8, 0), kit::Outlined(42))
            .SetLiteral("× " + Number(DiamondPackTable::diamonds[order]).DisplayNumber());
        // The ribbon and the words are children of this node, so SetBonusLabel shows or hides both
        // with one call.
        packageEventBanner[order] = card.AddChild("packageEventBanner", at::Centre(0, 4, 364, 96));
        kit::Picture(*packageEventBanner[order], "ribbon", at::Fill(), "GiftOffers/bonus_ribbon");
        packageEventText[order] = kit::Words(*packageEventBanner[order], "packageEventText", at::Fill(26, 6, 26, 14),
                                             kit::Outlined(32).Wrapped(), {"reward", "first grant bonus", {""}});
        packBtn[order] =
            kit::TextButton(card, "packBtn", at::Bottom(0, 72, 270, 104), ButtonTone::Green, {"reward", "take pack"});
    }
}

}  // namespace wk
