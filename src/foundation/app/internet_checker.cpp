#include "foundation/app/internet_checker.hpp"

#include "services/services.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk {

void InternetChecker::OnCreate() {
    isAvailableNw = false;
    OnNwStateChange.Add(this, [](bool isOnline) {
        VideoPlayerManager& panel = *VideoPlayerManager::Instance;
        if (isOnline) return panel.DeactiveLoadPanel();
        // Signing out hangs up too, and then nothing would ever take the panel down.
        if (!Services::Get().signIn.IsSignedIn()) return;
        panel.ActiveLoadPanel();
        panel.SetInforText("Reconnecting...");
    });
}

}  // namespace wk
