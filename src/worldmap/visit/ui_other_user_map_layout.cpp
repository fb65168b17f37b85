/*
 * Builds the node tree of the visit screen and fills in the references that the rest of
 * UIOtherUserMap works with. Texts that depend on data are made with empty inserts, to be set once
 * the values are known. The steal panel and the victory panel are built here like the rest, and
 * SetupSteal hides them. The order of the children counts, since what is added later lies over
 * what came before.
 */
#include "engine/particles/particle_system.hpp"
#include "ui/kit/kit.hpp"
#include "ui/rewards/reward_obj.hpp"
#include "worldmap/visit/ui_other_user_map.hpp"

namespace wk {
namespace {

constexpr float kAvatar = 172;

// One burst of 24 stars flies outward from a ring, each star living 0.9 to 1.5 seconds while
// gravity pulls it down. playsOnEnable is off because OpenVictoryPanel starts the burst itself
// with Play.
ParticleStyle Stars() {
    return {.sprites = {"Textures/Particles/star"},
            .bursts = {{24}},
            .playsOnEnable = false,
            .shape = EmitterShape::Ring,
            .area = {700, 300},
            .lifetime = {0.9f, 1.5f},
            .speed = {300, 900},
            .fliesOutward = true,
            .gravity = {0, -600},
            .drag = 2,
            .size = {36, 84},
            .rotation = {0, 360},
            .spin = {-260, 260},
            .sizeOverLife = {1, 1, 0.4f}};
}

// A framed avatar with its level on a badge. Returns the badge's words.
ChangeTextLanguageControl& Avatar(Node& parent, const Placement& placement, std::string pictureName,
                                  Ref<Image>& picture, std::string levelName) {
    // Picture and badge are children of the frame, so placing the frame places all three. The
    // picture goes back through the reference, inset by 12 on each side: a frame of 172 leaves
    // 148.
    Node& frame = kit::Picture(parent, "avatarFrame", placement, "Overlay/avatar_frame").node();
    picture = kit::Picture(frame, std::move(pictureName), at::Fill(12));
    Node& badge = kit::Picture(frame, "badge", at::Bottom(0, -6, 140, 70), "Overlay/level_badge").node();
    return kit::Words(badge, std::move(levelName), at::Fill(10, 2, 10, 16), kit::Outlined(36),
                      {"gold mine upgrade", "level", {""}});
}

}  // namespace

void UIOtherUserMap::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "UIOtherUserMap", Layer::SceneInterface);

    Node& own = canvas.AddChild("userSide", at::TopLeft(0, 0, 620, 260).Pivot(0, 1));
    // Each plate runs in under its avatar.
    Node& ownPlate = kit::Panel(own, "plate", at::TopLeft(260, -92, 360, 112), kit::Surface::Steel).node();
    // The left inset of 126 keeps the name clear of the avatar, which covers that end of the
    // plate.
    userNameText = kit::Label(ownPlate, "userNameText", at::Fill(126, 6, 18, 58), kit::Outlined(40).Left());
    userlvProcessImage = kit::Bar(ownPlate, "userlvProcessImage", at::Fill(126, 60, 18, 12), BarTone::Blue).fill;
    userLvText = Avatar(own, at::TopLeft(110, -110, kAvatar, kAvatar), "userAvaImage", userAvaImage, "userLvText");

    Node& other = canvas.AddChild("otherSide", at::TopRight(0, 0, 620, 260).Pivot(1, 1));
    Node& otherPlate = kit::Panel(other, "plate", at::TopRight(-260, -92, 360, 112), kit::Surface::Steel).node();
    // The mirror image of the player's own side, with the wide inset on the right. No experience
    // bar is shown here, so the name takes almost the full height.
    otherNameText = kit::Label(otherPlate, "otherNameText", at::Fill(18, 8, 126, 8), kit::Outlined(44).Right());
    otherLvText =
        Avatar(other, at::TopRight(-110, -110, kAvatar, kAvatar), "otherAvaImage", otherAvaImage, "otherLvText");

    stealBg = kit::Panel(canvas, "stealBg", at::Top(0, -400, 900, 190), kit::Surface::Steel).node();
    kit::Words(*stealBg, "hint", at::TopBand(16, 64, 30), kit::Outlined(44), {"visit", "tap"});
    // The right inset of 150 leaves room for the clock beside the bar.
    stealBarProgress = kit::Bar(*stealBg, "stealBarProgress", at::Fill(40, 100, 150, 30), BarTone::Gold).fill;
    Node& clock = kit::Panel(*stealBg, "clock", at::Right(-80, -30, 110, 90), kit::Surface::Pill).node();
    stealTime = kit::Label(clock, "stealTime", at::Fill(8), kit::Outlined(56));

    homeBtn =
        kit::TileButton(canvas, "homeBtn", at::BottomLeft(110, 130, 200, 200), "WorldMap/home", {"world map", "city"});
    Node& turns = kit::Panel(canvas, "turns", at::Bottom(0, 300, 560, 120), kit::Surface::Steel).node();
    // The two inserts are the turns left and the maximum, which ChangeStealValue sets together.
    stealTurnText =
        kit::Words(turns, "stealTurnText", at::TopBand(10, 56, 20), kit::Outlined(44), {"visit", "turns", {"", ""}});
    stealTurnCdText = kit::Words(turns, "stealTurnCdText", at::BottomBand(8, 44, 20),
                                 kit::Outlined(36).Tinted(palette::kGold), {"visit", "next turn", {"", ""}});
    stealBtn = kit::TextButton(canvas, "stealBtn", at::Bottom(0, 150, 460, 150), ButtonTone::Red, {"visit", "steal"});

    // Added to the canvas last, so its shade lies over everything else, the home and steal buttons
    // included.
    victoryPanel = canvas.AddChild("victoryPanel", at::Fill());
    kit::Shade(*victoryPanel, "shade");
    const auto frame =
        kit::FrameDialog(*victoryPanel, "frame", {1040, 860}, {.title = {"visit", "victory"}, .footer = 186});
    // With no close button the panel is left through OK, which is what grants the loot.
    frame.closeButton.SetActive(false);
    kit::Words(frame.body, "loot", at::TopBand(40, 64, 40), kit::Ink(44), {"visit", "loot"});
    starEffect = frame.body.AddChild("starEffect", at::Centre(0, -40)).Add<ParticleSystem>(Stars());
    Node& row = frame.body.AddChild("rewards", at::Centre(0, -60));
    for (std::size_t kind = 0; kind < rewards.size(); ++kind) {
        // All slots start at the centre, and OpenVictoryPanel spreads out those in use. Its
        // spacing reckons with the same kRewardScale, so the scale must not be changed here alone.
        Node& slot = row.AddChild("reward" + std::to_string(kind), at::Centre(0, 0));
        slot.SetScale(kRewardScale);
        rewards[kind] = slot.Add<RewardObj>();
    }
    okBtn = kit::TextButton(frame.footer, "okBtn", at::Centre(0, 0, 400, 132), ButtonTone::Green, {"UI", "ok"});
}

}  // namespace wk
