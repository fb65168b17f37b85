/*
 * Feeds script text to ParseScript and LoadScript, and JSON literals to the record queries, and
 * checks what comes back. A parsed script is a list with one command variant per entry, so a test
 * picks an entry by position and unpacks it with std::get, which throws if the line became another
 * command. A failed parse gives an empty result and a message in the error string.
 */
#include "pilot/script.hpp"

#include <gmock/gmock.h>

#include "engine/platform/files.hpp"
#include "pilot/record_query.hpp"

namespace wk::pilot {
namespace {

using testing::HasSubstr;

Json Parsed(std::string_view text) { return Json::Parse(text).value(); }

TEST(PilotScriptTest, QuotesProtectSpacesAndCommentMarks) {
    std::string error;
    // The raw string opens with a line break, yet at(0) is the until command, so a blank line
    // leaves no entry.
    const auto script = ParseScript(R"(
        until "No. #1 \"x\"" 5  # a comment
        host put "Version/ver android" {"a": "#"})",
                                    "a.pilot", error);
    ASSERT_TRUE(script) << error;
    const auto& until = std::get<command::Until>(script->at(0).command);
    EXPECT_EQ(until.target.name, "No. #1 \"x\"");
    EXPECT_EQ(until.seconds, 5);
    const auto& put = std::get<command::HostPut>(script->at(1).command);
    EXPECT_EQ(put.path, "Version/ver android");
    EXPECT_EQ(put.json, R"({"a":"#"})");
}

TEST(PilotScriptTest, APlaceIsAPointOrATarget) {
    std::string error;
    const auto script = ParseScript("drag 1 2 slot\ndrag \"Card\" 3 4\naim pad head\naim 5 6 head \"Here\"", "", error);
    ASSERT_TRUE(script) << error;
    const auto& toSlot = std::get<command::Drag>(script->at(0).command);
    EXPECT_EQ(toSlot.from.point, (Vec2{1, 2}));
    EXPECT_FALSE(toSlot.from.target);
    EXPECT_EQ(toSlot.to.target->name, "slot");
    const auto& fromCard = std::get<command::Drag>(script->at(1).command);
    EXPECT_TRUE(fromCard.from.target->isText);
    EXPECT_EQ(fromCard.to.point, (Vec2{3, 4}));
    // With two bare words the first is the start and the second the object aimed at; the place
    // within it stays unset.
    const auto& inTheMiddle = std::get<command::Aim>(script->at(2).command);
    EXPECT_EQ(inTheMiddle.from.target->name, "pad");
    EXPECT_EQ(inTheMiddle.target.name, "head");
    EXPECT_FALSE(inTheMiddle.at);
    const auto& there = std::get<command::Aim>(script->at(3).command);
    EXPECT_EQ(there.from.point, (Vec2{5, 6}));
    EXPECT_EQ(there.at->target->name, "Here");
}

TEST(PilotScriptTest, NamesTheLineOfAMistake) {
    for (const std::string line : {"jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap 1", "see \"open", "back now",
                                   "expect /a >= 1", "expect /a == b", "host sideways", "pinch 0", "include none",
                                   "shot city", "shot city.jpg", "drag 1 2 3", "aim 1 2", "aim a b 3"}) {
        std::string error;
        // The valid first line makes the parser count: the message for "jump" has to contain
        // "a.pilot:2: jump".
        EXPECT_FALSE(ParseScript("wait 1\n" + line, "a.pilot", error)) << line;
        EXPECT_THAT(error, HasSubstr("a.pilot:2: " + line));
    }
}

TEST(PilotScriptTest, RefusesAnIncludeOfItself) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "loop.pilot", "include loop.pilot"));
    std::string error;
    EXPECT_FALSE(LoadScript(folder.Path() / "loop.pilot", error));
    EXPECT_THAT(error, HasSubstr("circle"));
}

TEST(RecordQueryTest, ANumberCountsAsItsValue) {
    const Json record = Parsed(R"({"money": [{"listData": [7, 234, 1]}], "name": "12"})");
    // listData holds groups of three digits, lowest first: 7 + 234 * 1000 + 1 * 1000000 = 1234007.
    const Json& gold = *Resolve(record, "/money/0");
    EXPECT_EQ(Compare(gold, Comparison::Equal, 1234007), true);
    EXPECT_EQ(Compare(gold, Comparison::Greater, 1234007), false);
    EXPECT_EQ(Compare(gold, Comparison::Less, 1e30), true);
    EXPECT_EQ(Compare(record["money"], Comparison::Equal, Parsed("[1234007]")), true);
    EXPECT_EQ(Compare(record["name"], Comparison::NotEqual, 12), true);
    // Text has no order against a number, so the answer is nullopt and not false.
    EXPECT_EQ(Compare(record["name"], Comparison::Less, 13), std::nullopt);
    EXPECT_EQ(Resolve(record, "/money/1"), nullptr);
}

TEST(RecordQueryTest, PatchesMergeObjectsAndReplaceLists) {
    const Json base =
        Parsed(R"({"a": {"x": 1, "y": 2}, "list": [1, 2], "money": [{"listData": [5]}, {"listData": [6]}]})");
    // A null removes its key. An object laid over a list addresses entries by index, so key 2
    // extends [1, 2] to [1, 2, 3], while a list replaces the old one whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"y": null, "z": 3}, "list": [9]})", R"({"a":{"x":1,"z":3},"list":[9],"money":[5,6]})"},
        {R"({"a": null, "list": {"2": 3}, "money": {"1": 2000001}})", R"({"list":[1,2,3],"money":[5,2000001]})"},
    };
    for (const auto& [patch, result] : cases) EXPECT_EQ(Show(MergePatch(base, Parsed(patch))), result);
    // A plain number laid over a listData object takes on that form: 1002 is 2 + 1 * 1000, hence
    // [2,1].
    EXPECT_EQ(MergePatch(base, Parsed(R"({"money": [1002]})"))["money"].Dump(), R"([{"listData":[2,1]}])");
}

}  // namespace
}  // namespace wk::pilot
