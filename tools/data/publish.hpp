// Writes a module of the game tables into a host, where running games find it at their next sign-in.
#pragma once

#include "host/host.hpp"
#include "remote/tables/table_module.hpp"

namespace wk {

// The node first and then its version, so that no game is told of tables that are not there yet. Throws on a refusal.
void PublishModule(TableModule module, const FirebaseCommonData& tables, host::Host& host);

}  // namespace wk
