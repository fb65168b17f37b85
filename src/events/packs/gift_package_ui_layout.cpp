/*
 * Builds the node tree of the gift pack view and fills the references that the view's other
 * methods use. The icons sit on a canvas of the scene interface, the banner on a separate overlay
 * canvas. Both start hidden; the pack events and ShowBanner turn them on.
 */
#include <fmt/format.h>

#include "engine/particles/particle_system.hpp"
#include "events/packs/gift_package_ui.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"
#include "ui/kit/twinkle.hpp"

namespace wk {
namespace {

constexpr float kIconSide = 150;
constexpr float kIconRight = -270;  // clear of the right column's tiles
constexpr float kIconTop = -340;    // below the header
// Measured from top to top: with a side of 150, a step of 220 leaves 70 between two boxes.
constexpr float kIconStep = 220;    // the countdown hangs below each
constexpr Vec2 kBanner{1100, 1060};

}  // namespace

void GiftPackageUI::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "GiftPacks", Layer::SceneInterface, 1);
    for (int order = 0; order < 2; ++order) {
        // Pack 0 sits at -340 and pack 1 at -340 - 220 = -560, so the boxes run downwards in pack
        // order.
        packageBox[order] =
            canvas.AddChild(fmt::format("packageBox{}", order),
                            at::TopRight(kIconRight, kIconTop - kIconStep * ToFloat(order), kIconSide, kIconSide));
        kit::Rays(*packageBox[order], "rays", at::Centre(0, 0, 230, 230), palette::kGold, 30);
        packageBtn[order] = kit::IconButton(*packageBox[order], fmt::format("packageBtn{}", order), at::Fill(),
                                            fmt::format("GiftPack/icon_{}", order));
        // The countdown is a child of the box, so hiding the box hides it too.
        Node& time = kit::Panel(*packageBox[order], "time", at::Bottom(0, -34, 176, 48), kit::Surface::Pill).node();
        packageTimeText[order] = kit::Label(time, fmt::format("packageTimeText{}", order), at::Fill(),
                                            kit::Outlined(30).Tinted(palette::kGold));
        // Hidden until OnStartPack finds the pack running.
        packageBox[order]->SetActive(false);
    }

    Node& popups = kit::ScreenCanvas(node(), "GiftPackBanner", Layer::FocusOverlay);
    giftPanel = popups.AddChild("giftPanel", at::Fill());
    kit::Shade(*giftPanel, "shade");
    Node& banner = giftPanel->AddChild("banner", at::Centre(0, 40, kBanner.x, kBanner.y));
    kit::Rays(banner, "rays", at::Centre(0, 120, 1300, 1300), palette::kGold, 10);
    // Both pictures fill the same area. ShowBanner leaves active the one whose index is the
    // current pack.
    for (int order = 0; order < 2; ++order)
        giftBanners[order] = kit::Picture(banner, fmt::format("giftBanner{}", order), at::Fill(),
                                          fmt::format("GiftPack/banner_{}", order))
                                 .node();
    banner.AddChild("twinkle", at::Centre(0, 120)).Add<ParticleSystem>(kit::Twinkle({900, 600}));
    kit::Words(banner, "title", at::Top(0, -92, 880, 76), kit::Outlined(64), {"gift pack", "title"});
    Node& plate = kit::Panel(banner, "plate", at::Bottom(0, 250, 620, 84), kit::Surface::Pill).node();
    // The empty insert holds the place of the remaining time, which ShowBanner and
    // OnPackChangeTime fill in.
    bannerTimeText = kit::Words(plate, "bannerTimeText", at::Fill(20, 4, 20, 6), kit::Outlined(44),
                                {"gift pack", "until end", {""}});
    // A child of the second picture and not of the banner, so it shows with the tech card pack
    // alone.
    viewTechCardsPackBtn =
        kit::IconButton(*giftBanners[1], "viewTechCardsPackBtn", at::TopRight(-120, -250, 120, 120), "Icon/info");
    grantBtn =
        kit::TextButton(banner, "grantBtn", at::Bottom(0, 100, 480, 150), ButtonTone::Gold, {"gift pack", "grant"});
    closeBtn = kit::IconButton(banner, "closeBtn", at::TopRight(-40, -40, 110, 110), "Kit/close");
}

}  // namespace wk
