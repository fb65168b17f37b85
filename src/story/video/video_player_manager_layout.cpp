#include "engine/canvas/canvas.hpp"
#include "engine/video/video_player.hpp"
#include "story/video/video_player_manager.hpp"
#include "ui/kit/buttons.hpp"

namespace wk {

void VideoPlayerManager::OnBuild() {
    BuildVideo();
    BuildLoadPanel();
}

void VideoPlayerManager::BuildVideo() {
    Node& screen = kit::ScreenCanvas(node(), "Video", Layer::Video);
    canvas = screen.Get<Canvas>();
    videoRenderer = kit::Shade(screen, "videoRenderer", kBlack).node();
    videoPlayer = videoRenderer->AddChild("videoPlayer", at::Fill()).Add<VideoPlayer>();
    skipBtn = kit::TextButton(screen, "skipBtn", at::TopRight(-190, -130, 300, 116), ButtonTone::Blue,
                              {"story video", "skip"});
    subtitle = kit::Panel(screen, "subtitle", at::Bottom(0, 230, 1120, 200), kit::Surface::Well).node();
    mainText = kit::Words(*subtitle, "mainText", at::Fill(48, 16, 48, 16),
                          kit::Outlined(52).Wrapped().Tinted(palette::kCream));
}

// Above the panel of a scene change, which start-up shows at the same time.
void VideoPlayerManager::BuildLoadPanel() {
    loadPanel = kit::ScreenCanvas(node(), "loadPanel", Layer::Loading, 1);
    kit::Shade(*loadPanel, "blocker", kClear);
    Node& plate = kit::Panel(*loadPanel, "plate", at::Bottom(0, 170, 780, 210), kit::Surface::Dialog).node();
    loadingEffectImage = kit::Picture(plate, "loadingEffectImage", at::Left(128, 6, 146, 146));
    inforLoadingText = kit::Label(plate, "inforLoadingText", at::Fill(220, 26, 44, 36), kit::Outlined(58).Wrapped());
}

}  // namespace wk
