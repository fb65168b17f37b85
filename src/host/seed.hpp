// What a store must hold before the game can be played on it.
#pragma once

#include "host/options.hpp"
#include "host/tree.hpp"

namespace wk::host {

// Fills a new store, once, brings an older one up to date, and "Version" in step when the options ask for that.
void Seed(Store& store, Tree& tree, const Options& options);

}  // namespace wk::host
