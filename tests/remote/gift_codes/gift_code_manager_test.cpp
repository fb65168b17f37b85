/*
 * Checks which gift codes are accepted and how the settings lead the player to them. The first
 * test hands a list straight to the manager and asks about single codes; the second publishes
 * codes on the host and goes through the dialogs as a player would. Both depend on the game clock,
 * since a code counts only between its start and end times.
 */
#include "remote/gift_codes/gift_code_manager.hpp"

#include <fmt/format.h>

#include "engine/serial/json_fields.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "services/database/snapshot.hpp"
#include "support/game_test.hpp"
#include "ui/settings/setting_dialog.hpp"

namespace wk {
namespace {

using namespace std::chrono;
using GiftCodeTest = GameTest;

// The offsets are seconds from the game's current time and may be negative: -9 and -1 give a
// window that closed a second ago. Doubled braces are how fmt writes a literal brace.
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
    // Both ends of the window count, as "now" starts and ends in the present second. "empty" is
    // inside its window and is refused for its package alone.
    ASSERT_TRUE(codes.GetAllGiftCodeStats(*Snapshot::Parse(fmt::format(
        "[{}, {}, {}, {}]", Code("now", 0, 0), Code("soon", 1, 9), Code("over", -9, -1), Code("empty", -9, 9, 999)))));
    // An entry without its other fields makes the call return false, but the list read before
    // stays in use, as the checks below show.
    EXPECT_FALSE(codes.GetAllGiftCodeStats(*Snapshot::Parse(R"([{"code": "half"}])")));

    EXPECT_EQ(codes.CheckGiftCode("now").idReward, 55);
    for (const char* code : {"soon", "over", "empty", "half", "now ", ""})
        EXPECT_EQ(codes.CheckGiftCode(code).messageKey, "not available gift code") << code;

    // The code counts as used from the start of the exchange, before FinishExchange has run.
    codes.BeginExchange("now");
    EXPECT_EQ(codes.CheckGiftCode("now").messageKey, "exchanged gift code");
    ASSERT_TRUE(codes.FinishExchange());
    Away(60);
    EXPECT_EQ(codes.CheckGiftCode("now").messageKey, "exchanged gift code") << "also once it is over";
}

TEST_F(GiftCodeTest, TheDescriptionLeadsToThePageOfTheFirstUnusedCode) {
    // Lies inside the window from 1 March to 1 April that the codes below share.
    options.time = sys_days(2026y / 3 / 5) + 10h;
    options.record = Json::Parse(R"({"mainMissionData": {"currentMainMissionChapter": 2}})");
    Launch();
    const auto code = [](std::string_view name, std::string_view url) {
        return fmt::format(R"({{"code": "{}", "url": "{}", "idReward": 55,
            "startTime": {{"year": 2026, "month": 3, "day": 1, "hour": 0, "minute": 0, "second": 0}},
            "endTime": {{"year": 2026, "month": 4, "day": 1, "hour": 0, "minute": 0, "second": 0}}}})",
                           name, url);
    };
    ASSERT_TRUE(Host().Put("GiftCodes",
                           fmt::format("[{}, {}, {}]", code("One", "https://example.org/one"),
                                       code("Two", "https://example.org/two"), code("Three", "file:///etc/passwd"))));
    ASSERT_TRUE(session->FinishStartUp());
    const auto redDot = [] {
        return Dialog::SettingDialogI->notiControl.Find(SettingDialog::kRedeemNote)->CurrentValue();
    };
    const auto followLink = [this] {
        ASSERT_TRUE(
            Play("include shared/open_gift_code.pilot\ntap descriptionBtn\ntap RedeemGiftCodeDialog/closeBtn\n"
                 "wait 1"));
    };
    const auto redeem = [this](std::string_view name) {
        ASSERT_TRUE(
            Play(fmt::format("include shared/open_gift_code.pilot\ntype {}\ntap exchangeBtn\nuntil \"Claim\"\n"
                             "wait 0.5\ntap \"Claim\"\nwait 4",
                             name)));
    };
    // The dot shows 1 and not 3 for three unused codes, and one redemption clears it.
    EXPECT_EQ(redDot(), 1);
    followLink();
    redeem("One");
    EXPECT_EQ(redDot(), 0);
    followLink();
    redeem("Two");
    // Only "Three" is left, and its file address is not opened, so the list below stays at two
    // links.
    followLink();
    EXPECT_THAT(session->OpenedLinks(), testing::ElementsAre("https://example.org/one", "https://example.org/two"));
}

}  // namespace
}  // namespace wk
