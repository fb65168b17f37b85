#include "direct/direct_transport.hpp"
#include "engine/engine_test.hpp"
#include "foundation/util/json_tool.hpp"
#include "foundation/util/master.hpp"
#include "foundation/util/random_no_repeat.hpp"
#include "services/services.hpp"

namespace wk {
namespace {

TEST(ShuffleBag, GivesEveryItemOnceARound) {
    RandomNoRepeat<int> bag({1, 2, 2, 3});
    for (int round = 0; round < 3; ++round)
        EXPECT_THAT((std::array{bag.Random(), bag.Random(), bag.Random(), bag.Random()}),
                    testing::UnorderedElementsAre(1, 2, 2, 3));
}

TEST(FormatJson, IndentsAllButStrings) {
    EXPECT_EQ(JsonTool::FormatJson(R"({"a\",:\\":[1,2]})"),
              "{\n    \"a\\\",:\\\\\": [\n        1,\n        2\n    ]\n}");
}

using Translation = EngineTest;

TEST_F(Translation, JoinsTheSegmentsOrFails) {
    const std::pair<std::string, std::string> cases[] = {
        {R"([[["Hello. ","Hallo. "],["Bye","Tschüss"]],null,"de"])", "Hello. Bye"},
        {"<html>", ""},
        {"[[]]", ""},
        {"[[[null]]]", ""},
        {"{}", ""}};
    for (const auto& [body, expected] : cases) {
        DirectTransport web;
        web.ServePage("http://words.invalid/translate_a/single?client=gtx&sl=auto&tl=en&dt=t&q=a+%26+b", body);
        Services services(web, {.hostUrl = DirectTransport::kUrl, .translationUrl = "http://words.invalid"});
        std::optional<std::pair<bool, std::string>> answer;
        NewNode().Add<Component>().Start(Master::TranslateString(
            "auto", "en", "a & b", [&](bool isSuccess, std::string text) { answer = {isSuccess, text}; }));
        for (int frame = 0; frame < 5; ++frame) {
            services.Poll();
            engine.Frame();
        }
        EXPECT_EQ(answer, std::pair(!expected.empty(), expected)) << body;
    }
}

}  // namespace
}  // namespace wk
