#include "engine/widgets/button.hpp"
#include "story/npc/npc_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kBoxHeight = 440;
// The portraits stand on the box, which hides their lower edge.
constexpr float kPortraitFoot = 420;
constexpr float kPortraitScale = 1.25f;
// As light as behind the tutorial's speaker: the town they talk about stays in sight.
constexpr Color kBlockShade = Color::Hex(0x141C2C, 0.4f);

}  // namespace

void NPCManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "NPC", Layer::Tutorial);
    blockInputPanel = kit::Shade(canvas, "blockInputPanel", kBlockShade).node();

    Node& stage = canvas.AddChild("npcTrans", at::Fill());
    for (int npc = 0; npc < kNpcs; ++npc) {
        const std::string name = "npc_" + std::to_string(npc);
        npcObj[npc] =
            kit::Picture(stage, name, at::BottomLeft(kOffStageX, kPortraitFoot).Pivot(0, 0), "NPC/" + name).node();
        npcObj[npc]->SetScale(kPortraitScale);
    }

    contentObj = canvas.AddChild("contentObj", at::Fill());
    box = kit::Speech(*contentObj, "box", kBoxHeight);
    box->namePlate->node().placement.position.x = 310;  // clear of the speaker, who comes from the left
    nextBtn = kit::BareButton(*contentObj, "nextBtn", at::Fill());
    nextBtn->pressedScale = 1;
}

}  // namespace wk
