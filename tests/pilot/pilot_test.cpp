#include <sstream>

#include "pilot/record_query.hpp"
#include "pilot/sight.hpp"
#include "support/game_test.hpp"

namespace wk::pilot {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

using PilotTest = GameTest;

TEST_F(PilotTest, SaysWhyALineDoesNotHold) {
    options.galleryPage = "probe";
    Boot();
    Tap("coverBtn");
    const std::pair<const char*, const char*> cases[] = {
        {"tap countBtn", "covered by /Gallery/Probe/cover"},
        {"tap \"Count\"", "covered"},
        {"tap offScreenBtn", "off screen"},
        {"tap ountBtn", "not there"},
        {"tap 5000 5", "off screen"},
        {"see \"Coun\"", "not on screen"},
        {"not-see cover", "is on screen"},
        {"until nothing 1", "within 1 s"},
        {"type x", "no text field"},
        {"expect /userAssetData/level < 0", "it is"},
        {"expect /userAssetData/lvl != 0", "has no"},
        {"host put a//b 1", "refused"},
    };
    Pilot pilot(*session);
    for (const auto& [line, why] : cases) {
        std::string error;
        EXPECT_THAT(pilot.Run(ParseScript(line, "", error).value().front().command).value_or(""), HasSubstr(why))
            << line;
    }
    EXPECT_TRUE(Sees("\"taps: 0\""));
}

TEST_F(PilotTest, TypingPastAnEnterNeedsAFieldThatStillHasTheFocus) {
    options.galleryPage = "probe";
    Boot();
    Tap("field");
    Pilot pilot(*session);
    std::string error;
    const auto typed = pilot.Run(ParseScript(R"(type "Ada\nLovelace")", "", error).value().front().command);
    EXPECT_THAT(typed.value_or(""), HasSubstr(R"(after the enter, for "Lovelace")"));
    EXPECT_TRUE(Sees("\"input: Ada\""));
}

TEST_F(PilotTest, TheTreeMarksTextThatDoesNotFit) {
    options.galleryPage = "probe";
    Boot();
    const std::string tree = Sight().Tree();
    EXPECT_THAT(tree, HasSubstr("press /Gallery/Probe/countBtn [371 1224 871 1384]\n"));
    EXPECT_THAT(tree, HasSubstr("\"Too long for its box\" OVERFLOWS"));
    EXPECT_THAT(tree, HasSubstr("\"Count\"\n"));
    EXPECT_THAT(tree, Not(HasSubstr("offScreenBtn")));
}

std::string LineOf(const std::string& tree, const std::string& tail) {
    std::istringstream lines(tree);
    for (std::string line; std::getline(lines, line);)
        if (line.find(tail + " [") != std::string::npos || line.find(tail + " UNTITLED") != std::string::npos)
            return line;
    return "(no line for " + tail + ")";
}

TEST_F(PilotTest, TheTreeNamesWhatAPlayerWouldTakeForAFault) {
    options.galleryPage = "faults";
    options.language = "Russian";
    Boot();
    const std::pair<const char*, const char*> cases[] = {
        {"Faults/split", "SPLITS A WORD"},
        {"narrowBtn/wide", "WIDER THAN ITS BUTTON"},
        {"Faults/shrunk", "SHRUNK"},
        {"Faults/english", "LATIN IN RUSSIAN"},
        {"Front/overBar", "OVER THE TOP BAR"},
        {"Faults/freeBtn", "PRESSABLE AT A PRICE OF 0"},
        {"underBarCanvas/underBar", "UNDER THE TOP BAR"},
    };
    const std::string tree = Sight().Tree();
    for (const auto& [tail, fault] : cases) EXPECT_THAT(LineOf(tree, tail), HasSubstr(fault)) << tail;
    for (const char* sound : {"Faults/whole", "roomyBtn/label", "Faults/kept", "Faults/russian", "Faults/name",
                              "Faults/pricedBtn", "Faults/untitledBtn", "onMapCanvas/onMap"})
        EXPECT_THAT(LineOf(tree, sound), ContainsRegex(R"(\]( "[^"]*")?$)")) << sound;
    EXPECT_THAT(tree, Not(HasSubstr("UNTITLED")));

    Tap("untitledBtn");
    EXPECT_THAT(LineOf(Sight().Tree(), "UntitledDialog"), HasSubstr("UNTITLED"));
}

TEST_F(PilotTest, ARecordWaitsOnTheHostForADeviceThatIsSignedIn) {
    options.record = Json::Parse(R"({"userAssetData": {"level": 7, "listCurrency": {"1": 2500}}})");
    Launch();
    const std::string& userId = Services::Get().signIn.UserId();
    const Json stored = Json::Parse(Host().Get("Users/" + userId)).value();

    EXPECT_EQ(stored["lastDeviceID"].AsString(), Device::Id());
    EXPECT_EQ(stored["userName"].AsString(), userId.substr(0, 8));
    EXPECT_EQ(stored["userAssetData"]["level"].AsInt(), 7);
    EXPECT_THAT(Show(stored["userAssetData"]["listCurrency"]), ContainsRegex(R"(^\[10000,2500,)"));
    EXPECT_EQ(stored["clockData"]["firstTimeOfFirstDay"]["year"].AsInt(), 2026);
}

}  // namespace
}  // namespace wk::pilot
