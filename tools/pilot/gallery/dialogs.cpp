// Dialogs and panels over a map that can be dragged. The line at the top reports what last happened.
#include "battle/field/battle_field_messages.hpp"
#include "chat/stickers/sticker_messages.hpp"
#include "city/assets/asset_messages.hpp"
#include "city/camera/camera_main_menu.hpp"
#include "city/camera/event_on_map.hpp"
#include "city/data/tech_card.hpp"
#include "city/tech/tech_card_messages.hpp"
#include "companions/dates/date_messages.hpp"
#include "engine/render/picking.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "events/offers/offer_messages.hpp"
#include "events/spins/spin_messages.hpp"
#include "missions/government/government_messages.hpp"
#include "missions/rewards/reward_messages.hpp"
#include "pilot/gallery.hpp"
#include "remote/account/account_messages.hpp"
#include "remote/login/login_messages.hpp"
#include "ui/cards/card_messages.hpp"
#include "ui/dialog/common_messages.hpp"
#include "ui/dialog/normal_small_dialog.hpp"
#include "ui/dialog/select_quantity_dialog.hpp"
#include "ui/kit/kit.hpp"
#include "ui/panel/full_size_panel_manager.hpp"
#include "ui/widgets/click_2d_item.hpp"
#include "worldmap/signals/signal_messages.hpp"

namespace wk::pilot {
namespace {

using Small = NormalSmallDialog;

// One sample card for the three card modes. It lives at file level, so their lambdas use it
// without a capture, and it stands above the table that refers to it.
const TechCard kCard(LevelCard::RARE, 2, 600, CardTechType::multipleGold);
// The order here is the order on screen. A setup that needs nothing but the dialog is listed by
// its name; the others are wrapped to supply sample values, and some appear several times to show
// each variant. A mode can be put anywhere in the list, because ShowModesFrom goes by the table's
// size.
const std::vector<std::function<void(Small&)>> kModes = {
    [](Small& d) { SetupToUseCard(d, kCard); },
    [](Small& d) { SetupRemoveCard(d, kCard); },
    [](Small& d) { SetupGetCard(d, kCard); },
    [](Small& d) { SetupReceiveVRPackage(d, 0, 3); },
    [](Small& d) { SetupReceiveVRPackage(d, 1, 0); },
    [](Small& d) { SetupGetDiamondPackage(d, 1200); },
    [](Small& d) { SetupToSpinCard(d, 50); },
    [](Small& d) { SetupNotEnoughEnergy(d, 20); },
    [](Small& d) { SetupBuyStickerPanel(d, 100); },
    [](Small& d) { SetBuyMoreTurn(d, 50, 10); },
    [](Small& d) { SetBuyGovernmentSuggest(d, 10, 10); },
    [](Small& d) { SetupGovernmentDes(d, 0); },
    [](Small& d) { SetupGovernmentDes(d, 1); },
    [](Small& d) { SetupGovernmentDes(d, 2); },
    [](Small& d) { SetupGovernmentDes(d, 3); },
    SetupMissedReward,
    SetupSpeedUpSpawnArmies,
    SetupWarningDeleteData,
    SetupLinkFail,
    SetupConflictLogin,
    SetupReplaceKeptGame,
    SetupExitBattleScene,
    SetupCannotOpenDefense,
    SetupOpenAutoAndDefenseBattleField,
    SetupBonusSoldierGuide,
    SetupFeatureForNextVer,
    SetupMaintain,
    WarningOutDateBeauty,
    SetupGotoSlotMachine,
    SetupRadarInfo,
    [](Small& d) { SetupGrantedItem(d, {"gift pack", "granted 0"}); },
    [](Small& d) { SetupGrantedItem(d, {"gift pack", "granted 1"}); },
    [](Small& d) { SetupGrantedItem(d); },
};

// Closing each mode shows the next.
void ShowModesFrom(std::size_t index) {
    // Ends the chain: the 33 modes have indices 0 to 32, and closing the last one calls with 33,
    // which opens nothing.
    if (index == kModes.size()) return;
    // The first callback dresses the dialog for this mode, the second runs on its closing. Both
    // keep their own copy of the index, as they run after this call's variable may be gone.
    Dialog::Instance->OpenNormalSmallDialog([index] { kModes[index](*Dialog::NormalSmallDialogI); },
                                            [index] { ShowModesFrom(index + 1); });
}

// Returns the button so that the caller can hook up the click. The caption is shown word for word,
// with no language key.
KitButton& Key(Node& parent, std::string name, const Placement& placement, std::string caption) {
    KitButton& key = kit::TextButton(parent, std::move(name), placement, ButtonTone::Blue);
    key.label->text->SetLiteral(caption);
    return key;
}

// A full-size panel with a single button. The button is public because the page, not the panel,
// decides what a click does.
class Store : public FullSizePanel {
public:
    Ref<KitButton> giftBtn;

private:
    void OnBuild() override {
        // The footer's 176 leaves 22 above and below the button of height 132 that is centred in
        // it.
        const auto frame = BuildScreen({.title = {"UI", "reward"}, .footer = 176});
        kit::Picture(frame.body, "gift", at::Top(0, -200), "Dialog/gift");
        giftBtn = Key(frame.footer, "giftBtn", at::Centre(0, 0, 400, 132), "Give");
    }
};

// Three ways lead to a small dialog: the crate on the map, the Give button by way of the quantity
// dialog, and the Modes key, which starts the chain. The first two end in OfferDiamonds, which
// reports to the status line. Meanwhile the drag line shows whether the map still follows a
// finger, so a dialog or panel that locks the map can be seen doing so.
class DialogsPage : public Component {
    void OnBuild() override {
        // Get is used without a test, so the menu camera must bring a Camera along on its own
        // node.
        node().AddChild("camera").Add<CameraMainMenu>().node().Get<Camera>()->background = palette::kSand;
        node().AddChild("map").Add<EventOnMap>();
        Node& crate = node().AddChild("crate");
        crate.SetScale(2);
        // The crate is a sprite on the map and not a kit button, so it needs a hit area of its own
        // and a Click2dItem to take clicks.
        crate.Add<SpriteRenderer>().sprite = kit::Art("Dialog/gift");
        crate.Add<HitArea>(Rect::Around({}, {2, 2}));
        crate.Add<Click2dItem>().OnClick.Add(this, [this] { OfferDiamonds(); });

        // The next line uses giftBtn at once, so AddPanel has to return a store whose OnBuild has
        // already run.
        store = node().AddChild("Panels").Add<FullSizePanelManager>().AddPanel<Store>("Store");
        store->giftBtn->onClick.Add(this, [this] { AskForGifts(); });

        Node& bar = kit::ScreenCanvas(node(), "bar", Layer::SceneInterface);
        Key(bar, "panelBtn", at::Bottom(-250, 150, 400, 132), "Panel").onClick.Add(this, [this] {
            store->OpenPanel(true);
        });
        Key(bar, "modesBtn", at::Bottom(250, 150, 400, 132), "Modes").onClick.Add(this, [] { ShowModesFrom(0); });

        Node& top = kit::ScreenCanvas(node(), "top", Layer::FlashTexts);
        // Both labels are 560 wide and sit 300 either side of the middle, covering -580 to -20 and
        // 20 to 580, which keeps 40 between them.
        status = kit::Label(top, "status", at::Top(-300, -60, 560, 80), kit::Outlined(48));
        drag = kit::Label(top, "drag", at::Top(300, -60, 560, 80), kit::Outlined(48));
    }

    // Read anew each frame, so no event is needed when the map is locked or freed. A factor of
    // exactly 0 counts as locked.
    void OnUpdate() override {
        drag->SetLiteral(CameraController::mobileTouch->followFactor > 0 ? "drag free" : "drag locked");
    }

    // Confirming opens a second dialog over the first.
    void AskForGifts() {
        // The callback uses members of the page but runs later, so it is wrapped in WhileAlive.
        Dialog::Instance->OpenSelectQuantity(
            41, WhileAlive(this, [this] {
                Dialog::SelectQuantityDialogI->SetupBuyGift();
                Dialog::SelectQuantityDialogI->confirmBtn->onClick.Set(this, [this] {
                    // The amount is read at the moment of the click, so it is the player's final
                    // choice and not the one the dialog opened with.
                    status->SetLiteral("chose " + Dialog::SelectQuantityDialogI->currentValue.DisplayNumber());
                    OfferDiamonds();
                });
            }));
    }

    // Shared by the crate and the gift confirmation, so it must work with or without another
    // dialog beneath it.
    void OfferDiamonds() {
        Dialog::Instance->OpenNormalSmallDialog(WhileAlive(this, [this] {
            SetupGetDiamondPackage(*Dialog::NormalSmallDialogI, 50);
            Dialog::NormalSmallDialogI->btn[Small::kMain]->onClick.Set(this, [this] {
                Dialog::Instance->OnClickCloseDialog();
                // Counts up before printing, so the first claim reads "claims 1". The count runs
                // on over both ways in, and a claim made twice by one click would show as a jump.
                status->SetLiteral("claims " + std::to_string(++claims));
            });
        }));
    }

    Ref<Store> store;
    Ref<Text> status;
    Ref<Text> drag;
    int claims = 0;
};

const GalleryPage page("dialogs", [](Node& root) { root.Add<DialogsPage>(); });

}  // namespace
}  // namespace wk::pilot
