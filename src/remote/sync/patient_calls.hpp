// Database calls that are repeated until the host answers them, be it with a refusal.
#pragma once

#include <concepts>
#include <string>

#include "engine/core/blocks.hpp"
#include "services/database/snapshot.hpp"
#include "services/result.hpp"

namespace wk {

inline constexpr float kRetrySeconds = 2;

// A patient call's own copy of its path, in pooled memory: the device's path is read before every push.
class PatientPath {
public:
    template <class Text>
        requires std::convertible_to<const Text&, std::string_view>
    PatientPath(const Text& path) : text_(std::string_view(path)) {}
    operator std::string_view() const { return text_; }

private:
    std::basic_string<char, std::char_traits<char>, detail::BlockAllocator<char>> text_;
};

// `fault`, a text that lasts, is logged at each failure.
TaskOf<Result<Snapshot>> ReadPatiently(PatientPath path, const char* fault, float pause = kRetrySeconds);
TaskOf<Result<>> WritePatiently(std::string path, std::string json, const char* fault);

}  // namespace wk
