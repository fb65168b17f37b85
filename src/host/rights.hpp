// Who may read and write what. Whatever is not granted here is the operator's alone.
#pragma once

#include "host/tree.hpp"

namespace wk::host {

// `account` is empty for someone who is not signed in. A null value is a delete.
bool MayRead(const Tree& tree, const std::string& account, const Path& path);
bool MayWrite(const Tree& tree, const std::string& account, const Path& path, const Json& value);
// "User names/NAME".
bool IsName(const Path& path);

}  // namespace wk::host
