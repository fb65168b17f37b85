/*
 * Times the encoding and the decoding of one large save, which LateGame builds in memory. Both
 * benchmarks prepare their input before the timed loop, so the loops measure EncodeNrbf and
 * DecodeNrbf and not the building.
 */
#include <benchmark/benchmark.h>

#include "engine/serial/nrbf.hpp"
#include "foundation/save/local_data.hpp"

namespace wk {
namespace {

// Every factory and companion, and a hoard of tanks and cards.
LocalData LateGame() {
    LocalData data;
    const Number fortune(7, 123.456f);
    for (int i = 0; i < 58; ++i) {
        data.goldMineData.listGoldFactory.push_back(
            std::make_shared<GoldFactoryData>(GoldFactoryData{.tier = 3, .productInContainer = {fortune, 900}}));
    }
    for (int id = 0; id < 43; ++id) {
        data.beautyData.listBeauties.push_back(
            std::make_shared<BeautyData>(BeautyData{.id = id, .currentExp = 90'000}));
    }
    for (int i = 0; i < 200; ++i) {
        data.battleData.listHeavyTanksData.push_back(
            std::make_shared<HeavyTankData>(HeavyTankData{.totalUpgradeMoney = {fortune, 80'000, 900}}));
    }
    for (int i = 0; i < 500; ++i) {
        // Each store gets a TechCard of its own, so the encoder meets 500 separate objects and not
        // one that is shared 500 times.
        data.techsData.listCardBuffStore.push_back(
            std::make_shared<TechCardStore>(TechCardStore{.techData = std::make_shared<TechCard>()}));
    }
    data.tutorialData.listDoneTut.assign(28, TutorialData::buildBenefitBuilding);
    data.userAssetData.listExchangedGiftCode.assign(20, {.code = "WELCOME2026"});
    return data;
}

// Budget: 1 ms.
void SaveEncode(benchmark::State& state) {
    const LocalData data = LateGame();
    for (auto _ : state) benchmark::DoNotOptimize(EncodeNrbf(data));
    // Encoded once more after the loop, so that taking the size adds nothing to the measured time.
    state.counters["bytes"] = static_cast<double>(EncodeNrbf(data).size());
}
BENCHMARK(SaveEncode)->Unit(benchmark::kMillisecond);

// Budget: 2 ms.
void SaveDecode(benchmark::State& state) {
    const std::string bytes = EncodeNrbf(LateGame());
    for (auto _ : state) {
        // A refused save ends the run with an error, so that a quick failure cannot pass for a
        // quick decode.
        if (!DecodeNrbf<LocalData>(bytes)) return state.SkipWithError("the save was refused");
    }
}
BENCHMARK(SaveDecode)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wk
