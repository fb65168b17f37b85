/*
 * Builds the nodes of the zombie spot panel and stores them in the references that the panel's
 * other methods fill later. Three bodies share the same area, and only the zombie one gets content
 * here; the other two start hidden. Inside it the blocks under the poster sit at set heights from
 * the page's foot, while the poster stretches over what is left. Texts, tones and visibility set
 * here are starting values that SetupZombiePanel replaces for each spot.
 */
#include "engine/canvas/canvas.hpp"
#include "ui/kit/kit.hpp"
#include "worldmap/zombie_spot/infor_zombie_panel.hpp"

namespace wk {
namespace {

constexpr float kInfoWidth = 520;
constexpr float kInfoHeight = 124;
// What lies under the poster, from the page's foot: the rewards, the difficulties, the numbers and the boss's plate.
constexpr float kBelowPoster = 1020;

// One card: the name of its node, the path of its icon, its caption in the "zombie spot" texts and
// its place from the page's foot.
struct InfoRow {
    const char* name;
    const char* icon;
    const char* caption;
    Vec2 at;
};
// The order has to match the indices that SetupZombiePanel writes to: 0 power, 1 zombies, 2
// coordinates, 3 distance. Columns are 540 apart and rows 144, which leaves 20 between cards of
// 520 by 124.
constexpr std::array<InfoRow, 4> kInfoRows{{
    {"power", "ZombieSpot/icon_power", "power", {-270, 866}},
    {"zombies", "ZombieSpot/icon_horde", "zombies", {270, 866}},
    {"coordinates", "ZombieSpot/icon_pin", "coordinates", {-270, 722}},
    {"distance", "ZombieSpot/icon_distance", "distance", {270, 722}},
}};
constexpr std::array<const char*, InforZombiePanel::kDifficulties> kDifficultyNames{"normal", "hard", "hell"};

}  // namespace

void InforZombiePanel::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"zombie spot", "title"}, .footer = 210});
    // The map has no top bar to go back with.
    closeBtn = kit::IconButton(*panel, "closeBtn", at::TopRight(-70, -150, 124, 124), "Kit/close");
    zombieObjs = frame.body.AddChild("zombieObjs", at::Fill());
    rescueObjs = frame.body.AddChild("rescueObjs", at::Fill());
    huntZombieObjs = frame.body.AddChild("huntZombieObjs", at::Fill());
    rescueObjs->SetActive(false);
    huntZombieObjs->SetActive(false);
    Node& page = *zombieObjs;

    // The poster takes whatever height the rest leaves, and shows more sky on a taller screen.
    Node& poster = kit::Panel(page, "poster", at::Fill(24, 20, 24, kBelowPoster), kit::Surface::Groove).node();
    Node& window = poster.AddChild("window", at::Fill(8));
    // The backdrop has a set height of 1373, so on a shorter poster it would stick out at the top
    // without the clip.
    window.Add<Clip>();
    Image& backdrop =
        kit::Picture(window, "backdrop", at::Bottom(0, 0, 1144, 1373).Pivot(0.5f, 0), "ZombieSpot/backdrop");
    backdrop.preserveAspect = false;
    // A child of the poster and not of the window, so the clip does not cut the boss.
    zombieImage = poster.AddChild("zombieImage", at::Bottom(0, 150, 380, 380));
    zombieImage->Add<Image>().preserveAspect = true;
    Node& plate = kit::Panel(page, "namePlate", at::Bottom(0, kBelowPoster - 60, 900, 100), kit::Surface::Pill).node();
    nameModeText = kit::Label(plate, "nameModeText", at::Fill(24, 6, 24, 6), kit::Outlined(54));

    for (std::size_t i = 0; i < kInfoRows.size(); ++i) {
        const InfoRow& row = kInfoRows[i];
        Node& card =
            kit::Panel(page, row.name, at::Bottom(row.at.x, row.at.y, kInfoWidth, kInfoHeight), kit::Surface::Row)
                .node();
        kit::Picture(card, "icon", at::Left(66, 0, 96, 96), row.icon);
        // Insets run left, top, right, bottom. Of the card's 124 the caption gets 124 - 10 - 62 =
        // 52 at the top, and the number gets 124 - 52 - 8 = 64 at the foot.
        kit::Words(card, "caption", at::Fill(130, 10, 16, 62), kit::Ink(34).Left(), {"zombie spot", row.caption});
        inforText[i] = kit::Label(card, "inforText", at::Fill(130, 52, 16, 8), kit::Ink(50).Left());
    }

    difficultGroup = page.AddChild("difficultGroup", at::BottomBand(490, 140, 24));
    for (int d = 0; d < kDifficulties; ++d) {
        // Centres fall at -350, 0 and 350, so buttons of 330 leave gaps of 20. All start gray
        // until a difficulty is chosen.
        levelOfDifficultBtns[static_cast<std::size_t>(d)] = kit::TextButton(
            *difficultGroup, fmt::format("levelOfDifficultBtn{}", d), at::Centre(ToFloat(d - 1) * 350, 0, 330, 130),
            ButtonTone::Gray, {"zombie spot", kDifficultyNames[static_cast<std::size_t>(d)]});
    }

    Node& tray = kit::Panel(page, "tray", at::BottomBand(20, 440, 24), kit::Surface::Groove).node();
    rewardsGroup = tray.AddChild("rewardsGroup", at::Fill());
    kit::Words(*rewardsGroup, "rewardsTitle", at::TopBand(14, 70, 30), kit::Ink(44), {"zombie spot", "rewards"});
    rewardsView = rewardsGroup->AddChild("rewardsView", at::Fill(16, 90, 16, 16)).Add<RewardsView>(3, 1);
    // Shares the tray with rewardsGroup, and SetupZombiePanel shows one of the two. That method
    // also dereferences the ChangeTextLanguageControl of this node, so the node must carry one.
    cannotAttackTextObj = kit::Words(tray, "cannotAttackTextObj", at::Fill(40, 20, 40, 20), kit::Prose(46)).node();
    cannotAttackTextObj->SetActive(false);

    Node& cost = kit::Panel(frame.footer, "energyCost", at::Left(200, 0, 300, 110), kit::Surface::Pill).node();
    kit::Picture(cost, "energyIcon", at::Left(56, 0, 84, 84), "Card/small_energy");
    lostEnergyText = kit::Label(cost, "lostEnergyText", at::Fill(104, 6, 20, 6), kit::Outlined(54));
    attackBtn =
        kit::TextButton(frame.footer, "attackBtn", at::Right(-330, 0, 520, 150), ButtonTone::Gold, {"UI", "attack"});
}

}  // namespace wk
