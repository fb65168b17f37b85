/*
 * Checks that chat_wire::Bounded cuts a text after a number of characters, not bytes.
 */
#include "chat/connection/chat_message.hpp"

#include <gtest/gtest.h>

namespace wk {
namespace {

TEST(ChatWire, BoundingCountsCharactersAndNeverSplitsOne) {
    const struct {
        std::string_view text;
        std::size_t characters;
        std::string_view kept;
    } cases[] = {
        {"hello", 16, "hello"}, {"hello", 3, "hel"}, {"Привет", 3, "При"}, {"Xin chào bạn", 8, "Xin chào"},
        {"a😀b", 2, "a😀"},     {"", 5, ""},         {"abc", 0, ""},
    };
    // "Привет" cut at 3 keeps three letters in six bytes. Cutting at three bytes would split the
    // second letter.
    for (const auto& [text, characters, kept] : cases)
        EXPECT_EQ(chat_wire::Bounded(text, characters), kept) << text << " " << characters;
}

}  // namespace
}  // namespace wk
