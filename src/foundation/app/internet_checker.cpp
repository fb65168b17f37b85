#include "foundation/app/internet_checker.hpp"

#include "story/video/video_player_manager.hpp"

namespace wk {

void InternetChecker::OnCreate() {
    isAvailableNw = false;
    OnNwStateChange.Add(this, [](bool isOnline) {
        VideoPlayerManager& panel = *VideoPlayerManager::Instance;
        if (isOnline) return panel.DeactiveLoadPanel();
        panel.ActiveLoadPanel();
        panel.SetInforText("Reconnecting...");
    });
}

}  // namespace wk
