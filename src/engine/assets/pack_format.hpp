// The layout of a pack file, shared by the bake that writes it and the game that reads it.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/assets/sprite.hpp"

// A file is a Header, its Pages, its Entries sorted by path, and the heap that their Spans point into.
namespace wk::pack_format {

static_assert(std::endian::native == std::endian::little, "records are stored as they lie in memory");

inline constexpr std::array<char, 8> kMagic{'W', 'K', 'P', 'A', 'C', 'K', '0', '1'};
inline constexpr std::string_view kMainPack = "main";
// The main pack names each of the others with an empty entry in this folder.
inline constexpr std::string_view kPackFolder = "Packs/";
inline constexpr std::string_view kSoundFolder = "Sounds/";
inline constexpr int kNoPage = -1;
inline constexpr int kBytesPerPixel = 4;

struct Header {
    std::array<char, 8> magic = kMagic;
    std::uint64_t checksum = 0;  // of everything after it
    std::uint32_t pageCount = 0;
    std::uint32_t entryCount = 0;
};
inline constexpr std::size_t kChecksumStart = offsetof(Header, pageCount);

struct Span {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

struct Page {
    int width = 0;
    int height = 0;
    Span pixels;  // one zstd frame
};

struct Entry {
    Span path;
    Span bytes;
    float seconds = 0;
    int page = kNoPage;  // sprites have one
    SpriteShape shape;
};

std::uint64_t Checksum(std::string_view bytes);
std::filesystem::path FileOf(const std::filesystem::path& folder, std::string_view pack);

}  // namespace wk::pack_format
