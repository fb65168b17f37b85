#include "engine/canvas/text.hpp"
#include "engine/particles/particle_system.hpp"
#include "events/treasure/lucky_treasure_control.hpp"
#include "ui/kit/kit.hpp"
#include "ui/kit/twinkle.hpp"

namespace wk {
namespace {

constexpr float kSpinnerGap = 370;
constexpr Vec2 kSpinnerSize{300, 440};
constexpr float kShowHeight = 900;  // the keeper, the sign and the machine, shut together

// Its centre `above` the show's foot when the show is shut together, raised by `share` of the spare room: a taller
// phone opens three even gaps, above the keeper, under him and under the machine, rather than two holes.
Placement ShowPart(float share, float x, float above, float w, float h) {
    // For the machine, share 1/3 and above 310 give an offset of 10. In a show 900 high the centre
    // is at 300 + 10 = 310, and at 1200 high it is at 400 + 10 = 410, a third of the 300 spare.
    // The keeper, with share 2/3, rises by 200.
    return at::Anchor({0.5f, share}, x, above - share * kShowHeight, w, h);
}

}  // namespace

void LuckyTreasureControl::OnBuild() {
    Node& page = node().AddChild("page", at::Fill(0, 20, 0, 20));
    // The 520 keeps the show clear of the button panel, which is 500 high.
    Node& above = page.AddChild("above", at::Fill(0, 0, 0, 520));

    Node& show = above.AddChild("show", at::Fill());
    npc = show.AddChild("npc", ShowPart(2.0f / 3, -330, kShowHeight - 150, 420, 300));
    kit::Picture(*npc, "keeper", at::Fill(), "LuckyTreasure/keeper");
    Node& sign = show.AddChild("sign", ShowPart(2.0f / 3, 200, kShowHeight - 110, 700, 170));
    kit::Picture(sign, "board", at::Fill(), "LuckyTreasure/sign");
    kit::Words(sign, "title", at::Fill(60, 30, 60, 40), kit::Outlined(64), {"lucky treasure", "lucky treasure"});

    spinMachineBg = show.AddChild("spinMachineBg", ShowPart(1.0f / 3, 0, 310, 1160, 600));
    kit::Picture(*spinMachineBg, "machine", at::Fill(), "LuckyTreasure/machine");
    for (int spinner = 0; spinner < std::ssize(luckySpinner); ++spinner) {
        // Spinners 0, 1 and 2 stand at -370, 0 and 370. At 300 wide they leave gaps of 70. Taking
        // 1 off centres a row of three, so another number of spinners needs another shift.
        const float x = kSpinnerGap * ToFloat(spinner - 1);
        luckySpinner[spinner] =
            spinMachineBg
                ->AddChild(fmt::format("luckySpinner{}", spinner), at::Centre(x, 10, kSpinnerSize.x, kSpinnerSize.y))
                .Add<LuckySpinnerControl>(spinner);
    }

    btnPanel = page.AddChild("btnPanel", at::Bottom(0, 260, 1160, 500));
    kit::Panel(*btnPanel, "plate", at::Fill(), kit::Surface::Row);
    // The "0" and the "00:00" below hold until OnStart sets the real inserts.
    researchText = kit::Words(*btnPanel, "researchText", at::Top(0, -60, 1000, 70), kit::Ink(46),
                              {"lucky treasure", "free turns", {"0"}});
    cooldownText = kit::Words(*btnPanel, "cooldownText", at::Top(0, -125, 1000, 56), kit::Ink(38),
                              {"lucky treasure", "next turn", {"00:00"}});
    researchBtn = kit::TextButton(*btnPanel, "researchBtn", at::Centre(-250, -20, 480, 150), ButtonTone::Green,
                                  {"lucky treasure", "free spin"});
    buttonTwinkle = researchBtn->node().AddChild("twinkle", at::Centre()).Add<ParticleSystem>(kit::Twinkle({420, 120}));
    spinByDiamondBtn = kit::PriceButton(*btnPanel, "spinByDiamondBtn", at::Centre(250, -20, 480, 150), ButtonTone::Blue,
                                        "Card/small_diamond", {"lucky treasure", "diamond spin"});
    giftStoreBtn = kit::TextButton(*btnPanel, "giftStoreBtn", at::Bottom(-250, 75, 480, 110), ButtonTone::Gold,
                                   {"lucky treasure", "more turns"});
    quickSpinBtn = kit::TextButton(*btnPanel, "quickSpinBtn", at::Bottom(250, 75, 480, 110), ButtonTone::Green,
                                   {"UI", "quick spin", {std::to_string(LuckyTreasureTable::quickSpinNumb)}});

    // The rest is read from the placement given above, so a part that is moved there needs no
    // change here. The keeper comes from the left, the buttons from the right and the machine from
    // above; the sign is not listed and stays put.
    for (const auto& [part, offset] : std::initializer_list<std::pair<Node*, Vec2>>{
             {&*npc, {-600, 0}}, {&*btnPanel, {1242, 0}}, {&*spinMachineBg, {0, 900}}})
        slidingParts.push_back({part, offset, part->placement.position});
}

}  // namespace wk
