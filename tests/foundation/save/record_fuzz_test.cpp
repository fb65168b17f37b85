// Records with random and extreme values in every field, read the way the game reads them and played on: no
// undefined behaviour, no missing picture or word.
#include "engine/serial/json_fields.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/save/local_data.hpp"
#include "support/game_test.hpp"
#include "support/scramble_fields.hpp"

namespace wk {
namespace {

constexpr int kSeeds = 30;
constexpr double kHoursAway = 30;

class RecordFuzz : public GameTest, public testing::WithParamInterface<int> {
protected:
    PlayerRecords Scrambled(bool isForJson) const {
        LocalData records;
        Scramble(records, {.seed = static_cast<std::uint64_t>(GetParam()), .isForJson = isForJson});
        return records;
    }

    // Start-up has run; this adds a while in the city, an absence to be credited and a relaunch.
    void PlayOn() {
        RunSeconds(3);
        Away(kHoursAway * 3600);
        RunSeconds(2);
        Relaunch(60);
        RunSeconds(2);
    }
};

TEST_P(RecordFuzz, APulledRecord) {
    LocalData records;
    static_cast<PlayerRecords&>(records) = Scrambled(true);
    const Json whole = ToJson(records);
    Json patch;
    for (const auto& [key, value] : whole.Members()) {
        if (key != "userID" && key != "userName") patch.Set(key == "recordData" ? "recordsData" : key, value);
    }
    Boot(patch.Dump());
    PlayOn();
}

TEST_P(RecordFuzz, ASaveFile) {
    Boot();
    const std::filesystem::path file = folder.Path() / ("kwv.pqj" + Device::AppVersion());
    Relaunch(60, [&] {
        auto save = DecodeNrbf<LocalData>(ReadFile(file).value_or(""));
        ASSERT_TRUE(save.has_value());
        static_cast<PlayerRecords&>(*save) = Scrambled(false);
        ASSERT_TRUE(WriteFileAtomically(file, EncodeNrbf(*save)));
    });
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad"));
    PlayOn();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecordFuzz, testing::Range(1, kSeeds + 1));

}  // namespace
}  // namespace wk
