#include "engine/rig/rig_player.hpp"
#include "foundation/assets/load_source.hpp"
#include "story/tutorial/speech_panel.hpp"
#include "ui/kit/kit.hpp"

namespace wk {
namespace {

// A speaker's model is the first child of her holder, with its feet this far above it.
constexpr Placement kModelPlace = at::Centre(0, 700);
constexpr float kModelScale = 1.3f;
constexpr float kBoxHeight = 440;

Template::Builder Model(const char* rig) {
    return [rig](Node& root) { root.AddChild("model", kModelPlace).Add<RigPlayer>(rig); };
}

const Template kFixedCharacters[]{{"Prefabs/NPC models/Comander", Model("Rigs/Speakers/commander")},
                                  {"Prefabs/NPC models/Soldier", Model("Rigs/Speakers/jacob")},
                                  {"Prefabs/NPC models/Beast", Model("Rigs/Speakers/beast")}};
const Template kCompanionHolder("Beauty normal model/Npc beauty trans", [](Node&) {});

}  // namespace

void SpeechPanel::OnBuild() {
    listLoadedNpcTrans = node().AddChild("listLoadedNpcTrans");
    listLoadedNpcTrans->SetActive(false);

    npcObj = node().AddChild("npcObj", at::Fill());
    npcObj->SetActive(false);
    npcTrans = npcObj->AddChild("npcTrans");

    contentObj = npcObj->AddChild("contentObj", at::Fill());
    contentObj->SetActive(false);
    box = kit::Speech(*contentObj, "box", kBoxHeight);

    nextBtn = kit::BareButton(*contentObj, "nextLineBtn", at::Fill());
    nextBtn->pressedScale = 1;
}

// The speaker's feet are hidden behind the box, and her name is on its other half.
void SpeechPanel::ArrangeFor(tut::Side side) {
    const float toSpeaker = side == tut::Side::Left ? -1 : 1;
    npcTrans->placement = at::Bottom(toSpeaker * 281, 170 - kModelPlace.position.y, 680, 0);
    box->namePlate->node().placement.position.x = -toSpeaker * 310;
}

Node& SpeechPanel::BuildSpeaker(tut::NpcName name) {
    Node& holder =
        (name.isBeauty ? kCompanionHolder : kFixedCharacters[name.npcOrder]).Instantiate(*listLoadedNpcTrans);
    if (name.isBeauty) {
        const Template* model = LoadSource::GetBeautyNormalModel(name.npcOrder);
        if (model)
            model->Instantiate(holder).placement = kModelPlace;
        else
            holder.AddChild("model").Add<RigPlayer>();
    }
    holder.Child(0).SetScale(kModelScale);
    return holder;
}

}  // namespace wk
