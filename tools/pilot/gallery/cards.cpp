// Cards and rewards: the package and reward dialogs, the reveal in each of its forms, and rows of slots.
#include "battle/data/heavy_tank_card.hpp"
#include "city/mine/gold_factory_data_manager.hpp"
#include "companions/data/beauty_card.hpp"
#include "foundation/text/language_manager.hpp"
#include "pilot/gallery.hpp"
#include "ui/cards/card_package_view_dialog.hpp"
#include "ui/cards/get_card_panel.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/rewards/reward_view_dialog.hpp"
#include "ui/top_bar/information_control.hpp"

namespace wk::pilot {
namespace {

using enum LevelCard;

// A new player's bar hides them until the barrack stands.
class ShowCounters : public Component {
    // The bar is set up in OnStart, not while the page is being put together, because it calls
    // through InformationControl's Instance, which the page adds just ahead of this component.
    void OnStart() override { InformationControl::Instance->SetupUI(true); }
};

CardPtr Money(LevelCard level, float amount, CurrencyType type) {
    return std::make_shared<CurrencyCard>(level, amount, type);
}
CardPtr Points(LevelCard level, float amount, CardNormalType type) {
    return std::make_shared<NormalCard>(level, amount, type);
}
// Level, strength and type vary from card to card, while the third constructor argument is 450 for
// every tech card made here.
CardPtr Tech(LevelCard level, float strength, CardTechType type) {
    return std::make_shared<TechCard>(level, strength, 450, type);
}

// One card each of gold, diamond and potion. The cards are made anew on each call, so two offers
// never share card objects, and claiming one purse leaves the next untouched.
CardList Purse() {
    return {Money(COMMON, 5, CurrencyType::gold), Money(RARE, 120, CurrencyType::diamond),
            Money(VERYRARE, 45, CurrencyType::potion)};
}

// Mixes five tech cards, three point cards and one money card, in all three levels, so that a
// single list runs through many card faces. With nine entries it is also the long list that
// OfferSlots builds on.
CardList Hoard() {
    return {Tech(VERYRARE, 6, CardTechType::multipleGold),
            Tech(RARE, 18, CardTechType::decreaseUpgradeMoney),
            Tech(COMMON, 15, CardTechType::decreaseFactoryTime),
            Points(COMMON, 30, CardNormalType::exp),
            Points(RARE, 10, CardNormalType::freeSpinTurn),
            Points(VERYRARE, 25, CardNormalType::vipPoint),
            Tech(RARE, 3, CardTechType::increaseDiamondPercentage),
            Tech(VERYRARE, 5, CardTechType::increaseDiamondValue),
            Money(RARE, 20, CurrencyType::diamond)};
}

CardList Recruits() {
    return {std::make_shared<HeavyTankCard>(8), std::make_shared<BeautyCard>(4),
            std::make_shared<BeautyGiftCard>(RARE, 3, CardBeautyGiftType::sapphire)};
}

// Takes ids from 0 up and stops at the first one that FindStats does not know. The ids must
// therefore run without a gap: with stats for 0, 1 and 3, only the cards for 0 and 1 would be
// listed.
CardList Tanks() {
    CardList cards;
    for (int id = 0; HeavyTankCard::FindStats(id); ++id) cards.push_back(std::make_shared<HeavyTankCard>(ToFloat(id)));
    return cards;
}

// Opens the package dialog and dresses it from the callback, since the dialog is reached through
// CardPackageViewDialogI there. The list is copied into both lambdas because the claim click comes
// long after this function has returned. A claim closes the dialog first and then hands the same
// cards to the reveal.
void OfferPackage(const CardList& cards) {
    Dialog::Instance->OpenCardPackageView(cards, CardPackageViewDialog::RewardTexts(), [cards] {
        Dialog::CardPackageViewDialogI->SetNormalBtnClaim();
        Dialog::CardPackageViewDialogI->normalBtn->onClick.AddUnowned([cards] {
            Dialog::Instance->OnClickCloseDialog();
            GetCardPanel::Instance->ShowCard(cards);
        });
    });
}

// Asks for two dialogs in a row with no close between them, which puts the package over the small
// dialog.
void OfferOverDialog() {
    Dialog::Instance->OpenNormalSmallDialog([] { SetupFeatureForNextVer(*Dialog::NormalSmallDialogI); });
    OfferPackage(Purse());
}

// The price is only a text on the button here: no click handler is added, unlike in OfferPackage.
void OfferForDiamonds() {
    Dialog::Instance->OpenCardPackageView(Purse(), CardPackageViewDialog::RewardTexts(), [] {
        Dialog::CardPackageViewDialogI->SetAutoCollectFactory();
        Dialog::CardPackageViewDialogI->normalBtnMoneyText->SetText("150");
    });
}

// Joins both lists into 3 + 9 = 12 cards, enough for several rows of slots. The inserter grows the
// vector as it goes, because it has room for the purse alone.
void OfferSlots() {
    CardList cards = Purse();
    std::ranges::copy(Hoard(), std::back_inserter(cards));
    Dialog::Instance->OpenRewardViewDialog(cards, CardPackageViewDialog::RewardTexts(), [] {
        RewardViewDialog& dialog = *Dialog::RewardViewDialogI;
        // The normal button claims the rewards once and the ads button twice over. The factor is
        // captured by value, as the loop variable is gone by the time of the click.
        for (const auto& [button, coeff] : {std::pair{dialog.normalBtn, 1}, {dialog.adsBtn, 2}}) {
            button->SetActive(true);
            button->onClick.Set(&dialog, [&dialog, coeff] {
                // The claim goes through the dialog's own rewardsView after the dialog is told to
                // close, so the dialog and its slots must outlive that call.
                Dialog::Instance->OnClickCloseDialog();
                dialog.rewardsView->ClaimAllReward(coeff);
            });
        }
    });
}

// Shared by the three offers that ask a question. Each of them shows its card, then sets up the
// form, then binds that form's own pair of buttons: true takes the card, false turns it down, and
// either answer moves the reveal on.
void BindChoice(KitButton& accept, KitButton& decline) {
    accept.onClick.AddUnowned([] { GetCardPanel::Instance->GetAndShowNext(true); });
    decline.onClick.AddUnowned([] { GetCardPanel::Instance->GetAndShowNext(false); });
}

void OfferTakeOrPutBack() {
    GetCardPanel& reveal = *GetCardPanel::Instance;
    reveal.ShowCard(Money(VERYRARE, 500, CurrencyType::diamond));
    reveal.SetupTakeOrPutBack();
    BindChoice(*reveal.collectBtn, *reveal.declineBtn);
}

void OfferCompanion() {
    GetCardPanel& reveal = *GetCardPanel::Instance;
    reveal.ShowCard(std::make_shared<BeautyCard>(16));
    reveal.SetupCollectBeauty(8, 640, 1000, 10000);
    BindChoice(*reveal.collectBtn, *reveal.declineBtn);
}

// This form has its own buttons, so the roll pair is bound in place of collect and decline.
// Rolling again counts as turning the card down.
void OfferRoll() {
    GetCardPanel& reveal = *GetCardPanel::Instance;
    reveal.ShowCard(std::make_shared<BeautyCard>(22));
    reveal.SetupRollCard({"item card", "choose"});
    BindChoice(*reveal.okRollBtn, *reveal.reRollBtn);
}

void PreviewTank() {
    GetCardPanel::Instance->ShowCard(std::make_shared<HeavyTankCard>(0));
    GetCardPanel::Instance->SetupViewUpTierTank(28, 7);
}

// Puts the money counters and the panel manager in place before any key can be pressed, since the
// offers reach the dialogs and the reveal through shared instances and not through this page. Each
// key starts one offer; the last one changes the language, so that the same offers can be looked
// at in Russian.
const GalleryPage page("cards", [](Node& root) {
    GoldFactoryDataManager::Instance->AddAndRunFactory();  // without a mine, a gold card is worth nothing
    Node& canvas = kit::ScreenCanvas(root, "Cards", Layer::SceneInterface);
    kit::Solid(canvas, "ground", at::Fill(), palette::kSand);
    // The counters, so that money flies to them.
    root.AddChild("Panels").Add<FullSizePanelManager>();
    root.AddChild("InformationControl").Add<InformationControl>();
    root.Add<ShowCounters>();
    const GalleryKey keys[] = {
        {"package", OfferOverDialog},
        {"hoard", [] { OfferPackage(Hoard()); }},
        {"recruits", [] { OfferPackage(Recruits()); }},
        {"tanks", [] { OfferPackage(Tanks()); }},
        {"priced", OfferForDiamonds},
        {"slots", OfferSlots},
        {"putBack", OfferTakeOrPutBack},
        {"companion", OfferCompanion},
        {"roll", OfferRoll},
        {"preview", PreviewTank},
        {"russian", [] { LanguageManager::Instance->LoadLanguage("Russian"); }},
    };
    AddKeyColumn(canvas, keys);
});

}  // namespace
}  // namespace wk::pilot
