/*
 * Tests the binary save format on its own, without the manager. A filled record is encoded, then
 * read by a separate Python reader, cut at every length, or damaged at random. Decoding must give
 * back a record that can be saved again or refuse the bytes, and damage must not make it ask for
 * huge blocks of memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/random.hpp"
#include "engine/serial/json_fields.hpp"
#include "engine/serial/nrbf.hpp"
#include "foundation/save/local_data.hpp"
#include "support/fill_fields.hpp"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace wk {
namespace {

// Global because the allocation hooks are plain function pointers and can't capture anything. It
// stays 0 in a build without the address sanitizer.
std::size_t largestAllocation = 0;

void WatchAllocations() {
#if __has_feature(address_sanitizer)
    __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t size) { largestAllocation = std::max(largestAllocation, size); },
        [](const volatile void*) {});
#endif
}

// Makes one random change in place. The position leaves room for a whole int, so the write in case
// 2 stays inside the string, and bytes must therefore be longer than an int. Erasing or replacing
// near the end takes fewer bytes, so the length may change.
void Mutate(std::string& bytes, Rng& rng) {
    constexpr int kHostileInts[] = {-1, 0, 1, 3, 1 << 24, std::numeric_limits<int>::max(), 0x7fc00000};
    const int at = rng.Range(0, static_cast<int>(bytes.size() - sizeof(int)));
    switch (rng.Range(0, 5)) {
        case 0: bytes[at] ^= static_cast<char>(1 << rng.Range(0, 8)); break;
        case 1: bytes[at] = static_cast<char>(rng.Next()); break;
        case 2: std::memcpy(&bytes[at], &kHostileInts[rng.Next() % std::size(kHostileInts)], sizeof(int)); break;
        case 3: bytes.erase(at, rng.Range(1, 9)); break;
        default: bytes.replace(at, 5, bytes.substr(rng.Next() % bytes.size(), 5)); break;
    }
}

TEST(SaveFormat, AnIndependentReaderFindsTheSameRecord) {
    const auto data = Filled<LocalData>();
    const std::string stem = fmt::format("{}wallkeep-nrbf-{}", testing::TempDir(), getpid());
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before Python opens it. The process id in the name keeps parallel runs apart.
    std::ofstream(stem + ".save", std::ios::binary) << EncodeNrbf(data);
    std::ofstream(stem + ".json") << ToJson(data).Dump();

    EXPECT_EQ(std::system(fmt::format("python3 '{0}' '{1}.save' '{1}.json'", NRBF_READER, stem).c_str()), 0);
    std::filesystem::remove(stem + ".save");
    std::filesystem::remove(stem + ".json");
}

TEST(SaveFormat, EveryTruncationIsRefused) {
    const std::string whole = EncodeNrbf(Filled<LocalData>());
    // If the whole file didn't decode, the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(DecodeNrbf<LocalData>(whole));
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<char> cut(whole.begin(), whole.begin() + size);  // so that reading past it is caught
        ASSERT_FALSE(DecodeNrbf<LocalData>({cut.data(), cut.size()})) << size;
    }
}

TEST(SaveFormat, MutationsLoadOrAreRefused) {
    const std::string whole = EncodeNrbf(Filled<LocalData>());
    WatchAllocations();
    // A fixed seed repeats the same damage on each run, so the index printed on a failure finds it
    // again.
    Rng rng(4);
    int loaded = 0;
    for (int i = 0; i < 100'000; ++i) {
        std::string bytes = whole;
        for (int changes = rng.Range(1, 4); changes > 0; --changes) Mutate(bytes, rng);
        const auto data = DecodeNrbf<LocalData>(bytes);
        // Whatever loads must be fit to be saved and loaded again.
        if (data && ++loaded % 10 == 0) ASSERT_TRUE(DecodeNrbf<LocalData>(EncodeNrbf(*data))) << i;
    }
    // Enough files must get through for the save and load check above, made on one in ten, to have
    // really run.
    EXPECT_GT(loaded, 1000);
    EXPECT_LT(largestAllocation, 32 * whole.size());
}

}  // namespace
}  // namespace wk
