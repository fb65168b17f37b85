// A recipe for a subtree, registered under a resource path. Define one at file scope, beside the layout it runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/fault.hpp"
#include "engine/core/node.hpp"

namespace wk {

class Template {
public:
    using Builder = std::function<void(Node& root)>;

    Template(std::string path, Builder build);
    Template(const Template&) = delete;
    ~Template();

    // The usual builder: a component that lays itself out.
    template <class T>
    static void Of(Node& root) {
        root.Add<T>();
    }

    // Null when nothing is registered there.
    static const Template* Find(std::string_view path);

    const std::string& Path() const { return path_; }

    // The new node is named after the last segment of the path.
    Node& Instantiate(Node& parent) const;
    template <class T>
    T& Instantiate(Node& parent) const {
        T* component = Instantiate(parent).Get<T>();
        Require(component != nullptr, "the template's root lacks this component");
        return *component;
    }

private:
    std::string path_;
    Builder build_;
};

}  // namespace wk
