// Changes scene behind the loading panel, and tells everyone as it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"
#include "foundation/scenes/scene_name.hpp"

namespace wk {

class Graphic;
class Image;
class Text;

class LoadSceneManager : public Singleton<LoadSceneManager> {
public:
    static constexpr std::string_view DefaultReason = "No reason";

    static inline Event<> BeforeExitScene;    // the old scene is still the active one
    static inline Event<> OnMiddleLoadScene;  // before the new scene's objects are created
    static inline Event<> OnLoadSceneDone;    // after their creation hooks

    static inline SceneName LastScene = SceneName::FirstScene;
    static inline std::string ReasonLoadScene;  // tells the new scene what to open on
    static inline bool isLoading = false;       // from the call until the panel has faded out

    Vec2 screenSize;  // in canvas units

    // Ignored while another scene is on its way. `onDone` outlives the calling scene, so it must capture none of it.
    static void LoadScene(SceneName scene, bool isFade, Action onDone = {}, std::string_view reason = DefaultReason);
    static SceneName CurrentScene();
    static void FreeRAM();

    // The panel alone, without a change of scene.
    static void SetBg();
    static void SetoffBg();
    void SetIdText(std::string_view id);

private:
    void OnBuild() override;
    void OnCreate() override;
    void OnStart() override;
    Task ChangeSceneIE(SceneName scene, bool isFade, Action onDone);
    Task LoadIE(SceneName scene);
    Task FadeInIE();
    Task FadeOutIE();
    void CancelFadeOut();

    Ref<Node> loadScenePanel;
    Ref<Image> loadingEffect;
    Ref<Text> loadingText;
    Ref<Text> versionText;
    std::vector<Ref<Graphic>> faded;  // the title art, the effect and the text
    TaskHandle effectCorou;
    TaskHandle fadeOut;
    bool isScenePending = false;
};

}  // namespace wk
