/*
 * Repeats a run of frames on whichever picture the node has, preferring an image to a sprite
 * renderer.
 */
#include "ui/widgets/run_picture_anim.hpp"

#include "engine/canvas/image.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "foundation/util/master.hpp"

namespace wk {
namespace {

constexpr float kFps = 12;

}  // namespace

template <class Picture>
Task RunPictureAnim::RunIE(Ref<Picture> picture) {
    for (;;) {
        picture->SetEnabled(true);
        // Without a pause the run is asked to loop, so the wait below lasts as long as it does.
        // With one, it plays once, hides and waits.
        const TaskHandle pass = Master::PlayAnimationFPS(*picture, listSprite, kFps, timeEachAnim == 0, *this);
        co_await Until([pass] { return !pass.IsRunning(); });
        picture->SetEnabled(false);
        co_await RealSeconds(timeEachAnim);
    }
}

void RunPictureAnim::OnEnable() {
    if (Image* image = node().Get<Image>())
        Start(RunIE<Image>(image));
    else if (SpriteRenderer* renderer = node().Get<SpriteRenderer>())
        Start(RunIE<SpriteRenderer>(renderer));
}

}  // namespace wk
