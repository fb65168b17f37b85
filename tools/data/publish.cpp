/*
 * Sends a module's node and then its version to the host, each as JSON text.
 */
#include "data/publish.hpp"

#include <stdexcept>

namespace wk {
namespace {

void Put(host::Host& host, const std::string& path, const Json& value) {
    const host::Response response = host.OperatorPut(path, value.Dump());
    // Throwing when the node is refused keeps PublishModule from going on to the version.
    if (response.status != host::Status::Ok) throw std::runtime_error(path + ": " + response.body);
}

}  // namespace

void PublishModule(TableModule module, const FirebaseCommonData& tables, host::Host& host) {
    const TableModuleInfo& info = InfoOf(module);
    Put(host, info.NodePath(), ModuleNode(module, tables));
    Put(host, info.VersionPath(), tables.*info.version);
}

}  // namespace wk
