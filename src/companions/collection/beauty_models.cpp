// Every companion's animated model: a rig that stands on its node, about 900 high, with idle, talk and cheer.
#include <fmt/format.h>

#include <deque>

#include "engine/core/template.hpp"
#include "engine/rig/rig_player.hpp"

namespace wk {
namespace {

struct NormalModels {
    static constexpr int kCompanions = 43;

    NormalModels() {
        for (int id = 0; id < kCompanions; ++id)
            templates.emplace_back(fmt::format("Beauty normal model/g{}/normal", id),
                                   [id](Node& root) { root.Add<RigPlayer>(fmt::format("Rigs/Companions/{}", id)); });
    }

    std::deque<Template> templates;
};

const NormalModels kNormalModels;

}  // namespace
}  // namespace wk
