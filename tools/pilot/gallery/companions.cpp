// Companion tiles at their counters, and keys that fill a counter or finish a mission.
#include "companions/avatars/beauty_ava_view.hpp"
#include "companions/collection/beauty_data_manager.hpp"
#include "engine/core/camera.hpp"
#include "missions/progress/mission_data_manager.hpp"
#include "pilot/gallery.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

// The name serves both as the node's name and, word for word, as the caption. Buttons are centred
// at the bottom, so callers must keep their heights apart: 500 and 300 leave 68 between two keys
// of height 132.
void Key(Node& parent, const std::string& name, float y, Action action) {
    KitButton& key = kit::TextButton(parent, name, at::Bottom(0, y, 500, 132), ButtonTone::Blue);
    key.label->text->SetLiteral(name);
    key.onClick.AddUnowned(std::move(action));
}

// The counter is changed before the check, so that the check sees the new value.
void Advance(int order, int value) {
    BeautyDataManager::Instance->ChangeBeautyProcessValue(order, value);
    BeautyDataManager::Instance->CheckBeautyProcess(order);
}

const GalleryPage page("companions", [](Node& root) {
    root.AddChild("camera").Add<Camera>().background = palette::kCream;
    Node& canvas = kit::ScreenCanvas(root, "canvas", Layer::SceneInterface);
    const Vec2 size = BeautyAvaView::kSize;
    // Starts one tile left of the middle and steps by a tile's width, so three tiles sit centred
    // at -w, 0 and w. Further ids would run on to the right.
    float x = -size.x;
    for (const int id : BeautyDataManager::ListIdInProcess(GetBeautyProcess::kKillZombieBattle)) {
        canvas.AddChild(fmt::format("tile{}", id), at::Top(x, -400, size.x, size.y))
            .Add<BeautyAvaView>(id, GetBeautyProcess::kKillZombieBattle);
        x += size.x;
    }
    // This key moves the kTechSpined counter, not the kKillZombieBattle one that the tiles above
    // are listed for.
    Key(canvas, "research", 500, [] { Advance(GetBeautyProcess::kTechSpined, 100); });
    Key(canvas, "mission", 300, [] { MissionDataManager::BuildTowerMission(BuildingType::MainBuilding); });
});

}  // namespace
}  // namespace wk::pilot
