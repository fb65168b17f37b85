/*
 * Replaces the global operator new and delete to count allocations and, on request, to record
 * where they come from. While a thread traces, operator new hands each size to Record, which
 * merges equal call stacks in a fixed table; PrintAllocationStacks sorts that table, has the
 * frames named and empties it. The table is shared and has no lock, while tracing is switched per
 * thread, so only one thread at a time may trace. Switch tracing off before printing, which
 * allocates too.
 */
#include "allocations.hpp"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

// Only ever grows, so a caller measures a stretch of code by the difference of two readings.
thread_local std::size_t count = 0;

// Fixed room, since the hook must not allocate what it records.
constexpr int kDepth = 40;
constexpr std::size_t kStacks = 1024;

struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
    std::size_t count = 0;
    std::size_t bytes = 0;
};

std::array<Stack, kStacks> stacks;
std::size_t stackCount = 0;
std::size_t untraced = 0;
thread_local bool isTracing = false;
// Keeps an allocation made by backtrace itself from entering Record again without end.
thread_local bool isInHook = false;

bool IsWanted() {
    static const bool isWanted = std::getenv("WALLKEEP_ALLOCATION_STACKS") != nullptr;
    return isWanted;
}

// Must stay a frame of its own: PrintFrames skips two frames, this one and operator new.
[[gnu::noinline]] void Record(std::size_t size) {
    isInHook = true;
    Stack seen;
    seen.depth = backtrace(seen.frames.data(), kDepth);
    // Unused frames stay null, so whole arrays can be compared. Stacks that differ only beyond the
    // innermost 40 frames count as one.
    const auto same = std::find_if(stacks.begin(), stacks.begin() + static_cast<long>(stackCount),
                                   [&](const Stack& stack) { return stack.frames == seen.frames; });
    if (same != stacks.begin() + static_cast<long>(stackCount)) {
        ++same->count;
        same->bytes += size;
    } else if (stackCount < kStacks) {
        seen.count = 1;
        seen.bytes = size;
        stacks[stackCount++] = seen;
    } else {
        ++untraced;
    }
    isInHook = false;
}

// The symbolizer names the frames from the binaries' own symbols, one line of input for each, in a single run.
void PrintFrames() {
    // mkstemp needs the six X at the end and writes the chosen name over them in this string.
    std::string input = (std::filesystem::temp_directory_path() / "wallkeep-stacksXXXXXX").string();
    const int file = mkstemp(input.data());
    if (file < 0) return;
    FILE* addresses = fdopen(file, "w");
    for (std::size_t i = 0; i < stackCount; ++i)
        for (int frame = 2; frame < stacks[i].depth; ++frame) {
            Dl_info info{};
            void* address = stacks[i].frames[static_cast<std::size_t>(frame)];
            // An address that no loaded binary covers still gets its line, so the answers stay in
            // step with the frames when read back.
            if (dladdr(address, &info) == 0 || info.dli_fname == nullptr)
                info = {.dli_fname = "?", .dli_fbase = address};
            // The return address, less one: the call itself.
            const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase) - 1;
            std::fprintf(addresses, "\"%s\" 0x%lx\n", info.dli_fname, static_cast<unsigned long>(offset));
        }
    // Writes out the buffered lines before the symbolizer reads them, and closes the descriptor
    // from mkstemp too.
    std::fclose(addresses);
    // Without --no-inlines an address could give several names, and the reading below counts on
    // three lines for each frame.
    const std::string command = "llvm-symbolizer-19 --demangle --no-inlines <'" + input + "'";
    FILE* names = popen(command.c_str(), "r");
    // Room for the longest of the names of templates.
    static std::array<char, 1 << 16> line{};
    for (std::size_t i = 0; i < stackCount; ++i) {
        std::fprintf(stderr, "%zu allocations, %zu bytes:\n", stacks[i].count, stacks[i].bytes);
        // The first two frames are the hook's own.
        for (int frame = 2; frame < stacks[i].depth && names; ++frame) {
            // A name, its place, and an empty line.
            if (std::fgets(line.data(), static_cast<int>(line.size()), names) == nullptr) break;
            std::fprintf(stderr, "    %s", line.data());
            std::fgets(line.data(), static_cast<int>(line.size()), names);
            std::fgets(line.data(), static_cast<int>(line.size()), names);
        }
    }
    if (names) pclose(names);
    std::remove(input.c_str());
}

}  // namespace

std::size_t wk::AllocationCount() { return count; }

void wk::TraceAllocations(bool isOn) {
    if (!IsWanted()) return;
    // The unwinder loads itself at its first use.
    static const bool isPrimed = [] {
        std::array<void*, 4> frames{};
        return backtrace(frames.data(), 4) > 0;
    }();
    // The first backtrace has run by now, so what the unwinder allocates while loading is not
    // recorded.
    isTracing = isOn && isPrimed;
}

void wk::PrintAllocationStacks() {
    if (!IsWanted()) return;
    std::sort(stacks.begin(), stacks.begin() + static_cast<long>(stackCount),
              [](const Stack& a, const Stack& b) { return a.count > b.count; });
    std::fprintf(stderr, "%zu call stacks allocated; %zu allocations past the room to record them\n", stackCount,
                 untraced);
    PrintFrames();
    stackCount = 0;
}

// The library's array form calls this one by default, so arrays are counted too.
void* operator new(std::size_t size) {
    ++count;
    if (isTracing && !isInHook) Record(size);
    // malloc may return null for size 0, which would look like a failure here, so at least one
    // byte is asked for.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
