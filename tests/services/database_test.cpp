/*
 * Drives the database client against a host in the same process, covering reads, writes, watches
 * and the JSON behind them. Calls are queued and finish while the clock runs, and their results
 * land as text in one list whose order the tests compare. Failures are set on the host for a
 * number of requests, or by taking it down. The snapshot tests need neither host nor clock and
 * call the parser directly.
 */
#include "services/services_test.hpp"

namespace wk {
namespace {

using Fault = DirectTransport::Fault;

class DatabaseTest : public ServicesTest {
protected:
    // Values and errors both become text in the same list, so one comparison covers their content,
    // number and order.
    auto Listener() {
        return [this](const Result<Snapshot>& report) {
            heard.push_back(report ? report->Json() : std::string(report.ErrorText()));
        };
    }

    Database& database = phone->database;
    std::string record = "Users/" + SignInGuest(*phone);
};

TEST_F(DatabaseTest, CallsActAndCompleteInOrder) {
    // The name holds a space, accented letters and characters with a meaning in a URL, so it
    // reaches the right node only if the client encodes it.
    const std::string path = record + "/Tên người ?#%+.";
    // Four reads are queued between the writes before anything runs, and each must see the record
    // as it stood at its own place in the queue.
    database.Get(path).Then(&owner, Listener());
    database.SetText(path, "a");
    database.Get(path).Then(&owner, Listener());
    database.SetJson(path, "[1]");
    database.Get(path).Then(&owner, Listener());
    database.Remove(path);
    database.Get(path).Then(&owner, Listener());
    Run(2s);
    EXPECT_THAT(heard, ElementsAre("null", R"("a")", "[1]", "null"));
}

TEST_F(DatabaseTest, AFailureIsNeverAnAbsentNode) {
    const std::pair<Fault, ServiceError> faults[] = {{Fault::Unreachable, ServiceError::Unreachable},
                                                     {Fault::ServerError, ServiceError::HostFailed},
                                                     {Fault::Stall, ServiceError::TimedOut}};
    for (const auto& [fault, error] : faults) {
        host.Fail(1, fault);
        const auto failing = database.Get(record);
        // Only the first request is made to fail. The second read succeeds and finds no node,
        // which is an answer and not an error.
        EXPECT_FALSE(Finish(database.Get(record))->Exists());
        ASSERT_TRUE(failing.IsReady()) << "overtaken by a later read";
        EXPECT_EQ(failing.Result().Error(), error);
    }
    EXPECT_EQ(Finish(database.Get("Users/other")).Error(), ServiceError::Denied);

    // A page that is not JSON, such as the login page of a public network, counts as a failure of
    // the host for reads and writes alike.
    host.ServePage(DirectTransport::kUrl, "<html>Welcome to the hotel");
    EXPECT_EQ(Finish(database.Get(record)).Error(), ServiceError::HostFailed);
    EXPECT_EQ(Finish(database.SetBool(record, true)).Error(), ServiceError::HostFailed);
}

TEST_F(DatabaseTest, APauseTimesNothingOut) {
    database.SetBool(record, true);
    const auto waiting = database.Get(record);
    // The clock jumps an hour with no poll in between, as when the app is suspended, and the
    // waiting call must still succeed.
    now += 1h;
    EXPECT_TRUE(Finish(waiting));
}

TEST_F(DatabaseTest, CallbacksEndWithTheirOwner) {
    {
        // The screen is destroyed at the end of the block while its read and its watch are
        // pending, and neither may call back afterwards.
        Object screen;
        database.Get(record).Then(&screen, Listener());
        database.Watch(&screen, record, Listener());
    }
    Run();
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(DatabaseTest, AWatchReportsItsValueAndThenOnlyChanges) {
    database.Watch(&owner, record + "/a", Listener());
    // Watching the same path again for the same owner adds no second report.
    database.Watch(&owner, record + "/a", Listener());
    Run();
    database.SetJson(record, R"({"a":{"b":1}})");
    // Only a sibling of the watched node changes here, so the list goes from the value 1 straight
    // to 3.
    database.SetJson(record, R"({"a":{"b":1},"other":2})");
    database.SetJson(record + "/a/b", "3");
    database.Remove(record);
    Run();
    EXPECT_THAT(heard, ElementsAre("null", R"({"b":1})", R"({"b":3})", "null"));

    database.Unwatch(&owner, record + "/a");
    database.SetJson(record + "/a", "4");
    Run();
    EXPECT_EQ(heard.size(), 4u);
}

// Each push writes the whole record, so a watch skips news like the last; a value that comes back is news again.
TEST_F(DatabaseTest, AWatchHearsAValueThatComesBack) {
    database.Watch(&owner, record + "/a", Listener());
    Run();
    for (const char* value : {"1", "1", "2", "1"}) {
        database.SetJson(record + "/a", value);
        Run();
    }
    EXPECT_THAT(heard, ElementsAre("null", "1", "2", "1"));
}

TEST_F(DatabaseTest, AWatchOutlastsAnOutage) {
    // The first attempt stalls until it times out, and two minutes leave room for that and for the
    // retry that reads false.
    host.Fail(1, Fault::Stall);
    database.Watch(&owner, "Maintain/isActive", Listener());
    Run(2min);
    host.SetHostUp(false);
    Run(10s);
    // Put changes the data on the host directly, even while clients cannot reach it. The watch
    // learns the new value once the host is up, and the whole outage gives one error.
    ASSERT_TRUE(host.Put("Maintain/isActive", "true"));
    host.SetHostUp(true);
    Run(2s);
    EXPECT_THAT(heard,
                ElementsAre(ErrorText(ServiceError::TimedOut), "false", ErrorText(ServiceError::Unreachable), "true"));
}

TEST_F(DatabaseTest, TheNextPlayerHearsNothingOfTheLastOnesRecord) {
    // Errors are left out, so the list shows only whether a value of the first player's record
    // reaches the second.
    database.Watch(&owner, record + "/lastDeviceID", [this](const Result<Snapshot>& report) {
        if (report) heard.push_back(report->Json());
    });
    database.Watch(&owner, "Maintain/isActive", Listener());
    Run();
    host.Fail(1, Fault::Unreachable, "sign-out");
    phone->signIn.SignOut();
    SignInGuest(*phone);
    Run();
    const std::size_t requests = host.Log().size();
    ASSERT_TRUE(host.Put(record + "/lastDeviceID", R"("elsewhere")"));
    ASSERT_TRUE(host.Put("Maintain/isActive", "true"));
    Run(10s);
    EXPECT_THAT(heard, ElementsAre("null", "false", "true"));
    // The change of Maintain/isActive arrives without a new request, so an equal count also shows
    // that the refused watch is not retried.
    EXPECT_EQ(host.Log().size(), requests) << "a refused watch keeps knocking";
}

TEST(SnapshotTest, ReadsListsAndScalars) {
    const Snapshot node = *Snapshot::Parse(R"({"list":[true,5.0,0.1," +7 ",1.5,3000000000,"FALSE"],"gone":null})");
    const Snapshot list = node.Child("list");
    // A member whose value is null counts as absent, which leaves only the list.
    EXPECT_EQ(node.ChildrenCount(), 1);
    EXPECT_EQ(list.Children().at(6).Key(), "6");
    EXPECT_EQ(node.Child("list/0").Text(), "True");
    EXPECT_EQ(list.Child(1).Int(), 5);
    EXPECT_EQ(list.Child(2).Text(), "0.1");
    EXPECT_EQ(list.Child(3).Int(), 7);
    // 1.5 has a fraction, 3000000000 exceeds the largest 32-bit integer, 2147483647, and a list
    // has no text. Each gives no value instead of a rounded or cut one.
    EXPECT_FALSE(list.Child(4).Int() || list.Child(5).Int() || list.Text());
    EXPECT_EQ(list.Child(6).Bool(), false);
    // An index must be written without a leading zero, so list/01 is not list/1.
    for (const char* path : {"gone", "list/7", "list/01", "list/0/deeper", "no/such"})
        EXPECT_FALSE(node.Child(path).Exists()) << path;
    EXPECT_FALSE(Snapshot::Parse("{"));
}

// A write's answer is checked without being built, and must be judged as the parser would.
TEST(SnapshotTest, TellsJsonFromOtherText) {
    for (const char* json : {"null", " {} ", R"({"a":[1,-0.5e+3,true,false,null,"\u00e9\"\\"],"b":{}})", "[[]]", "0"})
        EXPECT_TRUE(IsJson(json)) << json;
    for (const char* text : {"", "<html>Welcome", "{", "[1,]", R"({"a"})", R"({"a":1,})", "01", "1.", "-", "tru",
                             R"("open)", "\"tab\t\"", "[1] 2", R"({1:2})", R"("\x")"})
        EXPECT_FALSE(IsJson(text)) << text;
    EXPECT_FALSE(IsJson(std::string(10'000, '['))) << "nested past any reader";
}

TEST_F(DatabaseTest, FloatsComeBackToTheBit) {
    for (const float value : {0.1f, 1 / 3.0f, 16777216.0f, 3.4028235e38f, 1.1754944e-38f, -2.5e-7f}) {
        // Without a precision, fmt writes the shortest decimal that reads back as the same float,
        // so any difference would come from the way through the database.
        database.SetJson(record, fmt::format("{}", value));
        EXPECT_EQ(Finish(database.Get(record))->Float(), value);
    }
}

}  // namespace
}  // namespace wk
