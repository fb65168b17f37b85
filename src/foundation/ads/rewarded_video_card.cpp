/*
 * Draws the layer shown while the ad network plays a video: a slowly growing poster, a slogan, a
 * countdown and a bar. The network's events drive it: OnPresent starts PlayIE, a reward asks the
 * network to close, and OnClosed stops the task and hides the panel. The card keeps no clock of
 * its own but reads the network's progress on each frame.
 */
#include "foundation/ads/rewarded_video_card.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/random.hpp"
#include "foundation/scenes/title_art.hpp"
#include "services/services.hpp"
#include "ui/kit/kit.hpp"
#include "ui/panel/back_key.hpp"

namespace wk {
namespace {

constexpr int kSloganCount = 3;
constexpr float kZoom = 0.08f;  // over the whole video

Ads& Network() { return Services::Get().ads; }

}  // namespace

void RewardedVideoCard::OnBuild() {
    panel = kit::ScreenCanvas(node(), "RewardedVideo", Layer::Video);
    panel->SetActive(false);
    kit::Shade(*panel, "backdrop", palette::kNavy);
    poster = panel->AddChild("poster", at::Fill());
    AddTitleArt(*poster);

    Node& tag = kit::Panel(*panel, "tag", at::TopLeft(190, -96, 300, 76), kit::Surface::Pill).node();
    kit::Words(tag, "label", at::Fill(16, 4, 16, 4), kit::Outlined(38), {"ads", "advert"});
    closeBtn = kit::IconButton(*panel, "closeBtn", at::TopRight(-96, -96, 112, 112), "Kit/close");

    Node& board = kit::Panel(*panel, "board", at::BottomBand(60, 380, 50), kit::Surface::Steel).node();
    sloganText = kit::Words(board, "sloganText", at::TopBand(30, 170, 50), kit::Outlined(58).Wrapped());
    kit::Picture(board, "gift", at::BottomRight(-110, 112, 130, 130), "Icon/gift");
    countdownText = kit::Words(board, "countdownText", at::Bottom(-70, 140, 860, 56),
                               kit::Outlined(40).Left().Tinted(palette::kGold));
    progressBar = kit::Bar(board, "progressBar", at::Bottom(-70, 78, 880, 52), BarTone::Gold);
}

void RewardedVideoCard::OnCreate() {
    const auto close = [] { Network().Close(); };
    closeBtn->onClick.Add(this, close);
    // The back key does the same as the close button, and the condition limits it to when the
    // panel is up.
    BackKey::Add(this, BackKey::Rank::Overlay, [this] { return panel->IsActive(); }, close);
    Network().OnPresent.Add(this, [this] { Restart(playing, PlayIE()); });
    // Out of the way at once, so that the player sees the reward arrive.
    Network().OnRewarded.Add(this, [close](int, const std::string&) { close(); });
    Network().OnClosed.Add(this, [this] {
        // PlayIE loops without an end of its own, so it has to be stopped here.
        playing.Stop();
        panel->SetActive(false);
    });
}

Task RewardedVideoCard::PlayIE() {
    panel->SetActive(true);
    sloganText->SetText("ads", fmt::format("slogan {}", Random::Range(0, kSloganCount)));
    for (int shown = -1;; co_await NextFrame()) {
        const float progress = Network().Progress();
        progressBar->SetFraction(progress);
        poster->SetScale(1 + kZoom * progress);
        // Rounded up, so the last second still reads 1: if a video lasted 10 seconds, a progress
        // of 0.25 would leave 7.5 and show 8.
        const int left = ToInt(std::ceil((1 - progress) * ToFloat(Ads::kVideoLength.count())));
        // Sets the text only when the whole second changes; starting from -1 makes the first frame
        // write it too.
        if (std::exchange(shown, left) != left) countdownText->SetText("ads", "reward in", {std::to_string(left)});
    }
}

}  // namespace wk
