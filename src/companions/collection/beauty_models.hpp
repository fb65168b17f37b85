// Which rig a companion wears: her everyday clothes, or her second outfit.
#pragma once

#include <string>

namespace wk {

std::string NormalRig(int id);
// A skin that a pulled record names but that nobody drew is her first outfit. One that is missing altogether is a
// content fault, and she keeps her everyday clothes.
std::string OutfitRig(int id, int skinId);

}  // namespace wk
