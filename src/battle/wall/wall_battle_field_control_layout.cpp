#include "battle/wall/wall_battle_field_control.hpp"

#include <string>

#include "battle/zombies/zombie_battle_field_control.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/basics.hpp"
#include "ui/kit/layers.hpp"
#include "ui/kit/palette.hpp"

namespace wk {
namespace {

constexpr float kLeftmost = -(WallBattleFieldControl::kGroups - 1) * WallBattleFieldControl::kPieceWidth / 2;
// The zombies stop on the wall's top; a little thickness keeps a fast one from stepping through in one frame.
constexpr float kColliderDepth = 0.6f;
// Every third piece is a tower.
constexpr int kTowerEvery = 3;

Sprite Art(std::string_view name) { return kit::Art(std::string("Battle/Field/") + std::string(name)); }

}  // namespace

void WallBattleFieldControl::OnBuild() {
    node().SetLocalPosition({0, kWallY});
    const int order = Master::OrderOnMap(node().WorldPosition());
    Node& pieces = node().AddChild("pieces");
    for (int group = 0; group < kGroups; ++group) {
        const bool isTower = group % kTowerEvery == 1;
        Node& piece = pieces.AddChild("piece " + std::to_string(group));
        piece.SetLocalPosition({kLeftmost + ToFloat(group) * kPieceWidth, 0});
        auto& sprite =
            piece.Add<SpriteRenderer>(Art(isTower ? "wall_tower" : "wall_segment"), OnLayer(Layer::World, order));
        sprite.SetEnabled(false);
        listEffectObj[static_cast<std::size_t>(group)].listObj.emplace_back(sprite);
        if (group % 2 == 0) {
            Node& crack = piece.AddChild("crack");
            auto& mark = crack.Add<SpriteRenderer>(Art(group % 4 == 0 ? "wall_crack_a" : "wall_crack_b"),
                                                   OnLayer(Layer::World, order + 1));
            crack.SetActive(false);
            listDamageMarks.emplace_back(mark);
        }
    }

    auto& collider = node().Add<BoxCollider>(Vec2{kGroups * kPieceWidth, kColliderDepth});
    collider.offset = {0, kWallHeight - kColliderDepth / 2};
    collider.isTrigger = true;
    collider.tag = "Wall";
    collider.layer = kLayer;
    // Only zombies come to the wall: bullets and blasts pass over it without a test.
    collider.meetsLayers = Collider::LayerBit(ZombieBattleFieldControl::kBodyLayer) |
                           Collider::LayerBit(ZombieBattleFieldControl::kRangeLayer);

    // The health display high on the wall's face, clear of the tanks' turrets: the bar with the armour at its left
    // end, where the leftmost tank would hide it outside, and the repair.
    canvas = kit::WorldCanvas(node(), "canvas", {0, kWallHeight * 0.72f}, OnLayer(Layer::WorldOverlay, 10));
    canvas->SetActive(false);
    Node& bar = kit::Picture(*canvas, "bar", at::Centre(0, 0, 600, 66), "Battle/Field/hp_bar_back").node();
    fillHpImage = kit::Picture(bar, "fillHpImage", at::Fill(8), "Battle/Field/hp_bar_fill");
    fillHpImage->fill = Fill::FromLeft;
    hpText = kit::Label(bar, "hpText", at::Fill(4), kit::Outlined(40));
    kit::Picture(bar, "armorIcon", at::Left(40, 0, 56, 56), "Battle/Field/armor_icon");
    armorText = kit::Label(bar, "armorText", at::Left(120, 0, 96, 56), kit::Outlined(38).Left());
    kit::Picture(*canvas, "repairIcon", at::Centre(352, 0, 62, 62), "Battle/Field/repair_icon");
    recoveryHpText = kit::Label(*canvas, "recoveryHpText", at::Centre(445, 0, 120, 56),
                                kit::Outlined(38).Tinted(palette::kGreen).Left());
    // Hits rewrite them, at whatever size the camera's zoom gives them.
    for (Text* text : {hpText.Get(), armorText.Get(), recoveryHpText.Get()}) {
        text->isDrawnFromFewSizes = true;
        text->KeepReady(U"0123456789/+");
    }
}

}  // namespace wk
