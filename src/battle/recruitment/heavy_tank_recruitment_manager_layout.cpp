/*
 * Builds the recruitment screen: the hangar picture, the pitch, the luck line and the two recruit
 * buttons. The luck line and the prices stay unfilled here; OnStart and OnCreate write them
 * through the members set in OnBuild.
 */
#include "battle/recruitment/heavy_tank_recruitment_manager.hpp"
#include "foundation/assets/load_source.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/rays.hpp"

namespace wk {
namespace {

constexpr Color kSilhouette = Color::Hex(0x3A2216);

// Three tanks in the dark: which one rolls out is the surprise.
void BuildHangar(Node& body) {
    // A taller screen gives its height to the hangar.
    Node& stage = kit::Panel(body, "stage", at::Fill(30, 30, 30, 500), kit::Surface::Groove).node();
    kit::Rays(stage, "rays", at::Centre(0, 40, 900, 900), palette::kGold);
    const struct {
        int id;
        float x, y, side;
    } tanks[] = {{3, -300, -40, 380}, {5, 300, -40, 380}, {7, 0, 40, 560}};
    // The middle picture spans -280 to 280 across, so it overlaps each neighbour, whose inner edge
    // is at 110 from the centre.
    for (const auto& tank : tanks) {
        Image& picture =
            kit::Picture(stage, "tank" + std::to_string(tank.id), at::Centre(tank.x, tank.y, tank.side, tank.side));
        picture.sprite = LoadSource::HeavyTanksAvaN(tank.id);
        picture.color = kSilhouette;
    }
    kit::Label(stage, "mystery", at::Centre(0, 60, 300, 260), kit::Outlined(220), "?");
    kit::Words(stage, "odds", at::BottomBand(20, 80, 40), kit::Outlined(42), {"recruitment", "odds"});
}

}  // namespace

void HeavyTankRecruitmentManager::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"recruitment", "title"}});
    BuildHangar(frame.body);
    kit::Words(frame.body, "pitch", at::BottomBand(330, 150, 60), kit::Prose(42), {"recruitment", "pitch"});
    luckyText =
        kit::Words(frame.body, "luckyText", at::BottomBand(250, 70, 60), kit::Ink(44).Tinted(palette::kDarkGreen));
    const std::array<std::string_view, 2> icons{"Card/small_potion", "Card/small_diamond"};
    const std::array tones{ButtonTone::Green, ButtonTone::Gold};
    // Icons and tones follow the order of recruitedPrice, potions then diamonds; a change of order
    // there has to be made here too.
    for (int payment = 0; payment < std::ssize(recruitedBtns); ++payment) {
        // Payment 0 gives -270 and payment 1 gives 270; at 460 wide the buttons leave a gap of 80
        // between them.
        const Placement place = at::Bottom(ToFloat(payment * 2 - 1) * 270, 120, 460, 190);
        recruitedBtns[payment] = kit::PriceButton(frame.body, payment == 0 ? "potionBtn" : "diamondBtn", place,
                                                  tones[payment], icons[payment], {"recruitment", "recruit"});
    }
}

}  // namespace wk
