// A character who slides in over the dimmed game and speaks, one line to a tap.
#pragma once

#include "engine/core/node.hpp"
#include "story/tutorial/tutorial.hpp"

namespace wk {

class Image;
class RigPlayer;
namespace kit {
class SpeechBox;
}

class SpeechPanel : public Component {
public:
    // The first line waits for the speaker to arrive, unless the box is in use already.
    void Show(tut::NPC npc, bool followsSpeech, Action onDone);
    // Without running `onDone`.
    void Hide();

private:
    struct NpcTrans {
        tut::NpcName name;
        Ref<Node> trans;
    };

    void OnBuild() override;
    void OnCreate() override;
    void ArrangeFor(tut::Side side);
    Node& BuildSpeaker(tut::NpcName name);

    Node& LoadSpeaker(tut::NpcName name);
    RigPlayer& Speaker() const;
    Task SlideInIE();
    void ShowLine();
    void StopVoice();
    void OnClickNext();

    Ref<Node> npcObj;
    Ref<Node> npcTrans;            // where the speaker stands
    Ref<Node> listLoadedNpcTrans;  // where the others wait, hidden
    Ref<Node> contentObj;
    Ref<kit::SpeechBox> box;
    Ref<Button> nextBtn;

    std::vector<NpcTrans> listNpcTrans;
    Ref<Node> currentNpcTrans;
    tut::NPC speech;
    int currentContentOrder = 0;
    Action onSpoken;
    TaskHandle delayVoiceCorou;
};

}  // namespace wk
