/*
 * Makes, checks and reads player records by way of FirebaseUserData, the class the game itself
 * uses, so defaults and accepted keys follow the game without a second list here. PlantRecord
 * tries the patch on a local record first, then signs in a guest and writes the patched record
 * under its id. LiveRecord goes the other way and collects the running game's state into JSON.
 */
#include "pilot/player_record.hpp"

#include <fmt/format.h>

#include "engine/platform/device.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "foundation/time/world_clock_manager.hpp"
#include "pilot/record_query.hpp"
#include "remote/account/firebase_manager.hpp"
#include "remote/record/firebase_user_data.hpp"

namespace wk::pilot {
namespace {

Json AsJson(const FirebaseUserData& record) { return Json::Parse(record.ToJsonText()).value(); }

// The defaults carry today's date, which the game's clock has not been told yet.
Json NewPlayersRecord(const std::string& userId) {
    const DateTime now(Device::LocalTime().time_since_epoch());
    // Both statics are lent the device's time while the defaults are made and put back below, so
    // the game starts with them as they were.
    const Date unsetTime = std::exchange(WorldClockManager::startOnlineTime, Date::ConvertToDate(now));
    const double unsetUptime = std::exchange(WorldClockManager::startOfflineTime, Device::Uptime());
    FirebaseUserData record;
    record.SetupDefault(FirebaseManager::ShortId(userId));
    WorldClockManager::startOnlineTime = unsetTime;
    WorldClockManager::startOfflineTime = unsetUptime;
    return AsJson(record);
}

// The path of the first key that the game would ignore; empty when there is none.
std::string FirstUnknownKey(const Json& given, const Json& known) {
    // Goes down through nested objects: given {"a":{"b":1}} against a known {"a":{"c":2}}, the
    // answer is "/a/b". A key whose known value is null counts as unknown too.
    for (const auto& [key, value] : given.Members()) {
        if (known[key].IsNull()) return '/' + key;
        if (const auto below = FirstUnknownKey(value, known[key]); !below.empty()) return '/' + key + below;
    }
    return {};
}

// Empty when the game would read all of it.
std::string FaultIn(const Json& record) {
    std::string fault;
    const auto read = FirebaseUserData::FromSnapshot(Snapshot::Parse(record.Dump()).value(), &fault);
    if (!read) return fault;
    // Reading the record and writing it out again drops what the class does not know, so a key
    // missing from the result is one the game would ignore.
    const std::string unknown = FirstUnknownKey(record, AsJson(*read));
    return unknown.empty() ? "" : "a record has no " + unknown;
}

// Polls without a pause or a limit of its own, so it ends only when the call does, by an answer or
// a failure.
Result<> Finish(Services& services, const Pending<>& call) {
    while (!call.IsReady()) services.Poll();
    return call.Result();
}

}  // namespace

bool PlantRecord(const Json& patch, HttpTransport& transport, ServiceSettings settings, std::string& error) {
    const auto fail = [&error](std::string_view why) {
        error = fmt::format("--record: {}", why);
        return false;
    };
    // Tried under a made-up id before any call to the host, so a bad patch leaves no guest behind.
    if (const auto fault = FaultIn(MergePatch(NewPlayersRecord("trial"), patch)); !fault.empty()) return fail(fault);

    settings.dataFolder = Device::DataFolder();  // on the real clock, so that a silent host times out
    Services services(transport, std::move(settings));
    services.signIn.SignOut();
    if (const auto result = Finish(services, services.signIn.SignInAnonymously()); !result)
        return fail(result.ErrorText());

    const std::string& userId = services.signIn.UserId();
    // Built again, since the defaults depend on the user's id, known only after the sign-in.
    const Json record = MergePatch(NewPlayersRecord(userId), patch);
    const auto result = Finish(services, services.database.SetJson("Users/" + userId, record.Dump()));
    return result || fail(result.ErrorText());
}

// The result is a copy, which later play does not change.
Json LiveRecord() {
    FirebaseUserData record;
    record.lastDeviceID = Device::Id();
    record.userName = LocalDataManager::localUserName;
    record.GatherFromManagers();
    return AsJson(record);
}

}  // namespace wk::pilot
