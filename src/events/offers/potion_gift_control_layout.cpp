/*
 * Builds the potion tab: the strip with its default, Noel and sale banners, the online-reward box,
 * and a grid with one card for each pack. The amounts are written here for good, while the price
 * texts are only created and kept for SetupPacks, which fills them by the events' state.
 */
#include <fmt/format.h>

#include "engine/canvas/text.hpp"
#include "events/offers/offer_tab_layout.hpp"
#include "events/offers/potion_gift_control.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Nine packs in rows of three need 3 x 420 + 2 x 18 = 1296 in height, gaps included.
constexpr float kCardHeight = 420;

}  // namespace

void PotionGiftControl::OnBuild() {
    Node& tab = node().AddChild("potionGift", at::Fill());
    const offer_layout::Strip strip =
        offer_layout::BuildStrip(tab, "GiftOffers/banner_potion", {"reward", "potion default"}, defaultBanner);
    eventBanners[kNoelBanner] = BuildAdBanner(strip.inside, "noelPotionBanner", "GiftOffers/banner_noel",
                                              {"reward", "noel potion event", {"0"}});
    eventBanners[kSaleBanner] = BuildAdBanner(strip.inside, "salePotionBanner", "GiftOffers/banner_sale",
                                              {"reward", "sale potion event", {"0"}});
    onlReward = strip.box.node().Add<OnlineRewardControl>("gift store potions", OnlineRewardControl::RewardType::Gold,
                                                          strip.box);

    contentPg = offer_layout::BuildCardGrid(tab, kCardHeight);
    for (int order = 0; order < PotionPackTable::kPacks; ++order) {
        // The place among the children is the pack's order, on which OnClickBuyPgBtn relies to
        // find the card.
        Node& card =
            contentPg->AddChild(fmt::format("pack{}", order), at::Centre(0, 0, offer_layout::kCardWidth, kCardHeight));
        // Three packs share a picture: 0 to 2 use card 0, 3 to 5 card 1, and 6 to 8 card 2.
        kit::Picture(card, "art", at::Fill(), fmt::format("GiftOffers/potion_card_{}", order / 3));
        Node& amount = kit::Panel(card, "amountPlate", at::Centre(0, -6, 260, 66), kit::Surface::Pill).node();
        // A number's suffix is no word, in any language.
        kit::Label(amount, "amount", at::Fill(8, 0, 8, 0), kit::Outlined(40))
            .SetLiteral("× " + PotionPackTable::Potions(order).DisplayNumber());
        // Has no text yet; SetupPacks writes the full price and shows it only with a discount.
        realDiamondText[order] =
            kit::Label(card, "realDiamondText", at::Bottom(0, 136, 270, 40), kit::Outlined(34).Tinted(palette::kGold));
        buyPgBtn[order] =
            kit::PriceButton(card, "buyPgBtn", at::Bottom(0, 68, 270, 100), ButtonTone::Gold, "Card/small_diamond");
        // The price text belongs to the button. Keeping a reference lets SetupPacks change it
        // without going through the button.
        requiredDiamondText[order] = buyPgBtn[order]->price;
    }
}

}  // namespace wk
