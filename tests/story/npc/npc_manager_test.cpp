/*
 * Plays short NPC conversations in a booted game and checks who stands on stage, how the text is
 * typed and when the box closes. The fixture boots the game before it adds the manager, and its
 * helpers look nodes up afresh beneath that manager. The RunSeconds waits decide which moment of a
 * slide or of the typing is seen.
 */
#include "story/npc/npc_manager.hpp"

#include "engine/canvas/text.hpp"
#include "engine/core/stage.hpp"
#include "support/game_test.hpp"
#include "ui/kit/speech.hpp"

namespace wk {
namespace {

class NpcSpeech : public GameTest {
protected:
    NpcSpeech() {
        Boot();
        Stage::Scene().AddChild("NPCManager").Add<NPCManager>();
    }

    static Node& Portrait(int npc) { return *NPCManager::Instance->node().Find("npc_" + std::to_string(npc)); }
    static Text& Line() { return *NPCManager::Instance->node().Find("contentText")->Get<Text>(); }

    static std::vector<int> OnStage() {
        std::vector<int> shown;
        for (int npc = 0; npc < NPCManager::kNpcs; ++npc) {
            if (Portrait(npc).IsActive()) shown.push_back(npc);
        }
        return shown;
    }
};

TEST_F(NpcSpeech, ASpeakerStaysForHerLinesAndTheBoxClosesAfterTheLast) {
    // Two lines by npc 1, then one by npc 2: the first tap keeps npc 1, the second swaps her for
    // npc 2, and the third finds nothing left.
    const NPCManager::Call calls[] = {{1, 2, {"12"}}, {1, 0, {}}, {2, 3, {}}};
    NPCManager::Instance->CallNPCDialog(calls);
    RunSeconds(0.5);
    EXPECT_EQ(OnStage(), std::vector{1});
    EXPECT_EQ(Portrait(1).placement.position.x, 0);
    EXPECT_TRUE(Sees("\"Npc 1\""));
    EXPECT_NE(Line().PlainText().find("12 "), std::string::npos);

    ASSERT_TRUE(Tap("nextBtn"));
    EXPECT_EQ(OnStage(), std::vector{1});
    EXPECT_EQ(Portrait(1).placement.position.x, 0);  // she does not slide in again from off stage

    ASSERT_TRUE(Tap("nextBtn"));
    EXPECT_EQ(OnStage(), std::vector{2});
    EXPECT_EQ(Portrait(1).placement.position.x, NPCManager::kOffStageX);
    RunSeconds(0.4);
    EXPECT_EQ(Portrait(2).placement.position.x, 0);

    ASSERT_TRUE(Tap("nextBtn"));
    EXPECT_TRUE(OnStage().empty());
    EXPECT_FALSE(Sees("contentObj") || Sees("blockInputPanel"));
}

TEST_F(NpcSpeech, ALineTypesAtItsPaceAndOnlyThenOffersTheArrow) {
    NPCManager::Instance->CallNPCDialog(0, 3, {});
    const double seconds = Line().CharacterCount() * static_cast<double>(kit::SpeechBox::kSecondsPerLetter);
    RunSeconds(seconds - 0.1);
    EXPECT_LT(Line().visibleCharacters, Line().CharacterCount());
    // With 0.1 seconds left of an even pace, more than half is out if the whole line takes over
    // 0.2 seconds.
    EXPECT_GT(Line().visibleCharacters, Line().CharacterCount() / 2);
    EXPECT_FALSE(Sees("nextArrow"));
    RunSeconds(0.2);
    EXPECT_EQ(Line().visibleCharacters, Text::kAllCharacters);
    EXPECT_TRUE(Sees("nextArrow"));
}

TEST_F(NpcSpeech, ANewCallDropsWhatWasLeftAndWhoeverSaidIt) {
    const NPCManager::Call calls[] = {{0, 0, {}}, {0, 1, {}}};
    NPCManager::Instance->CallNPCDialog(calls);
    RunSeconds(0.5);
    NPCManager::Instance->CallNPCDialog(3, 4, {});
    RunSeconds(0.5);
    EXPECT_EQ(OnStage(), std::vector{3});
    // One tap is enough to close the box, so the second line of the first call is no longer
    // queued.
    ASSERT_TRUE(Tap("nextBtn"));
    EXPECT_FALSE(Sees("contentObj"));

    // A line by nobody of the five is not said.
    NPCManager::Instance->CallNPCDialog(NPCManager::kNpcs, 0, {});
    EXPECT_FALSE(Sees("contentObj") || Sees("blockInputPanel"));
}

}  // namespace
}  // namespace wk
