/*
 * Lays out the tech gift page from top to bottom: the keeper with a speech bubble, two packages
 * side by side, and the box in a row below. Vertical positions are derived from the intro and
 * package heights, so changing one of those moves what lies beneath. OnCreate later finds the
 * package parts by their node names, which must therefore match those in AssignObject.
 */
#include "engine/canvas/text.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/rig/rig_player.hpp"
#include "events/techgift/tech_gift_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/twinkle.hpp"

namespace wk {
namespace {

constexpr float kPackageGap = 290;
constexpr Vec2 kPackageSize{560, 600};
constexpr float kIntroHeight = 420;
constexpr float kFigureScale = 0.5f;

}  // namespace

void TechGiftControl::OnBuild() {
    Node& page = node().AddChild("page", at::Fill(20, 20, 20, 20));

    Node& intro = page.AddChild("intro", at::TopBand(0, kIntroHeight));
    Node& figure = intro.AddChild("figure", at::BottomLeft(200, 0));
    figure.SetScale(kFigureScale);
    npcAnim = figure.AddChild("npcAnim").Add<RigPlayer>("Rigs/GiftStore/keeper");
    Node& bubble = kit::Panel(intro, "bubble", at::Right(-340, 10, 640, 300), kit::Surface::Bubble).node();
    kit::Words(bubble, "introText", at::Fill(36), kit::Prose(42), {"gift store", "tech intro"});

    for (int order = 0; order < kVideoPackages; ++order) {
        // Turns order 0 and 1 into -1 and 1, which puts the packages at x -290 and 290. At 560
        // wide, that leaves 20 between them.
        const float x = kPackageGap * ToFloat(order * 2 - 1);
        // The vertical centre is -420 - 20 - 300 = -740, so the package begins 20 below the intro.
        Node& package = kit::Panel(page, "package" + std::to_string(order),
                                   at::Top(x, -kIntroHeight - 20 - kPackageSize.y / 2, kPackageSize.x, kPackageSize.y),
                                   kit::Surface::Row)
                            .node();
        kit::Words(package, "title", at::Top(0, -60, 500, 76), kit::Ink(46),
                   {"gift store", "package " + std::to_string(order)});
        Node& art = package.AddChild("art", at::Centre(0, 20, 300, 300));
        kit::Picture(art, "picture", at::Fill(), "GiftStore/package" + std::to_string(order));
        Image& cd = kit::Picture(art, "cdImage", at::Fill(-10), "GiftStore/cooldown");
        cd.fill = Fill::RadialTop;
        // The fill and its text start hidden, as for a ready package; SetupPackCd shows them.
        cd.node().SetActive(false);
        kit::Label(art, "cdText", at::Bottom(0, -10, 320, 70), kit::Outlined(48)).node().SetActive(false);
        KitButton& button = kit::TextButton(package, "packageBtn", at::Bottom(0, 80, 440, 120), ButtonTone::Green,
                                            {"gift store", "watch"});
        // Keeps the label clear of the video icon on the left.
        button.label->node().placement = at::Fill(110, 4, 20, 20);
        button.icon = kit::Picture(button.node(), "icon", at::Left(64, 6, 80, 80), "Icon/video");
        packageObjs[order] = package;
    }

    // Starts at 420 + 600 + 50 = 1070, which is 30 below the packages' lower edge at 1040.
    Node& box = kit::Panel(page, "box", at::TopBand(kIntroHeight + kPackageSize.y + 50, 540), kit::Surface::Row).node();
    kit::Words(box, "title", at::TopLeft(790, -80, 600, 80), kit::Ink(50), {"gift store", "box title"});
    kit::Words(box, "description", at::TopLeft(790, -230, 600, 220), kit::Prose(38), {"gift store", "box description"});
    // The picture and the text button below both open the box, through one shared handler.
    boxBtn = kit::IconButton(box, "boxBtn", at::Left(250, 0, 400, 400), "GiftStore/box");
    boxBtn->node().AddChild("twinkle", at::Centre()).Add<ParticleSystem>(kit::Twinkle({340, 340}));
    openBoxBtn = kit::TextButton(box, "openBoxBtn", at::BottomRight(-300, 80, 440, 120), ButtonTone::Gold,
                                 {"gift store", "open box"});
}

}  // namespace wk
