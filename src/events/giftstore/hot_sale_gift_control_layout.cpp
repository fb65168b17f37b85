/*
 * Builds the hot sale's scrolling list with two alternative entries, the offer banner and the
 * sold-out note. Both are created here, and ShowOffers later turns one on and the other off.
 */
#include "engine/widgets/scroll_view.hpp"
#include "events/giftstore/grant_no_ads.hpp"
#include "events/giftstore/hot_sale_gift_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

constexpr float kBannerHeight = 980;
constexpr float kNoteHeight = 420;

}  // namespace

void HotSaleGiftControl::OnBuild() {
    scrollContent = kit::List(node(), "scrollContent", at::Fill(20, 20, 20, 20), 30);
    Node& content = *scrollContent->content;

    // Parts hang from the banner's top edge by negative offsets to their centres, while the button
    // is placed from the bottom, so a change of kBannerHeight moves the button but not the rest.
    noAdsBanner = kit::Panel(content, "noAdsBanner", at::TopBand(0, kBannerHeight), kit::Surface::Row).node();
    // Shares its centre with the picture; at 800 wide against 460, the rays reach 170 past it on
    // either side.
    kit::Rays(*noAdsBanner, "rays", at::Top(0, -340, 800, 800), palette::kGold);
    kit::Picture(*noAdsBanner, "picture", at::Top(0, -340, 460, 420), "GiftStore/no_ads");
    kit::Ribbon(*noAdsBanner, "ribbon", at::Top(0, -90, 700, 130), {"gift store", "no ads title"});
    kit::Words(*noAdsBanner, "description", at::Top(0, -700, 980, 150), kit::Prose(42), {"gift store", "no ads text"});
    Node& potions = noAdsBanner->AddChild("potions", at::Top(0, -590, 400, 80));
    kit::Picture(potions, "icon", at::Left(40, 0, 80, 80), "Card/small_potion");
    // Reads the constant that the grant credits, so the banner shows +5000 and follows any change
    // to it.
    kit::Label(potions, "amount", at::Fill(90, 0, 0, 0), kit::Ink(52).Left(), "+" + std::to_string(kNoAdsPotions));
    grantBtn = kit::TextButton(*noAdsBanner, "grantBtn", at::Bottom(0, 80, 520, 140), ButtonTone::Gold,
                               {"gift store", "get free"});

    soldOutNote = kit::Panel(content, "soldOutNote", at::TopBand(0, kNoteHeight), kit::Surface::Groove).node();
    kit::Picture(*soldOutNote, "picture", at::Left(180, 0, 280, 260), "GiftStore/no_ads");
    kit::Words(*soldOutNote, "text", at::Fill(360, 40, 40, 40), kit::Prose(44), {"gift store", "sold out"});
}

}  // namespace wk
