/*
 * Builds three screen-covering pictures on the ground layer and shows the one whose index matches
 * the requested backdrop, beginning with the list's.
 */
#include "companions/scene/background_beauty_manager.hpp"

#include "ui/kit/kit.hpp"

namespace wk {

void BackgroundBeautyManager::OnBuild() {
    Node& canvas = kit::ScreenCanvas(node(), "backgrounds", Layer::Ground);
    // Taller than any screen, so that no edge shows.
    const Placement cover = at::Centre(0, 0, 1400, 3000);
    // The order must match the Backdrop enum, since SetBg compares its value with the array index.
    backgrounds = {kit::Picture(canvas, "dateBg", cover, "Beauty/bg_date").node(),
                   kit::Picture(canvas, "previewBg", cover, "Beauty/bg_preview").node(),
                   kit::Picture(canvas, "listBg", cover, "Beauty/bg_list").node()};
    SetBg(kList);
}

void BackgroundBeautyManager::SetBg(int order) {
    for (int i = 0; i < std::ssize(backgrounds); ++i) backgrounds[static_cast<std::size_t>(i)]->SetActive(i == order);
}

}  // namespace wk
