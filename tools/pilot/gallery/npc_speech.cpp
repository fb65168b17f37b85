// The townsfolk's speech box: each of the five says a line or two, one tap a line.
#include "pilot/gallery.hpp"
#include "story/npc/npc_manager.hpp"
#include "ui/kit/kit.hpp"

namespace wk::pilot {
namespace {

const NPCManager::Call kLines[] = {{0, 0, {}}, {0, 1, {}}, {1, 2, {"12"}}, {2, 3, {}}, {3, 4, {}}, {4, 5, {}}};

const GalleryPage page("npc_speech", [](Node& root) {
    Node& canvas = kit::ScreenCanvas(root, "Page", Layer::SceneInterface);
    kit::Shade(canvas, "backdrop", palette::kSand);
    root.AddChild("NPCManager").Add<NPCManager>();
    KitButton& speak = kit::TextButton(canvas, "speakBtn", at::Centre(0, 200, 420, 136), ButtonTone::Blue);
    speak.label->text->SetLiteral("Speak");
    speak.onClick.Add(&speak, [] { NPCManager::Instance->CallNPCDialog(kLines); });
});

}  // namespace
}  // namespace wk::pilot
