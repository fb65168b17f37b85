// Bakes content/rigs into runtime rigs, frame sheets and portraits, and poses rigs for a contact sheet.
#pragma once

#include <span>

#include "bake/art.hpp"

namespace wk::bake {

void BakeRigs(const std::filesystem::path& content, const ArtLibrary& library, Output& output);

// `rig` is a name, or the start of several names and a "*". Each clip is written as in a sheet ("back/walk:8") or a
// portrait ("walk@25"). Without clips, one rig shows all its animations and several show their resting selves.
std::vector<Picture> PreviewRigs(const std::filesystem::path& content, const ArtLibrary& library, std::string_view rig,
                                 std::span<const std::string> clips);

}  // namespace wk::bake
