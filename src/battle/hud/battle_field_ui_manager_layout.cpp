/*
 * Builds the battle display's node tree once and fills the public Refs that the manager's other
 * methods and outside code work through. One screen canvas carries the four panels, the store for
 * spawn flashes and the profile board. Positions are centres measured from an anchor, with y going
 * up. The side panels are built just outside the screen edges, while the top and bottom ones are
 * built in view. Badges and the board start inactive, and pictures with no sprite wait for whoever
 * opens them.
 */
#include "battle/hud/battle_field_ui_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// Five stars of 32 with gaps of 2 take 168 of the 170 that listStarTrans is wide, so a sixth would
// not fit.
constexpr int kStars = 5;
// Twelve pips of 38 with gaps of 8 take 544, inside the 596 that the bottom panel leaves after its
// insets of 12.
constexpr int kSlotPips = 12;
constexpr Vec2 kIconButton{150, 150};
// What the counters that change in battle write, made with the first of them to show rather than one by one.
constexpr std::u32string_view kCountGlyphs = U"0123456789/";
constexpr std::u32string_view kSecondsGlyphs = U"0123456789s";

// A badge on the button's top edge, clear of its picture.
Text& Timer(Node& button) {
    // The badge is centred 12 below the button's top edge and is 44 high, so it stands 10 above
    // the edge. The text is returned but the badge is what is switched off: showing a time means
    // activating the text's parent, not the text alone.
    Node& badge = kit::Picture(button, "timer", at::Top(0, -12, 116, 44), "Kit/pill").node();
    badge.SetActive(false);
    Text& seconds = kit::Label(badge, "seconds", at::Fill(6, 2, 6, 2), kit::Outlined(34));
    seconds.KeepReady(kSecondsGlyphs);
    return seconds;
}

}  // namespace

// Four panels round the field: the round on top, the deployment on the right, the abilities on the left and the
// soldiers on the field below.
void BattleFieldUIManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "BattleFieldUI", Layer::SceneInterface);

    // Lowering the centre by half the depth puts the panel's top edge flush with the screen's.
    top = &canvas.AddChild("top", at::Top(0, -kPanelTop, 1242, 2 * kPanelTop));
    kit::Panel(*top, "bg", at::Fill(), kit::Surface::Steel);
    pauseBtn = &kit::TileButton(*top, "pauseBtn", at::Left(90, 0, 120, 120), "Battle/HUD/pause");
    Node& counter = top->AddChild("counter", at::Centre(0, 24, 420, 64));
    kit::Picture(counter, "zombieIcon", at::Left(30, 0, 64, 64), "Battle/HUD/zombie_head");
    zombieNumber = &kit::Label(counter, "zombieNumber", at::Fill(80, 0, 0, 0), kit::Outlined(48), "0/0");
    zombieNumber->KeepReady(kCountGlyphs);
    timeBossComming = &kit::Words(*top, "timeBossComming", at::Centre(0, -36, 620, 46), kit::Outlined(34),
                                  {"battle field", "boss comming", {"0:00"}});
    // This countdown needs the colon as well as digits, so it cannot share kCountGlyphs. The
    // glyphs are asked of the inner text, since the control itself only holds the words.
    timeBossComming->text->KeepReady(U"0123456789:");
    speedUpGameplayBtn = &kit::TileButton(*top, "speedUpGameplayBtn", at::Right(-90, 0, 120, 120), "Battle/HUD/speed");
    speedText =
        &kit::Label(speedUpGameplayBtn->node(), "speedText", at::Bottom(0, 28, 110, 44), kit::Outlined(36), "x1");

    // Anchored to the bottom right corner with its centre 147.5 outside and a width of 295, so the
    // panel's left edge lies exactly on the screen edge. Sliding in by 295 brings the centre to
    // 147.5 inside. The left panel mirrors this.
    right = &canvas.AddChild("right", Placement{at::Anchor({1, 0}, kPanelSide, 360, 2 * kPanelSide, 520)});
    defenseBtn = &kit::TileButton(*right, "defenseBtn", at::Top(0, -85, kIconButton.x, kIconButton.y),
                                  "Battle/HUD/defense", {"UI", "defense"});
    spawnSoldier = &right->AddChild("spawnSoldier", at::Bottom(0, 140, 260, 260));
    spawnSoldierBtn = &kit::BareButton(*spawnSoldier, "spawnSoldierBtn", at::Fill());
    kit::Picture(*spawnSoldier, "ring", at::Fill(), "Battle/HUD/spawn_ring");
    // The face comes later in the tree and is inset by 26, so it covers the middle of the radial
    // fill and leaves a band 26 wide round it as the gauge.
    fillSpawnBtnImage = &kit::Picture(*spawnSoldier, "fillSpawnBtnImage", at::Fill(), "Battle/HUD/spawn_fill");
    fillSpawnBtnImage->fill = Fill::RadialTop;
    fillSpawnBtnImage->fillAmount = 0;
    kit::Picture(*spawnSoldier, "face", at::Fill(26), "Battle/HUD/spawn_face");
    kit::Words(*spawnSoldier, "caption", at::Top(0, -58, 200, 40), kit::Outlined(32), {"battle field", "spawn"});
    numberSoldierText = &kit::Label(*spawnSoldier, "numberSoldierText", at::Bottom(0, 50, 200, 56), kit::Outlined(44));
    numberSoldierText->KeepReady(kCountGlyphs);
    // The spawn button's flashes wait here between presses; each press still showing has its own.
    listAvailableSpawnEff = &canvas.AddChild("listAvailableSpawnEff");
    // The parent is inactive, so a flash stored under it is not drawn.
    listAvailableSpawnEff->SetActive(false);

    left = &canvas.AddChild("left", Placement{at::Anchor({0, 0}, -kPanelSide, 360, 2 * kPanelSide, 520)});
    // Not the top panel's speedUpGameplayBtn: that one carries a multiplier, this one a badge in
    // seconds. The three abilities stand 175 apart, which leaves 25 between them, enough for the
    // 10 that a badge rises above its button.
    speedUpBtn = &kit::TileButton(*left, "speedUpBtn", at::Top(0, -85, kIconButton.x, kIconButton.y),
                                  "Battle/HUD/speed_up", {"UI", "speed up"});
    timeSpeedUpText = &Timer(speedUpBtn->node());
    autoPlayBtn = &kit::TileButton(*left, "autoPlayBtn", at::Centre(0, 0, kIconButton.x, kIconButton.y),
                                   "Battle/HUD/auto", {"battle field", "auto"});
    timeAutoPlayText = &Timer(autoPlayBtn->node());
    Node& bonus = left->AddChild("bonus", at::Bottom(0, 85, kIconButton.x, kIconButton.y));
    bonusSoldierBtn = &kit::BareButton(bonus, "bonusSoldierBtn", at::Fill());
    bonusImage = &kit::Picture(bonus, "bonusImage", at::Fill(), "Battle/HUD/bonus_0");
    fillBonusSoldierImage =
        &kit::Picture(bonus, "fillBonusSoldierImage", at::Bottom(0, 12, 120, 18), "Battle/HUD/meter");
    fillBonusSoldierImage->fill = Fill::FromLeft;
    numberBonusSoldierText =
        &kit::Label(bonus, "numberBonusSoldierText", at::Bottom(0, 30, 150, 44), kit::Outlined(34));
    numberBonusSoldierText->KeepReady(kCountGlyphs);

    bot = &canvas.AddChild("bot", at::Bottom(0, kPanelBottom, 620, 2 * kPanelBottom));
    kit::Panel(*bot, "bg", at::Fill(), kit::Surface::Well);
    slotSoldierView = &kit::Row(*bot, "slotSoldierView", at::Fill(12), 8);
    for (int i = 0; i < kSlotPips; ++i)
        kit::Picture(*slotSoldierView, "pip", at::Centre(0, 0, 38, 60), "Battle/HUD/pip");

    // Under the top panel, on the left: the picture, then the stats in two columns.
    inforBoard = &canvas.AddChild("inforBoard", at::TopLeft(390, -190 - kBoardHeight / 2, 760, kBoardHeight));
    bgInforBoard = &kit::Panel(*inforBoard, "bgInforBoard", at::Fill(), kit::Surface::Steel);
    profileBtn = &kit::BareButton(*inforBoard, "profileBtn", at::Fill());
    avaImage = &kit::Picture(*inforBoard, "avaImage", at::TopLeft(100, -100, 150, 150));
    listStarTrans = &kit::Row(*inforBoard, "listStarTrans", at::TopLeft(100, -196, 170, 32), 2);
    for (int i = 0; i < kStars; ++i) kit::Picture(*listStarTrans, "star", at::Centre(0, 0, 32, 32));
    nameText = &kit::Label(*inforBoard, "nameText", at::TopLeft(350, -40, 320, 48), kit::Outlined(40));
    levelText = &kit::Words(*inforBoard, "levelText", at::TopLeft(600, -40, 200, 44), kit::Outlined(34),
                            {"battle field", "level profile", {"1"}});
    tierBg = &inforBoard->AddChild("tierBg", at::TopLeft(600, -84, 200, 40));
    tierText = &kit::Words(*tierBg, "tierText", at::Fill(), kit::Outlined(32), {"battle field", "tier profile", {"1"}});
    static constexpr std::array<const char*, 6> kStats{"stat damage",     "stat speed", "stat crit",
                                                       "stat crit power", "stat hp",    "stat armor"};
    for (int i = 0; i < static_cast<int>(std::ssize(kStats)); ++i) {
        // Fills row by row, two to a row: i = 3 gives x = 315 + 270 = 585 and y = -124 - 50 =
        // -174, the right column of the second row. The order of kStats fixes which index of
        // statsCharacterText holds which stat, and each entry is both a node name and a word key.
        const auto at = static_cast<std::size_t>(i);
        const float x = 315 + ToFloat(i % 2) * 270;
        const float y = -124 - ToFloat(i / 2) * 50;
        Node& row = inforBoard->AddChild(kStats[at], at::TopLeft(x, y, 264, 46));
        kit::Words(row, "name", at::Left(86, 0, 172, 40), kit::Outlined(30), {"battle field", kStats[at]});
        statsCharacterText[at] = &kit::Label(row, "value", at::Right(-44, 0, 88, 40), kit::Outlined(32));
    }
    inforBoard->SetActive(false);
}

}  // namespace wk
