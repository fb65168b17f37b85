#include "engine/widgets/button.hpp"
#include "story/npc/npc_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

constexpr float kBoxHeight = 440;
// The portraits stand on the box, which hides their lower edge.
constexpr float kPortraitFoot = 420;
constexpr float kPortraitScale = 1.25f;

}  // namespace

void NPCManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "NPC", Layer::Tutorial);
    blockInputPanel = kit::Shade(canvas, "blockInputPanel").node();

    Node& stage = canvas.AddChild("npcTrans", at::Fill());
    for (int npc = 0; npc < kNpcs; ++npc) {
        const std::string name = "npc_" + std::to_string(npc);
        npcObj[npc] =
            kit::Picture(stage, name, at::BottomLeft(kOffStageX, kPortraitFoot).Pivot(0, 0), "NPC/" + name).node();
        npcObj[npc]->SetScale(kPortraitScale);
    }

    contentObj = canvas.AddChild("contentObj", at::Fill());
    const kit::SpeechBox box = kit::Speech(*contentObj, "box", kBoxHeight);
    box.namePlate.node().placement.position.x = 310;  // clear of the speaker, who comes from the left
    npcNameText = box.name;
    contentText = box.line;
    nextArrow = box.nextArrow;
    nextBtn = kit::BareButton(*contentObj, "nextBtn", at::Fill());
    nextBtn->pressedScale = 1;
}

}  // namespace wk
