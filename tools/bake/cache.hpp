// Results of slow work, kept under the fingerprint of what they were made from. Checkouts share one folder safely.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace wk::bake {

class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // wallkeep/bake in the user's cache folder.
    static Cache ForUser();

    // `recipe` must hold everything that `make` depends on. A damaged entry is made again.
    std::string Get(std::string_view recipe, const std::function<std::string()>& make) const;
    // Keeps the folder small by forgetting what has gone unused for longest.
    void Prune() const;

private:
    std::filesystem::path folder_;
};

}  // namespace wk::bake
