/*
 * Builds the fusion screen and fills the references that its other methods work through: the three
 * slots, the tank list, the hint and the fuse button.
 */
#include <fmt/format.h>

#include "battle/cards/heavy_tank_card_obj.hpp"
#include "battle/fusion/heavy_tank_up_tier_control.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kSlotsHeight = 560;
constexpr float kSlotScale = 0.92f;

}  // namespace

void HeavyTankUpTierControl::OnBuild() {
    const kit::Frame frame = BuildScreen({.title = {"fusion", "title"}});
    Node& slots = kit::Panel(frame.body, "slots", at::TopBand(20, kSlotsHeight, 20), kit::Surface::Steel).node();
    // The source stands at -360 and the materials at 0 and 360, so the plus signs at -180 and 180
    // fall midway between neighbours.
    const std::array<float, 3> xs{-360, 0, 360};
    for (int slot = 0; slot < 3; ++slot) {
        Node& holder = slots.AddChild(fmt::format("fusedTank{}", slot), at::Centre(xs[slot], 20, 0, 0));
        // The cast is valid only for a heavy tank card, so the kind passed to Make must stay in
        // step with it.
        auto& card = static_cast<HeavyTankCardObj&>(CardObj::Make(CardKind::heavyTank, holder));
        card.node().SetScale(kSlotScale);
        fusedTanks[slot] = card;
    }
    for (const float x : {-180.0f, 180.0f})
        kit::Label(slots, "plus", at::Centre(x, 20, 80, 100), kit::Outlined(90), "+");
    kit::Words(slots, "hint", at::BottomBand(6, 50, 40), kit::Outlined(34), {"fusion", "hint"});

    const Vec2 cell = HeavyTankCardObj::kListSize;
    // The list and its hint are offset from kSlotsHeight, by 600 and 700 here, so they follow a
    // change in the slots' height.
    listTankContent =
        kit::Grid(frame.body, "listTankContent", at::Fill(10, kSlotsHeight + 40, 10, 190), cell, {64, 28});
    listHint = kit::Words(frame.body, "listHint", at::TopBand(kSlotsHeight + 140, 300, 90), kit::Prose(46));
    fuseTankBtn =
        kit::TextButton(frame.body, "fuseTankBtn", at::Bottom(0, 95, 520, 150), ButtonTone::Gold, {"fusion", "fuse"});
}

}  // namespace wk
