#include "foundation/scenes/load_scene_manager.hpp"

#include <fmt/format.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/resources.hpp"
#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "engine/core/scenes.hpp"
#include "engine/platform/device.hpp"
#include "engine/tween/motions.hpp"
#include "foundation/assets/load_asset_bundle_source.hpp"
#include "foundation/assets/load_source.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kEffectFps = 24;
// The last tenth of a load is the swap itself.
constexpr float kMiddleProgress = 0.9f / 2;

}  // namespace

void LoadSceneManager::OnCreate() {
    LastScene = SceneName::FirstScene;
    ReasonLoadScene.clear();
    isLoading = false;
    loadScenePanel->SetActive(false);
}

void LoadSceneManager::OnStart() { screenSize = loadScenePanel->Size(); }

SceneName LoadSceneManager::CurrentScene() { return static_cast<SceneName>(Scenes::Active()); }

void LoadSceneManager::FreeRAM() {
    Resources::ReleaseUnused();
    // The scene that went leaves holes all through the heap, which the allocator would otherwise keep for good: an
    // hour of changing scenes kept megabytes that nothing used.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void LoadSceneManager::SetBg() { Instance->loadScenePanel->SetActive(true); }

// A resume asks for this at any moment. A change of scene keeps its panel, and takes it down itself.
void LoadSceneManager::SetoffBg() {
    if (!isLoading) Instance->loadScenePanel->SetActive(false);
}

void LoadSceneManager::SetIdText(std::string_view id) {
    versionText->SetLiteral(fmt::format("{}-{}", id, Device::AppVersion()));
}

void LoadSceneManager::LoadScene(SceneName scene, bool isFade, Action onDone, std::string_view reason) {
    LoadSceneManager& self = *Instance;
    if (self.isScenePending) return;
    self.isScenePending = true;
    self.CancelFadeOut();
    ReasonLoadScene = reason;
    isLoading = true;

    SetBg();
    // The first load may come before the words.
    self.loadingText->SetText(LanguageManager::GetWord("general", "loading").value_or("LOADING"));
    self.effectCorou.Stop();
    self.effectCorou =
        Master::PlayAnimationFPS(*self.loadingEffect, LoadSource::LoadingEffectSprite(), kEffectFps, true, self);
    self.Start(self.ChangeSceneIE(scene, isFade, std::move(onDone)));
}

Task LoadSceneManager::ChangeSceneIE(SceneName scene, bool isFade, Action onDone) {
    if (isFade) co_await FadeInIE();
    co_await LoadIE(scene);
    isScenePending = false;
    OnLoadSceneDone();
    Call(onDone);
    // Either of those may have begun the next change, which keeps the panel.
    if (!isScenePending) Restart(fadeOut, FadeOutIE());
    FreeRAM();
}

Task LoadSceneManager::LoadIE(SceneName scene) {
    const SceneName left = CurrentScene();
    BeforeExitScene();
    FreeRAM();
    LoadAssetBundleSource::LoadBundle(scene);

    SceneLoad load(Index(scene));
    bool isPastMiddle = false;
    for (load.Step(); !load.IsDone(); load.Step()) {
        if (!isPastMiddle && load.Progress() > kMiddleProgress) {
            isPastMiddle = true;
            OnMiddleLoadScene();
        }
        co_await NextFrame();
    }
    LastScene = left;
}

Task LoadSceneManager::FadeInIE() {
    Tween last;
    for (const auto& graphic : faded) {
        graphic->color = kBlack;
        last = tween::Field(*graphic, graphic->color, kWhite, kFadeInSeconds);
    }
    co_await last;
}

Task LoadSceneManager::FadeOutIE() {
    Tween last;
    for (const auto& graphic : faded) last = tween::Field(*graphic, graphic->color.a, 0.0f, kFadeOutSeconds);
    co_await last;
    isLoading = false;
    SetoffBg();
    effectCorou.Stop();
}

void LoadSceneManager::CancelFadeOut() {
    if (!fadeOut.IsRunning()) return;
    fadeOut.Stop();
    for (const auto& graphic : faded) {
        Tweens::Kill(*graphic);
        if (graphic->color.a > 0) graphic->color = kWhite;
    }
}

}  // namespace wk
