/*
 * Builds the bottom bar on a canvas of its own, with a chat strip between two big buttons that
 * rise above the bar. The chat strip and the gift button start hidden, and the control's logic
 * shows them once there is a chat or a gift.
 */
#include "city/overlay/bot_main_menu_control.hpp"
#include "engine/particles/particle_system.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kButtonSide = 176;

ParticleStyle Twinkle() {
    // The size runs from nothing to full and back, so a spark neither pops in nor vanishes at
    // once.
    return {.sprites = {"Textures/Particles/spark"},
            .rate = 3,
            .loops = true,
            .area = {130, 100},
            .lifetime = {0.7f, 1.1f},
            .size = {26, 44},
            .spin = {-90, 90},
            .colors = {kWhite, palette::kGold},
            .sizeOverLife = {0, 1, 0}};
}

KitButton& BigButton(Node& bar, std::string name, const Placement& placement, const std::string& feature) {
    KitButton& button = kit::TileButton(bar, std::move(name), placement, "Overlay/" + feature, {"overlay", feature});
    button.icon->node().placement = at::Fill(14, 4, 14, 44);
    // The negative margin lets the label reach 12 past the tile on either side, which gives longer
    // words 176 + 24 = 200.
    button.label->node().placement = at::BottomBand(6, 52, -12);
    return button;
}

}  // namespace

void BotMainMenuControl::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "BottomBar", Layer::SceneInterface);
    Image& bar = kit::Picture(canvas, "bot", at::BottomBand(0, 122), "Overlay/bottom_bar");
    // The bar takes the touches that miss its buttons, so they do not fall through to the city
    // behind it.
    bar.raycastTarget = true;
    bot = bar.node();

    // The side margin of 222 clears the big buttons, whose inner edges lie at 110 + 88 = 198.
    Node& chat = kit::Panel(*bot, "quickChatTextBg", at::BottomBand(16, 76, 222), kit::Surface::Pill).node();
    quickChatTextBg = chat.Add<Button>();
    quickChatTextBg->pressedScale = 0.98f;
    quickChatTextBg->SetTouchMargin(17);
    kit::Picture(chat, "icon", at::Left(50, 0, 64, 64), "Overlay/chat");
    quickChatText = kit::Label(chat, "quickChatText", at::Fill(92, 4, 24, 4), kit::Outlined(32).Left());
    chat.SetActive(false);
    giftChatBtn = kit::IconButton(*bot, "giftChatBtn", at::TopRight(-280, 30, 110, 110), "Icon/gift");
    giftChatBtn->SetActive(false);

    // The height of a big button's centre: 190 - 88 = 102, which puts its top edge exactly at
    // kHeight.
    constexpr float kLift = kHeight - kButtonSide / 2;
    worldMapBtn = BigButton(*bot, "worldMapBtn", at::BottomLeft(110, kLift, kButtonSide, kButtonSide), "world");
    effectWorldParti =
        worldMapBtn->node().AddChild("effectWorldParti", at::Centre(0, 20)).Add<ParticleSystem>(Twinkle());
    missionBtn = BigButton(*bot, "missionBtn", at::BottomRight(-110, kLift, kButtonSide, kButtonSide), "missions");
}

}  // namespace wk
