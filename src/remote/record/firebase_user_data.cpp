#include "remote/record/firebase_user_data.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/platform/device.hpp"
#include "engine/serial/json_fields.hpp"
#include "services/database/snapshot.hpp"

namespace wk {
namespace {

// The one part whose key in the database is not its field's name.
constexpr std::string_view kRecordsField = "recordData";
constexpr std::string_view kRecordsKey = "recordsData";

// The stored records keep the order in which the first of them were written; a key is found by its name.
constexpr std::pair<std::string_view, int> kRemotePlaces[] = {
#define WK_REMOTE_PLACE(Type, name, live, place) {#name, place},
    WK_PLAYER_RECORDS(WK_REMOTE_PLACE)
#undef WK_REMOTE_PLACE
};

static_assert(
    [] {
        std::array<bool, std::size(kRemotePlaces)> isTaken{};
        for (const auto& [name, place] : kRemotePlaces) {
            if (place < 0 || place >= static_cast<int>(isTaken.size()) || isTaken[place]) return false;
            isTaken[place] = true;
        }
        return true;
    }(),
    "each record needs a place of its own in the remote record");

// Whose record it is comes first.
constexpr int RemotePlace(std::string_view field) {
    for (const auto& [name, place] : kRemotePlaces) {
        if (name == field) return place;
    }
    return -1;
}

// The fields in their places; stable, so that those without one keep their order.
constexpr auto kRemoteFields = [] {
    constexpr std::span<const TypeInfo::Field> described = kTypeInfo<FirebaseUserData>.fields;
    std::array<TypeInfo::Field, described.size()> fields{};
    std::ranges::copy(described, fields.begin());
    for (std::size_t i = 1; i < fields.size(); ++i) {
        for (std::size_t j = i; j > 0 && RemotePlace(fields[j].name) < RemotePlace(fields[j - 1].name); --j)
            std::swap(fields[j], fields[j - 1]);
    }
    return fields;
}();

constexpr TypeInfo kRemoteRecord = {
    .kind = TypeInfo::Kind::Record, .name = FirebaseUserData::kTypeName, .fields = kRemoteFields};

// A card, gift or signal of a kind that this build does not know must not cost the player the whole record.
template <class Entry>
void DropUnreadable(Json& record, std::string_view listKey) {
    const Json& list = record[listKey];
    Json::Array readable;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        if (Entry entry; FromJson(list[i], entry)) readable.push_back(list[i]);
    }
    record.Set(listKey, std::move(readable));
}

// A house's resource follows from the house, so one that this build does not know must not cost the record either.
Json WithAnyResource(Json house) {
    if (house.IsObject()) house.Set("resourceType", 0);
    return house;
}

void ForgetResourceTypes(Json& resources) {
    for (const char* key : {"normalHouse", "turbine", "garage", "hospital"}) {
        if (resources[key].IsObject()) resources.Set(key, WithAnyResource(resources[key]));
    }
    for (const char* key : {"securities", "barriers"}) {
        const Json& list = resources[key];
        if (!list.IsArray() && !list.IsObject()) continue;
        Json::Array houses;
        for (std::size_t i = 0; i < list.Size(); ++i) houses.push_back(WithAnyResource(list[i]));
        resources.Set(key, std::move(houses));
    }
}

// The stored record as the field list expects it.
Json ByFieldNames(Json stored) {
    stored.Set(kRecordsField, stored[kRecordsKey]);
    // A pull needs neither of these: the device check reads its own key, and the energy countdown starts afresh.
    stored.Set("lastDeviceID", stored["lastDeviceID"].AsString().value_or(""));
    stored.Set("userAssetData", stored["userAssetData"]).Set("energyTime", 0);
    Json& techs = stored.Set("techsData", stored["techsData"]);
    DropUnreadable<TechCardStore>(techs, "listCardBuffStore");
    DropUnreadable<TechCard>(techs, "listCurrentTech");
    DropUnreadable<TreasurePrizeData>(techs, "luckyTreasurePrizes");
    DropUnreadable<BattleData::SignalData>(stored.Set("battleData", stored["battleData"]), "signalDatas");
    DropUnreadable<BeautyGiftData>(stored.Set("beautyData", stored["beautyData"]), "listBeautyGifts");
    if (stored["resourcesData"].IsObject()) ForgetResourceTypes(stored.Set("resourcesData", stored["resourcesData"]));
    return stored;
}

}  // namespace

void FirebaseUserData::SetupDefault(std::string defaultName) {
    lastDeviceID = Device::Id();
    userName = std::move(defaultName);
    SetupDefaultRecords();
}

// Straight to text, with no tree in between: a push is made every 15 seconds.
std::string FirebaseUserData::ToJsonText() const {
    static std::size_t lastLength = 0;
    std::string text;
    text.reserve(lastLength);
    WriteJsonText(text);
    lastLength = text.size();
    return text;
}

void FirebaseUserData::WriteJsonText(std::string& text) const {
    text.assign("{");
    for (const auto& field : kRemoteRecord.fields) {
        if (&field != kRemoteRecord.fields.data()) text += ',';
        text.append("\"").append(field.name == kRecordsField ? kRecordsKey : field.name).append("\":");
        DumpJson(*field.type, field.of(const_cast<FirebaseUserData*>(this)), text);
    }
    text += '}';
}

std::optional<FirebaseUserData> FirebaseUserData::FromSnapshot(const Snapshot& snapshot, std::string* error) {
    FirebaseUserData record;
    const ReadResult result =
        FromJson(ByFieldNames(Json::Parse(snapshot.Json()).value_or(Json())), kRemoteRecord, &record, IfMissing::Fail);
    if (result) return record;
    if (error) *error = result.error;
    return std::nullopt;
}

}  // namespace wk
