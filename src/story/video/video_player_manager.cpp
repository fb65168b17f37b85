#include "story/video/video_player_manager.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/image.hpp"
#include "engine/video/video_player.hpp"
#include "engine/widgets/button.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/audio/audio_player.hpp"
#include "foundation/prefs/player_prefs_manager.hpp"
#include "foundation/text/change_text_language_control.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kLoadingFps = 24;

}  // namespace

void VideoPlayerManager::OnCreate() {
    for (Node* hidden : {videoRenderer.Get(), &skipBtn->node(), subtitle.Get(), loadPanel.Get()})
        hidden->SetActive(false);
    skipBtn->onClick.Add(this, [this] { EndVideo(); });
}

void VideoPlayerManager::ActiveLoadPanel() {
    loadPanel->SetActive(true);
    if (loadingFrames.IsRunning()) return;
    loadingFrames =
        Master::PlayAnimationFPS(*loadingEffectImage, LoadSource::LoadingEffectSprite(), kLoadingFps, true, *this);
}

void VideoPlayerManager::DeactiveLoadPanel() {
    loadPanel->SetActive(false);
    loadingFrames.Stop();
}

void VideoPlayerManager::SetInforText(std::string_view status) { inforLoadingText->SetLiteral(status); }

void VideoPlayerManager::StoryVideo(Action onDone) {
    PlayVideo(storyVideoUrl, false, true, GetListSub(storySubUrl), std::move(onDone), 0);
}

void VideoPlayerManager::PlayVideo(std::string_view url, bool isLoop, bool isSkipable, std::vector<SubSentence> listSub,
                                   Action onDone, int orderLayer) {
    videoPlayer->volume = PlayerPrefsManager::MusicVol();
    Play(url, isLoop, std::move(onDone), orderLayer);
    skipBtn->SetActive(isSkipable);
    subtitleTask = Start(ShowListSub(std::move(listSub)));
}

void VideoPlayerManager::PlayVideo(std::string_view url, const TextData& textData, bool isLoop, Action onDone,
                                   int orderLayer) {
    Play(url, isLoop, std::move(onDone), orderLayer);
    if (!textData.key.empty()) ShowSub(textData);
}

void VideoPlayerManager::Play(std::string_view url, bool isLoop, Action onDone, int orderLayer) {
    StopPlayVideo();
    canvas->sorting.order = orderLayer;
    videoRenderer->SetActive(true);
    AudioPlayer::MuteMusic();
    AudioPlayer::MuteSound();
    videoPlayer->isLooping = isLoop;
    videoPlayer->Play(VideoClip::Load(url));
    onVideoDone = std::move(onDone);
    if (!isLoop) endTask = Start(WaitForEndIE());
}

void VideoPlayerManager::StopPlayVideo() {
    videoRenderer->SetActive(false);
    skipBtn->SetActive(false);
    subtitle->SetActive(false);
    AudioPlayer::UnMuteMusic();
    AudioPlayer::UnMuteSound();
    videoPlayer->Stop();
    subtitleTask.Stop();
    endTask.Stop();
    onVideoDone = {};
}

Task VideoPlayerManager::WaitForEndIE() {
    co_await RealSeconds(videoPlayer->Length());
    EndVideo();
}

void VideoPlayerManager::EndVideo() {
    const Action onDone = onVideoDone;
    StopPlayVideo();
    Call(onDone);
}

Task VideoPlayerManager::ShowListSub(std::vector<SubSentence> listSub) {
    // One running deadline keeps the words in step with the pictures.
    double due = Time::Real();
    for (const SubSentence& sentence : listSub) {
        if (sentence.startTime > 0) co_await UntilRealTime(due += sentence.startTime);
        ShowSub({sentence.category, sentence.key});
        co_await UntilRealTime(due += sentence.endTime);
        subtitle->SetActive(false);
    }
}

void VideoPlayerManager::ShowSub(const TextData& textData) {
    constexpr float kPadding = 64;
    mainText->SetText(textData);
    subtitle->placement.sizeDelta.y = mainText->text->PreferredHeight() + kPadding;
    subtitle->SetActive(true);
}

}  // namespace wk
