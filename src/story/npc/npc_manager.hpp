// A speech box for the city's other people: a queue of lines, each said by one of five characters whose portrait
// slides in from the left while the line types itself out.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/node.hpp"

namespace wk {

class Button;
namespace kit {
class SpeechBox;
}

class NPCManager : public Singleton<NPCManager> {
public:
    struct Call {
        int npcOrder = 0;
        int contentOrder = 0;  // the key under [NPC speech]
        std::vector<std::string> inserts;
    };

    static constexpr int kNpcs = 5;
    static constexpr std::array<const char*, kNpcs> npcNames{"Npc 0", "Npc 1", "Npc 2", "Npc 3", "Npc 4"};
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kOffStageX = -1000;  // a portrait's left edge, from the screen's

    // Each replaces whatever was still to be said. A line by nobody of the five is left out.
    void CallNPCDialog(int npcOrder, int contentOrder, std::vector<std::string> listSt);
    void CallNPCDialog(std::span<const Call> calls);

    void OnClickNextBtn();

private:
    void OnBuild() override;
    void OnCreate() override;

    void SetDefault();
    void Show();
    void SetContent(const Call& call);
    void SetNPCAnim(int npcOrder, bool isGoIn);
    void SetOffContent();

    std::vector<Call> callList;

    Ref<Node> blockInputPanel;
    std::array<Ref<Node>, kNpcs> npcObj;
    Ref<Node> contentObj;
    Ref<kit::SpeechBox> box;
    Ref<Button> nextBtn;
};

}  // namespace wk
