/*
 * Lays out the offer's picture, words and buy buttons on a slab got from BotViewPanel::AddContent,
 * with the factory's and the building's descriptions in the same rectangle, of which ShowOffer
 * shows one at a time.
 */
#include "city/buildings/construction_picture.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"
#include "ui/kit/kit.hpp"

namespace wk {

void BuyBuildingBotViewPanel::OnBuild() {
    bgBuildFactory = BotViewPanel::AddContent(node(), "bgBuildFactory");
    Node& paper = kit::Panel(*bgBuildFactory, "paper", at::Fill(36, 96, 36, 196), kit::Surface::Paper).node();
    ava = AddConstructionWindow(paper, at::Left(212, 0, 372, 372));
    // The picture is centred on 212 and 372 wide, so it ends at 398 and the words start 30 clear
    // of it.
    constexpr Placement kBesidePicture = at::Fill(428, 24, 30, 24);

    descriptFactoryObj = paper.AddChild("descriptFactoryObj", kBesidePicture);
    Node& factory = *descriptFactoryObj;
    // The table and key stay as given here; OpenBuyFactoryPanel only fills in the number.
    nameFactoryText = kit::Words(factory, "nameFactoryText", at::TopLeft(230, -40, 460, 72), kit::Ink(54).Left(),
                                 {"build sheet", "factory name", {""}});
    Node& pill = kit::Panel(factory, "tier", at::TopRight(-108, -40, 216, 68), kit::Surface::Pill).node();
    tierFactoryText = kit::Words(pill, "tierFactoryText", at::Fill(16, 2, 16, 4), kit::Outlined(38),
                                 {"build sheet", "factory tier", {""}});
    unlockText = kit::Words(factory, "unlockText", at::TopBand(80, 52), kit::Ink(38).Left().Tinted(palette::kBrown),
                            {"build sheet", "unlock level", {""}});
    descriptionFactoryText =
        kit::Words(factory, "descriptionFactoryText", at::Fill(0, 144, 0, 0), kit::Prose(42).Left().Top());

    descriptTwObj = paper.AddChild("descriptTwObj", kBesidePicture);
    descriptionMainTwText = kit::Words(*descriptTwObj, "descriptionMainTwText", at::Fill(), kit::Prose(46).Left());

    const auto buyButton = [this](const char* name, float x, ButtonTone tone, const char* icon) -> KitButton& {
        return kit::PriceButton(*bgBuildFactory, name, at::Bottom(x, 100, 440, 156), tone, icon,
                                {"build sheet", "build"});
    };
    // The order must be gold, then diamond, because the buttons are looked up by Index(type). Each
    // is 440 wide and they stand 500 apart, which leaves 60 between them.
    buyFactoryBtn = {buyButton("buyGoldBtn", -250, ButtonTone::Gold, "Card/small_gold"),
                     buyButton("buyDiamondBtn", 250, ButtonTone::Blue, "Card/small_diamond")};
}

}  // namespace wk
