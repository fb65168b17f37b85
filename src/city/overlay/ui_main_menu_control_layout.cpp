/*
 * Builds the overlay's node tree and fills the members that the class's other methods use. Two
 * columns stand at the sides of the screen, each with an upper and a lower stack of tiles, and the
 * mission banner lies at the bottom left. Siblings added later are drawn over earlier ones, so the
 * order of building matters. Whether a feature's tile shows is decided afterwards, from OnCreate
 * on.
 */
#include "city/overlay/bot_main_menu_control.hpp"
#include "city/overlay/tech_board.hpp"
#include "city/overlay/ui_main_menu_control.hpp"
#include "engine/assets/resources.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/core/camera.hpp"
#include "missions/rewards/online_reward_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/widgets/text_run_hozirontal.hpp"

namespace wk {
namespace {

constexpr float kColumnWidth = 180;
constexpr float kColumnTop = 262;  // below the header and the energy view
constexpr float kTileSide = 150;
constexpr float kTileGap = 20;  // the captions hang 16 below their tiles
constexpr float kQuickMissionHeight = 112;
constexpr float kQuickMissionBottom = BotMainMenuControl::kHeight + 16;
constexpr float kQuickMissionMargin = 22;
constexpr float kFingerReach = 80;
constexpr Placement kTile = at::Centre(0, 0, kTileSide, kTileSide);

// The side is 0 for the left edge and 1 for the right; anchor and pivot share it, so the column
// grows inward. The height stretches with the canvas, and the negative size takes off the top
// margin and the foot: a canvas 1920 high with a bottom of 300 gives 1920 - 262 - 300 = 1358.
Node& Column(Node& canvas, std::string name, float side, float bottom) {
    const Placement placement{{side, 0}, {side, 1}, {0, bottom}, {kColumnWidth, -kColumnTop - bottom}, {side, 0}};
    return canvas.AddChild(std::move(name), placement);
}

// A column has one stack that hangs from its top, and one that stands on its foot.
Node& Stack(Node& column, Alignment end) {
    Node& stack = column.AddChild(end == Alignment::Start ? "upper" : "lower", at::Fill());
    stack.Add<StackLayout>(StackLayout::Direction::Down, kTileGap).along = end;
    return stack;
}

KitButton& Tile(Node& parent, std::string name, const std::string& feature) {
    return kit::TileButton(parent, std::move(name), kTile, "Overlay/" + feature, {"overlay", feature});
}

Node& Title(Button& button, std::string name) { return button.node().AddChild(std::move(name), at::Fill(10)); }

// For an effect that must not cover the button's caption.
Node& Halo(Button& button) {
    Node& halo = button.node().AddChild("halo", at::Fill());
    halo.SetAsFirstSibling();
    return halo;
}

}  // namespace

void UIMainMenuControl::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "Overlay", Layer::SceneInterface);
    BuildLeftColumn(canvas);
    BuildRightColumn(canvas);
    BuildQuickMission(canvas);
    // Added last so that it slides over the columns and the banner. Its vertical place is decided
    // here, while TechBoard::OnBuild sets its x, horizontal pivot and size.
    inforTechBoard = canvas.AddChild("inforTechBoard", at::TopLeft(0, -1200)).Add<TechBoard>();
}

void UIMainMenuControl::BuildLeftColumn(Node& canvas) {
    // The foot stays above the mission banner: 16 + 112 + 20 = 148 over the bottom menu.
    leftUI = Column(canvas, "leftUI", 0, kQuickMissionBottom + kQuickMissionHeight + 20);
    Node& upper = Stack(*leftUI, Alignment::Start);

    // The tile sits in a node of its own, and ShowChapterFeatures switches that node, so the stack
    // closes up when it is hidden. Tiles added straight to a stack, such as beautyBtn, are
    // switched themselves.
    constructions = upper.AddChild("constructions", kTile);
    constructionsBtn = Tile(*constructions, "constructionsBtn", "constructions");
    constructionsTitle = Title(*constructionsBtn, "constructionsTitle");

    tank = upper.AddChild("tank", kTile);
    tankBtn = Tile(*tank, "tankBtn", "army");
    tankTitle = Title(*tankBtn, "tankTitle");

    researchTech = upper.AddChild("researchTech", kTile);
    researchTechBtn = Tile(*researchTech, "researchTechBtn", "research");
    researchTechTitle = Title(*researchTechBtn, "researchTechTitle");

    slotMachine = upper.AddChild("slotMachine", kTile);
    slotMachineBtn = Tile(*slotMachine, "slotMachineBtn", "slots");
    slotMachineTitle = Title(*slotMachineBtn, "slotMachineTitle");

    beautyBtn = Tile(upper, "beautyBtn", "companions");
    beautyTitle = Title(*beautyBtn, "beautyTitle");

    Node& lower = Stack(*leftUI, Alignment::End);
    huntZombieBtn = Tile(lower, "huntZombieBtn", "hunt");
    radarBtn = Tile(lower, "radarBtn", "radar");
    radarTitle = Title(*radarBtn, "radarTitle");
    heroRescueBtn = Tile(lower, "heroRescueBtn", "rescue");
    heroRescueTitle = Title(*heroRescueBtn, "heroRescueTitle");
}

void UIMainMenuControl::BuildFactoryButtons(Node& stack) {
    autoCollectFactory = stack.AddChild("autoCollectFactory", kTile);
    autoCollectBtn = Tile(*autoCollectFactory, "autoCollectBtn", "collect");
    // The button is disabled while collecting runs, and the white tint keeps its running picture
    // from being dimmed.
    autoCollectBtn->SetDisabledTint(kWhite);
    autoCollectHalo = Halo(*autoCollectBtn);
    // Index 0 is running and 1 is idle, as SetAutoCollect expects. The idle picture is taken from
    // the tile now, before anything has replaced it.
    autoCollectSprite = {kit::Art("Overlay/collect_running"), autoCollectBtn->icon->sprite};
    autoCollectText =
        kit::Label(*autoCollectFactory, "autoCollectText", autoCollectBtn->label->node().placement, kit::Outlined(38));
    autoCollectText->SetActive(false);

    // 62 higher than a tile: the tile takes the top 150, the price pill the bottom 50, and 12
    // remain between them.
    buildFactory = stack.AddChild("buildFactory", at::Centre(0, 0, kTileSide, kTileSide + 62));
    buildFactoryBtn = Tile(*buildFactory, "buildFactoryBtn", "build");
    // Replaces the centred placement given by Tile, which would sit 31 too low in this taller
    // node.
    buildFactoryBtn->node().placement = at::TopBand(0, kTileSide);
    buildFactoryHalo = Halo(*buildFactoryBtn);
    // On the button and not on the node around it, so the price below keeps its full strength when
    // the button fades.
    buildFactoryFade = buildFactoryBtn->node().Add<CanvasGroup>();
    Node& price = kit::Panel(*buildFactory, "price", at::BottomBand(0, 50, -14), kit::Surface::Pill).node();
    kit::Picture(price, "coin", at::Left(22, 0, 52, 52), "Card/small_gold");
    buildFactoryPriceText = kit::Label(price, "buildFactoryPriceText", at::Fill(46, 0, 6, 0), kit::Outlined(32));
}

void UIMainMenuControl::BuildRightColumn(Node& canvas) {
    rightUI = Column(canvas, "rightUI", 1, BotMainMenuControl::kHeight + kTileGap);
    Node& upper = Stack(*rightUI, Alignment::Start);

    giftStoreBtn = Tile(upper, "giftStoreBtn", "store");
    benefitsBtn = Tile(upper, "benefitsBtn", "benefits");
    govQuesBtn = Tile(upper, "govQuesBtn", "quiz");
    govQuesTitle = Title(*govQuesBtn, "govQuesTitle");
    KitButton& box = Tile(upper, "onlRewardBoxBtn", "gift");
    box.label->text->KeepReady(kit::kAmountCharacters);  // its countdown
    box.SetActive(false);
    onlReward = box.node().Add<OnlineRewardControl>("city", OnlineRewardControl::RewardType::GoldAndExp, box);

    // Last in its stack, because the countdown hangs below it.
    eventsBtn = Tile(upper, "eventsBtn", "events");
    eventTimeBg = kit::Panel(eventsBtn->node(), "eventTimeBg", at::Bottom(0, -40, 176, 48), kit::Surface::Pill).node();
    eventTimeText = kit::Amount(*eventTimeBg, "eventTimeText", at::Fill(), kit::Outlined(30).Tinted(palette::kGold));
    eventTimeBg->SetActive(false);

    // On this side, because the hinting finger reaches in from the left.
    BuildFactoryButtons(Stack(*rightUI, Alignment::End));
}

void UIMainMenuControl::BuildQuickMission(Node& canvas) {
    // Wide enough for most missions to read whole without running, yet clear of where the auto-collect hint reaches in.
    const float width = kReferenceCanvas.x - kColumnWidth - 2 * kQuickMissionMargin - kFingerReach;
    // The width leaves out the right column, both margins and the finger's reach: a canvas 1080
    // wide would give 1080 - 180 - 44 - 80 = 776. The pivot at 0, 0 makes the position that of the
    // banner's lower left corner.
    quickMission = canvas.AddChild(
        "quickMission",
        at::BottomLeft(kQuickMissionMargin, kQuickMissionBottom, width, kQuickMissionHeight).Pivot(0, 0));
    quickMission->SetActive(false);

    constexpr float kTextLeft = 116;  // past the alert
    constexpr float kButtonWidth = 160;
    constexpr float kButtonMargin = 14;
    // 160 + 28 = 188 from the right edge: the button covers 14 to 174, so 14 stay free on either
    // side of it.
    constexpr float kTextRight = kButtonWidth + 2 * kButtonMargin;
    Node& banner = kit::Panel(*quickMission, "quickMissionBg", at::Fill(), kit::Surface::Steel).node();
    quickMissionBg = banner.Add<Button>();
    quickMissionBg->pressedScale = 0.98f;
    quickMissionTitleText = kit::Words(banner, "quickMissionTitleText", at::Fill(kTextLeft, 8, kTextRight, 60),
                                       kit::Outlined(32).Left().Tinted(palette::kGold));
    TextRunHozirontal& line = banner.AddChild("quickMissionText", at::Fill(kTextLeft, 48, kTextRight, 12))
                                  .Add<TextRunHozirontal>(kit::Outlined(34));
    line.minFitSize = kit::kSmallestText;
    line.distanceBwRunText = 50;
    quickMissionText = line;
    quickMissionBtn =
        kit::TextButton(banner, "quickMissionBtn", at::Right(-kButtonMargin - kButtonWidth / 2, 0, kButtonWidth, 84),
                        ButtonTone::Green);

    // A sibling added after the banner, so it lies on top and takes its own presses. It covers 2
    // to 114 from the left, just short of the text at 116.
    openMissionBtn = kit::BareButton(*quickMission, "openMissionBtn", at::Left(58, 0, 112, 112));
    quickMissionSprite = Resources::LoadSprites("Textures/Overlay/alert");
    quickMissionAnimImage = kit::Picture(openMissionBtn->node(), "quickMissionAnimImage", at::Centre(0, 2, 104, 104));
}

}  // namespace wk
