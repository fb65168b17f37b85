/*
 * Bakes word lists into one JSON text per language and checks the result and the complaints about
 * bad lines. Entries from several files are merged by category before they are split into columns.
 */
#include "bake/baked.hpp"

namespace wk::bake {
namespace {

using Words = Baked;

TEST_F(Words, FilesShareACategoryAndEachLanguageGetsItsColumn) {
    Write("text/a.txt", "# A comment\n[UI]\nok = OK | = | Да | Tamam | Được\n");
    // An entry may run on over indented lines that begin with a bar. In a text, \n is a line
    // break, \s a space and \| a literal bar. A column holding just = repeats the English; within
    // a longer text, as in the last column, it is an ordinary character.
    Write("text/b.txt", "[UI]\nof all = _0 of _1 | _1\\n_0\\s\\|\n  | _0 _1 | _0 _1\n  | _0 = _1\n");
    BakeAndOpen();
    EXPECT_EQ(Resources::LoadText("Data/Language/02.German"),
              R"({"languageName":"German","listCategory":[{"categoryName":"UI","listWord":[)"
              R"({"content":"_1\n_0 |","key":"of all"},{"content":"OK","key":"ok"}]}]})");
    EXPECT_THAT(std::string(Resources::LoadText("Data/Language/12.Vietnamese")), testing::HasSubstr("Được"));
    EXPECT_THAT(Resources::List("Data/Language"),
                testing::ElementsAre("Data/Language/00.English", "Data/Language/02.German", "Data/Language/03.Russian",
                                     "Data/Language/11.Turkish", "Data/Language/12.Vietnamese"));
}

TEST_F(Words, ASlipNamesItsFileAndLine) {
    // This file stays in place for the cases below, so "ok" in the second file is a duplicate.
    Write("text/a.txt", "[UI]\nok = a | b | c | d | e");
    ExpectComplaints("text/b.txt", {{"k = a | b | c | d | e", ":1: expected a [category]"},
                                    {"[UI]\nok = a | b | c | d | e", ":2: \"ok\" is already at"},
                                    {"[UI]\nk = a | b | c | d", "lacks its Vietnamese"},
                                    {"[UI]\nk = a | | c | d | e", "lacks its German"},
                                    {"[UI]\nk = a | b | c | d | e | f", "too many"},
                                    {"[UI]\nk = _0 | _0 | c | _0 | _0", "other placeholders in Russian"},
                                    {"[UI]\nk = _1 | = | = | = | =", "from _0 up"},
                                    {"[UI]\nk = a_b | = | = | = | =", "from _0 up"},
                                    {"[UI]\nk = a | \xfc | c | d | e", "not UTF-8"}});
}

}  // namespace
}  // namespace wk::bake
