#include "foundation/scenes/title_art.hpp"

#include "ui/kit/basics.hpp"

namespace wk {

std::array<Image*, 4> AddTitleArt(Node& parent) {
    // The land keeps to the bottom edge. The sky stretches from behind its horizon to the top.
    Image& sky = kit::Picture(parent, "login_bg", at::Fill(0, 0, 0, 700), "Title/sky");
    sky.preserveAspect = false;
    return {&sky, &kit::Picture(parent, "login_bg2", at::Bottom(0, 0, 1242, 1700).Pivot(0.5f, 0), "Title/town"),
            &kit::Picture(parent, "login_bg3", at::Bottom(0, 0, 1242, 800).Pivot(0.5f, 0), "Title/horde"),
            &kit::Picture(parent, "login_bg4", at::Anchor({0.5f, 0.84f}, 0, 0, 1160, 560), "Title/logo")};
}

void AddTitleBackdrop(Node& sceneRoot) { AddTitleArt(kit::ScreenCanvas(sceneRoot, "TitleArt", Layer::Ground)); }

}  // namespace wk
