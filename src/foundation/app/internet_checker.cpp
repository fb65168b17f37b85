#include "foundation/app/internet_checker.hpp"

#include "foundation/text/status_line.hpp"
#include "remote/account/firebase_manager.hpp"
#include "story/video/video_player_manager.hpp"

namespace wk {

void InternetChecker::OnCreate() {
    isAvailableNw = false;
    OnNwStateChange.Add(this, [](bool isOnline) {
        // The login scene has its own use for the panel, and its choices and notices must stay in reach.
        if (!FirebaseManager::Instance->IsPlaying()) return;
        VideoPlayerManager& panel = *VideoPlayerManager::Instance;
        if (isOnline) return panel.DeactiveLoadPanel();
        panel.ActiveLoadPanel();
        panel.SetInforText(StatusLine("Reconnecting..."));
    });
}

}  // namespace wk
