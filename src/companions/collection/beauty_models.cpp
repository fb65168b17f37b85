// Every companion's animated model: a rig that stands on its node, about 900 high, with idle, talk and cheer.
#include "companions/collection/beauty_models.hpp"

#include <fmt/format.h>

#include <deque>

#include "engine/core/fault.hpp"
#include "engine/core/template.hpp"
#include "engine/rig/rig_player.hpp"
#include "foundation/assets/scene_asset_bundle_loader.hpp"

namespace wk {
namespace {

// The one static object below fills this list during static initialisation and keeps it until the
// program ends. Each template has its id in its name, such as g7 for id 7, and its builder
// captures the id by value, since the loop variable is gone by the time a model is made.
struct NormalModels {
    static constexpr int kCompanions = 43;

    NormalModels() {
        for (int id = 0; id < kCompanions; ++id)
            templates.emplace_back(fmt::format("Beauty normal model/g{}/normal", id),
                                   [id](Node& root) { root.Add<RigPlayer>(NormalRig(id)); });
    }

    // A deque grows at its end without moving what it holds, so a template's address stays good
    // while later ones are added.
    std::deque<Template> templates;
};

const NormalModels kNormalModels;

}  // namespace

std::string NormalRig(int id) { return fmt::format("Rigs/Companions/{}", id); }

std::string OutfitRig(int id, int skinId) {
    // The skin asked for comes first, then skin 0. Skin 3 without a model is looked up again as 0;
    // skin 0 is not looked up twice.
    std::string rig = SceneAssetBundleLoader::GetSkinModel(id, skinId);
    if (rig.empty() && skinId != 0) rig = SceneAssetBundleLoader::GetSkinModel(id, 0);
    if (!rig.empty()) return rig;
    ReportContentFault(fmt::format("no second outfit for companion {}", id));
    return NormalRig(id);
}

}  // namespace wk
