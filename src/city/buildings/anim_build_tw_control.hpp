// A build site: it waits on a plot for a tap, is hammered away, and goes back to the pool.
#pragma once

#include <vector>

#include "city/buildings/map_sprite.hpp"
#include "city/buildings/swinging_icon.hpp"
#include "engine/widgets/button.hpp"

namespace wk {

class Canvas;

class AnimBuildTwControl : public Component {
public:
    static constexpr int kUsualStrokes = 5;

    Ref<MapSprite> buildSpriteRend;
    Ref<Button> noticeIconBtn;

    // A tap on the site or on its icon, while it waits. Replaces their listeners.
    void SetOnClick(const Object* owner, const Action& onClick);

    // `time` counts the strokes. A change of scene drops both actions, so they may only show what is already recorded.
    void AnimBuild(int time, Action onBuildSpriteDisappear, Action onDone = {});

private:
    friend class BuildConstructionControl;

    void OnBuild() override;
    Task AnimHammer(int time, Action onBuildSpriteDisappear, Action onDone);
    Task DoHammer();

    Ref<SpriteRenderer> hammer;
    std::vector<Sprite> listSpriteHammer;
    Ref<Node> particleBuild;
    Ref<Canvas> canvas;
    Ref<SwingingIcon> noticeIcon;
};

}  // namespace wk
