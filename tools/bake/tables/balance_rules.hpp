// The values that the story and far-away features lean on, so that a change of balance cannot break them unseen.
#pragma once

#include <string>
#include <vector>

#include "remote/data/firebase_common_data.hpp"

namespace wk::bake {

// One line for each broken rule, including those of FindTableFaults. Chapters and missions count from 0.
std::vector<std::string> FindBrokenRules(const FirebaseCommonData& tables);

}  // namespace wk::bake
