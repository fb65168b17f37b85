// Two things that cover any scene: the panel that says what the game is waiting for, and full-screen videos.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"
#include "foundation/text/text_data.hpp"
#include "story/video/subtitles.hpp"

namespace wk {

class Button;
class Canvas;
class ChangeTextLanguageControl;
class Image;
class Text;
class VideoPlayer;

class VideoPlayerManager : public Singleton<VideoPlayerManager> {
public:
    static constexpr std::string_view storyVideoUrl = "mp4/story";
    static constexpr std::string_view storySubUrl = "mp4/sub story";

    void ActiveLoadPanel();
    void DeactiveLoadPanel();
    void SetInforText(std::string_view status);

    // A video mutes the game while it plays. One that loops runs until it is stopped, which never calls `onDone`.
    void StoryVideo(Action onDone);
    // `listSub` holds waits, as GetListSub gives them.
    void PlayVideo(std::string_view url, bool isLoop, bool isSkipable, std::vector<SubSentence> listSub, Action onDone,
                   int orderLayer);
    // With one caption throughout; an empty one shows none.
    void PlayVideo(std::string_view url, const TextData& textData, bool isLoop, Action onDone, int orderLayer);
    void StopPlayVideo();

private:
    void OnBuild() override;
    void OnCreate() override;
    void BuildVideo();
    void BuildLoadPanel();
    void Play(std::string_view url, bool isLoop, Action onDone, int orderLayer);
    void ShowSub(const TextData& textData);
    Task ShowListSub(std::vector<SubSentence> listSub);
    Task WaitForEndIE();
    void EndVideo();

    Ref<Canvas> canvas;
    Ref<Node> videoRenderer;
    Ref<VideoPlayer> videoPlayer;
    Ref<Button> skipBtn;
    Ref<Node> subtitle;
    Ref<ChangeTextLanguageControl> mainText;
    Action onVideoDone;
    TaskHandle subtitleTask;
    TaskHandle endTask;

    Ref<Node> loadPanel;
    Ref<Image> loadingEffectImage;
    Ref<Text> inforLoadingText;
    TaskHandle loadingFrames;
};

}  // namespace wk
