// A late-game save file, damaged as a failing disk would damage it, and out-of-range values in a sound one.
#include <climits>

#include "city/assets/user_asset_manager.hpp"
#include "engine/core/random.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/app/game_controller.hpp"
#include "foundation/save/local_data.hpp"
#include "foundation/save/local_data_manager.hpp"
#include "pilot/player_record.hpp"
#include "pilot/record_query.hpp"
#include "support/economy_fixture.hpp"

namespace wk {
namespace {

constexpr int kMutations = 2000;
constexpr int kMostChangesAMutation = 3;

class SaveMutation : public EconomyTest {
protected:
    std::filesystem::path File() const { return folder.Path() / ("kwv.pqj" + Device::AppVersion()); }
    std::filesystem::path Aside() const { return File().string() + ".bad"; }

    // The records of tests/records/everything_built.json, as a new game under that patch.
    static LocalData LateGame() {
        LocalData game;
        game.SetupDefault();
        const auto patch = Json::Parse(ReadFile(WALLKEEP_TESTS_FOLDER "/records/everything_built.json").value());
        Require(patch.has_value(), "the record is not JSON");
        const ReadResult read = FromJson(pilot::MergePatch(ToJson(game), *patch), game);
        Require(bool(read), read.error);
        return game;
    }

    // True when the file was read, false when it was set aside.
    bool Load(std::string_view bytes) {
        Require(WriteFileAtomically(File(), bytes), "cannot write the save file");
        std::filesystem::remove(Aside());
        GameController::OnResetLocalGame();
        LocalDataManager::Instance->InitLocalData();
        if (std::filesystem::exists(Aside())) return false;
        SignIn();
        ComeBackAfter(kHour);
        RunSeconds(1);
        return true;
    }

    static constexpr int kHour = 3600;
};

std::string Mutated(std::string bytes, Rng& rng) {
    for (int change = rng.Range(1, kMostChangesAMutation + 1); change > 0; --change) {
        const auto at = static_cast<std::size_t>(rng.Range(0, static_cast<int>(bytes.size())));
        const char byte = static_cast<char>(rng.Range(0, 256));
        // Mostly in place, so that many files still decode and their values reach the managers.
        switch (rng.Range(0, 8)) {
            case 0: bytes.insert(at, 1, byte); break;
            case 1: bytes.erase(at, 1); break;
            case 2:
            case 3: bytes[at] = byte; break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << rng.Range(0, 8))); break;
        }
    }
    return bytes;
}

TEST_F(SaveMutation, EachDamagedFileIsSetAsideOrLoads) {
    const std::string sound = EncodeNrbf(LateGame());
    ASSERT_TRUE(Load(sound));
    Rng rng(11);
    int loaded = 0;
    for (int i = 0; i < kMutations; ++i) loaded += Load(Mutated(sound, rng));
    // Most land in a Number, a length, a tag or an id, and are refused; the rest are read as they stand.
    EXPECT_GT(loaded, kMutations / 40);
    EXPECT_LT(loaded, kMutations);
}

TEST_F(SaveMutation, OutOfRangeValuesLoadWithinBounds) {
    LocalData game = LateGame();
    UserAssetData& assets = game.userAssetData;
    assets.level = INT_MAX;
    assets.avaId = 1000;
    assets.vip = -5;
    assets.currentVipPoint = INT_MIN;
    assets.currentVipReward = INT_MAX;
    ASSERT_TRUE(Load(EncodeNrbf(game)));

    const Json live = pilot::LiveRecord();
    const std::pair<const char*, int> kExpected[] = {
        {"/userAssetData/level", 9999},
        {"/userAssetData/avaId", 0},
        {"/userAssetData/vip", 0},
        {"/userAssetData/currentVipPoint", 0},
        {"/userAssetData/currentVipReward", 12},
    };
    for (const auto& [pointer, expected] : kExpected) {
        const Json* value = pilot::Resolve(live, pointer);
        ASSERT_NE(value, nullptr) << pointer;
        EXPECT_EQ(value->AsInt(), expected) << pointer;
    }
    EXPECT_EQ(UserAssetManager::energyMax, 9999 * 3 + UserAssetManager::energyMaxBase);
}

}  // namespace
}  // namespace wk
