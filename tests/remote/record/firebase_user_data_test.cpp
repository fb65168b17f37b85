/*
 * Turns a player's record into JSON text and back, and checks what the reader forgives and what it
 * refuses. The tests share one newly set up record: Edited swaps a stretch of its text and Read
 * parses the result, so a case shows the effect of a single change. A harmless change must give
 * back the same text as the untouched record; a bad value must yield no record and an error that
 * starts with its place.
 */
#include "remote/record/firebase_user_data.hpp"

#include "engine/serial/json_fields.hpp"
#include "services/database/snapshot.hpp"
#include "support/fill_fields.hpp"
#include "support/records_fixture.hpp"

namespace wk {
namespace {

class RemoteRecord : public RecordsTest {
protected:
    RemoteRecord() { fresh.SetupDefault("1a2b3c4d"); }

    // The new account's text with one stretch of it replaced.
    std::string Edited(std::string_view from, std::string_view to) const {
        std::string text = fresh.ToJsonText();
        // Replaces the first match. The stretch must occur in the text, since replace throws on
        // the npos that a failed find returns.
        return text.replace(text.find(from), from.size(), to);
    }

    std::optional<FirebaseUserData> Read(const std::string& text) {
        return FirebaseUserData::FromSnapshot(Snapshot::Parse(text).value(), &error);
    }

    FirebaseUserData fresh;
    std::string error;
};

TEST_F(RemoteRecord, EveryFieldButTheEnergyCountdownComesBack) {
    auto record = Filled<FirebaseUserData>();
    record.battleData.luckyPoint = 0.1f;
    record.dailyMissionData.currentDailyMissionType = 1;  // an unknown task would be replaced
    const auto read = Read(record.ToJsonText());

    ASSERT_TRUE(read) << error;
    // The reader gives this field back as zero, so the expected text must hold zero too.
    record.userAssetData.energyTime = 0;
    EXPECT_EQ(read->ToJsonText(), record.ToJsonText());
}

TEST_F(RemoteRecord, KeepsTheKeysThatOtherPlayersRead) {
    fresh.techsData.listCurrentTech = {
        std::make_shared<TechCard>(LevelCard::RARE, 2.5f, 60, CardTechType::decreaseFactoryTime)};
    const Json json = Json::Parse(fresh.ToJsonText()).value();

    EXPECT_EQ(json.Size(), 20u);
    EXPECT_EQ(json["lastDeviceID"], Json(Device::Id()));
    EXPECT_EQ(json["recordsData"]["recordRanks"][6], Json(-1));
    // Amounts are stored in groups of a thousand, lowest first: 0 + 10 × 1000 = 10,000.
    EXPECT_EQ(json["userAssetData"]["listCurrency"][0].Dump(), R"({"listData":[0,10]})");
    EXPECT_EQ(json["techsData"]["listCurrentTech"][0].Dump(),
              R"({"level":1,"coefficientValue":2.5,"time":60,"techType":2})");
}

TEST_F(RemoteRecord, ToleratesWhatTheDatabaseDropsOrAnotherVersionAdds) {
    fresh.userAssetData.energyTime = 0;
    // [10000,0,0] is the same amount as [0,10], a negative count comes back as 0, and the three
    // malformed prizes are dropped, which leaves the empty list.
    const std::pair<const char*, const char*> harmless[] = {
        {R"("tutorialData":{"listDoneTut":[]},)", ""},
        {R"("currentExp":{"listData":[0]},)", ""},
        {R"("energyTime":0,)", R"("newKey":{"a":1},)"},
        {R"("techSpined":0)", R"("techSpined":-4)"},
        {R"("listData":[0,10])", R"("listData":[10000,0,0])"},
        {R"(,"luckyTreasurePrizes":[])", ""},
        {R"("luckyTreasurePrizes":[])",
         R"("luckyTreasurePrizes":["x",{"kind":2},{"kind":9,"level":0,"value":5,"time":0}])"},
    };
    for (const auto& [from, to] : harmless) {
        const auto read = Read(Edited(from, to));
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->ToJsonText(), fresh.ToJsonText()) << from;
    }
    EXPECT_THAT(Read(Edited("[5400,5400,5400,5400]", "[7]"))->governmentData.elementPoint,
                testing::ElementsAre(7, 0, 0, 0));
}

TEST_F(RemoteRecord, OneBadValueFailsTheWholeRead) {
    const std::array<const char*, 3> cases[] = {
        {R"("avaId":0,)", "", "/userAssetData/avaId"},
        {R"("cdPackageVR":[0,0])", R"("cdPackageVR":[0])", "/techsData/cdPackageVR/1"},
        {R"("chatRegion":0)", R"("chatRegion":3)", "/chatData/chatRegion"},
        {R"("listData":[0,10])", R"("listData":[-1,10])", "/userAssetData/listCurrency/0"},
    };
    for (const auto& [from, to, place] : cases) {
        EXPECT_FALSE(Read(Edited(from, to)));
        EXPECT_THAT(error, testing::StartsWith(place));
    }
    // Well-formed JSON, but a bare number is no record.
    EXPECT_FALSE(Read("17"));
}

}  // namespace
}  // namespace wk
