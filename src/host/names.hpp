// Players' names, as typed and as compared: two names that a reader could take for one another have the same key.
#pragma once

#include <string>
#include <string_view>

#include "host/options.hpp"
#include "host/store.hpp"
#include "host/wire.hpp"

namespace wk::host {

// Compatibility-normalised, case-folded, without invisible characters or outer spaces, and then reduced to the
// skeleton of characters that look alike. Empty for a name of nothing but spaces and invisible characters.
std::string NameKey(std::string_view name);

// Keeps the index of names in step with the document of `name`, whose holder is an account's id or nothing.
void IndexName(Store& store, const std::string& name, const Json& holder);
void ForgetAllNames(Store& store);
// For a store from before the index.
void IndexStoredNames(Store& store);

// Refuses an account's claim of a name that it does not hold yet: 409 for a look-alike of another's, and 403 beyond
// the account's share.
void RequireClaimable(Store& store, const Limits& limits, const std::string& account, const std::string& name);
bool HoldsName(Store& store, const std::string& account, const std::string& name);
// Whether the account, or else any other, holds a name that looks like `name`.
bool HoldsNameLike(Store& store, const std::string& account, std::string_view name);
bool OtherHoldsNameLike(Store& store, const std::string& account, std::string_view name);

}  // namespace wk::host
