// Database calls that are repeated until the host answers them, be it with a refusal.
#pragma once

#include <string>

#include "services/database/snapshot.hpp"
#include "services/result.hpp"

namespace wk {

inline constexpr float kRetrySeconds = 2;

// `fault` is logged at each failure.
TaskOf<Result<Snapshot>> ReadPatiently(std::string path, std::string fault, float pause = kRetrySeconds);
TaskOf<Result<>> WritePatiently(std::string path, std::string json, std::string fault);

}  // namespace wk
