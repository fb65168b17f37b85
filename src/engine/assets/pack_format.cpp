#include "engine/assets/pack_format.hpp"

#include <cstring>
#include <string>

namespace wk::pack_format {

// Every launch sums every pack, so this runs four independent lanes. Each step is reversible: damage to one word
// always changes the result.
std::uint64_t Checksum(std::string_view bytes) {
    constexpr auto mix = [](std::uint64_t sum, std::uint64_t word) {
        constexpr std::uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
        constexpr int kRotation = 29;
        return std::rotl((sum ^ word) * kOddMultiplier, kRotation);
    };
    std::uint64_t a = bytes.size(), b = 0, c = 0, d = 0;
    std::uint64_t words[4];
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    for (; at + sizeof words <= end; at += sizeof words) {
        std::memcpy(words, at, sizeof words);
        a = mix(a, words[0]);
        b = mix(b, words[1]);
        c = mix(c, words[2]);
        d = mix(d, words[3]);
    }
    for (; at < end; ++at) a = mix(a, static_cast<unsigned char>(*at));
    return mix(mix(mix(a, b), c), d);
}

std::filesystem::path FileOf(const std::filesystem::path& folder, std::string_view pack) {
    return folder / (std::string(pack) + ".pack");
}

}  // namespace wk::pack_format
