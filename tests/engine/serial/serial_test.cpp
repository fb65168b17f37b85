/*
 * Checks JSON and NRBF on two small types, Card and Hand, whose listed fields drive reading and
 * writing. JSON is tested as text, as a tree, and as values read with conversions and exact error
 * paths. The NRBF tests encode and decode in memory, and use the JSON tree to compare contents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/serial/json_fields.hpp"
#include "engine/serial/nrbf.hpp"

namespace wk {
namespace {

WK_ENUM(Suit, hearts, spades)

struct Card {
    Suit suit = Suit::hearts;
    float weight = 1;

    WK_FIELDS(Card, suit, weight)
};

// The order in WK_FIELDS is the order of the keys in the written text, which the tests compare
// letter by letter.
struct Hand {
    std::string owner = "nobody";
    std::array<int, 2> bets = {};
    std::vector<std::shared_ptr<Card>> cards;

    WK_FIELDS(Hand, owner, bets, cards)
};

// Only for well-formed text: value() has nothing to give when parsing fails.
ReadResult Read(std::string_view text, Hand& hand, IfMissing ifMissing = IfMissing::Fail) {
    return FromJson(Json::Parse(text).value(), hand, ifMissing);
}

TEST(Json, KeepsOrderEscapesAndShortNumbers) {
    const std::string text = R"({"z":[1,-2.5,2147483647,true,null],"a":"é \"\\\n","empty":{}})";
    EXPECT_EQ(Json::Parse(text).value().Dump(), text);
    EXPECT_EQ(Json(0.9f).Dump(), "0.9");
    EXPECT_TRUE(Json::Parse(Json("cut \xC3").Dump())) << "broken UTF-8 must not break the document";
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    // The last text nests 100000 arrays, which has to be refused by depth before recursion can use
    // up the stack.
    for (const std::string& text : {std::string(), std::string("{\"a\":}"), std::string("1 2"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

TEST(JsonFields, ReadsTheFormsThatTheDatabaseAndContentUse) {
    Hand hand;
    // Accepts a number for a string, a numeric string for an int, an object keyed by index for an
    // array, and an enum by name. The unknown "x" is skipped.
    ASSERT_TRUE(Read(R"({"owner":7,"bets":{"1":"20","0":10.0},"cards":[{"suit":"spades","weight":2}],"x":1})", hand));
    EXPECT_EQ(ToJson(hand).Dump(), R"({"owner":"7","bets":[10,20],"cards":[{"suit":1,"weight":2}]})");

    Hand sparse;
    ASSERT_TRUE(Read(R"({"cards":[{"suit":1}]})", sparse, IfMissing::KeepDefault));
    EXPECT_EQ(ToJson(sparse).Dump(), R"({"owner":"nobody","bets":[0,0],"cards":[{"suit":1,"weight":1}]})");
}

// The push writes its text without the tree; the host must get what the tree would have said.
TEST(JsonFields, TextWrittenStraightIsTheTreesText) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<Hand> hands(4);
    hands[1].owner = "é \"quoted\"\n\xC3";
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus applies.
    hands[1].bets = {2147483647, -2147483647 - 1};
    // Infinity and NaN have no JSON number, so the two writers must also agree on what stands in
    // for them.
    for (const float weight : {0.9f, 1e-7f, 3.4e38f, -0.0f, inf, std::nanf("")})
        hands[2].cards.push_back(std::make_shared<Card>(Card{Suit::spades, weight}));
    hands[3].cards = {std::make_shared<Card>(), nullptr};
    for (const Hand& hand : hands) {
        // The text already there must survive, since DumpJson appends.
        std::string text = "kept:";
        DumpJson(kTypeInfo<Hand>, &hand, text);
        EXPECT_EQ(text, "kept:" + ToJson(hand).Dump());
    }
}

TEST(JsonFields, SaysWhereAReadFails) {
    // The first failing field in declared order is reported. An int beyond 2147483647, a suit
    // other than 0 or 1, and a weight too large for a float count as wrong kinds. In the last case
    // the key 5 does not supply element 0, so that one's suit is missing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bets":[1,2]})", "/owner: missing"},
        {R"({"owner":"a","bets":[1]})", "/bets/1: missing"},
        {R"({"owner":"a","bets":[1.5,2]})", "/bets/0: wrong kind of value"},
        {R"({"owner":"a","bets":[1,2147483648]})", "/bets/1: wrong kind of value"},
        {R"({"owner":"a","bets":[1,2],"cards":[{"suit":2,"weight":1}]})", "/cards/0/suit: wrong kind of value"},
        {R"({"owner":"a","bets":[1,2],"cards":[{"suit":1,"weight":1e60}]})", "/cards/0/weight: wrong kind of value"},
        {R"({"owner":"a","bets":[1,2],"cards":{"5":{"suit":1,"weight":1}}})", "/cards/0/suit: missing"},
    };
    for (const auto& [text, error] : cases) {
        Hand hand;
        EXPECT_EQ(Read(text, hand).error, error);
    }
}

TEST(Nrbf, SharedRecordsComeBackSharedAndEqualOnesApart) {
    const auto card = std::make_shared<Card>(Card{Suit::spades, 2});
    const Hand hand{.cards = {card, std::make_shared<Card>(*card), card}};

    const Hand read = DecodeNrbf<Hand>(EncodeNrbf(hand)).value();
    EXPECT_EQ(ToJson(read), ToJson(hand));
    // The JSON comparison cannot see sharing, so the pointers are compared: the first and third
    // were one card, the second an equal copy.
    EXPECT_EQ(read.cards[0], read.cards[2]);
    EXPECT_NE(read.cards[0], read.cards[1]);
}

TEST(Nrbf, RefusesAnotherRootAndTrailingBytes) {
    EXPECT_FALSE(DecodeNrbf<Hand>(EncodeNrbf(Card{})));
    EXPECT_FALSE(DecodeNrbf<Hand>(EncodeNrbf(Hand{}) + '\0'));
}

}  // namespace
}  // namespace wk
