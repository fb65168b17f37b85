#include "remote/gift_codes/gift_code_manager.hpp"

#include <fmt/format.h>

#include "engine/serial/json_fields.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "services/database/snapshot.hpp"
#include "support/game_test.hpp"

namespace wk {
namespace {

using GiftCodeTest = GameTest;

std::string Code(std::string_view code, int startsIn, int endsIn, int package = 55) {
    const auto in = [](int seconds) {
        return ToJson(Date::ConvertToDate(WorldClockManager::GetCurrentDateTime() + std::chrono::seconds(seconds)))
            .Dump();
    };
    return fmt::format(R"({{"code": "{}", "idReward": {}, "startTime": {}, "endTime": {}}})", code, package,
                       in(startsIn), in(endsIn));
}

TEST_F(GiftCodeTest, ACodeIsGoodInsideItsWindowOnly) {
    Boot();
    GiftCodeManager& codes = *GiftCodeManager::Instance;
    ASSERT_TRUE(codes.GetAllGiftCodeStats(*Snapshot::Parse(fmt::format(
        "[{}, {}, {}, {}]", Code("now", 0, 0), Code("soon", 1, 9), Code("over", -9, -1), Code("empty", -9, 9, 999)))));
    EXPECT_FALSE(codes.GetAllGiftCodeStats(*Snapshot::Parse(R"([{"code": "half"}])")));

    EXPECT_EQ(codes.CheckGiftCode("now").idReward, 55);
    for (const char* code : {"soon", "over", "empty", "half", "now ", ""})
        EXPECT_EQ(codes.CheckGiftCode(code).messageKey, "not available gift code") << code;

    codes.BeginExchange("now");
    EXPECT_EQ(codes.CheckGiftCode("now").messageKey, "exchanged gift code");
}

}  // namespace
}  // namespace wk
