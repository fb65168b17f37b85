/*
 * Publishes tables, events and gift codes on the host before the player enters, then checks what
 * the game holds and how often it asked. Modules must arrive unchanged with one request apiece,
 * while events and codes that fail are given up after three requests and the game starts without
 * them.
 */
#include "events/schedule/onl_events_manager.hpp"
#include "remote/account_test.hpp"
#include "remote/gift_codes/gift_code_manager.hpp"
#include "remote/tables/table_module.hpp"

namespace wk {
namespace {

using testing::SizeIs;

class ModuleDownloadTest : public AccountTest {
protected:
    std::vector<std::string> ReadsOf(std::string_view node) const {
        // Works on a copy of the whole log, so repeated attempts at a node are counted one by one.
        std::vector<std::string> reads = Host().Log();
        std::erase_if(reads, [&](const std::string& line) { return line.find(node) == std::string::npos; });
        return reads;
    }
};

TEST_F(ModuleDownloadTest, EveryPublishedModuleComesDownAsItWasBuiltIn) {
    Launch();
    const FirebaseCommonData builtIn = *PullSourceManager::LoadBuiltInCopy();
    for (const TableModule module : kEnumValues<TableModule>) {
        Put(InfoOf(module).NodePath(), ModuleNode(module, builtIn).Dump());
        // A version that differs from the one the game has is what makes it fetch the module.
        Put(InfoOf(module).VersionPath(), R"("newer")");
    }
    Enter();
    EXPECT_THAT(ReadsOf("/db/Module/"), SizeIs(kEnumCount<TableModule>));
    EXPECT_TRUE(ToJson(PullSourceManager::commonData).Dump() == ToJson(builtIn).Dump());
}

TEST_F(ModuleDownloadTest, EventsAndCodesThatCannotBeHadAreDoneWithout) {
    Launch();
    // Wall7 is complete and valid from 2000 to 2100, but the second entry has nothing except a
    // code, and that spoils the whole list.
    Put("GiftCodes", R"([{"code": "Wall7", "idReward": 55,
        "startTime": {"year": 2000, "month": 1, "day": 1, "hour": 0, "minute": 0, "second": 0},
        "endTime": {"year": 2100, "month": 1, "day": 1, "hour": 0, "minute": 0, "second": 0}}, {"code": "half"}])");
    // Fails the first three requests for the events, which are all the attempts made.
    for (int nth = 1; nth <= 3; ++nth) Host().Fail(nth, DirectTransport::Fault::ServerError, "/db/Events");
    Enter();
    EXPECT_THAT(ReadsOf("/db/Events"), SizeIs(3));
    EXPECT_THAT(ReadsOf("/db/GiftCodes"), SizeIs(3));
    EXPECT_FALSE(OnlEventsManager::Instance->xDiamondEvent.eventStats.isActive);
    EXPECT_EQ(GiftCodeManager::Instance->CheckGiftCode("Wall7").messageKey, "not available gift code");
}

}  // namespace
}  // namespace wk
