/*
 * Keeps every live template in one map by path: construction adds it, destruction removes it, and
 * a second one under the same path is fatal.
 */
#include "engine/core/template.hpp"

#include <map>

namespace wk {
namespace {

std::map<std::string_view, const Template*>& Registry() {
    // Created on first use, so templates at file scope can register in whatever order the files
    // are initialised.
    static std::map<std::string_view, const Template*> registry;
    return registry;
}

}  // namespace

Template::Template(std::string path, Builder build) : path_(std::move(path)), build_(std::move(build)) {
    if (!Registry().emplace(path_, this).second) Fatal("two templates are registered as " + path_);
}

Template::~Template() { Registry().erase(path_); }

const Template* Template::Find(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? nullptr : found->second;
}

Node& Template::Instantiate(Node& parent) const {
    const BuildScope scope;
    // `ui/Shop` gives `Shop`. Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    Node& root = parent.AddChild(path_.substr(path_.rfind('/') + 1));
    build_(root);
    return root;
}

}  // namespace wk
