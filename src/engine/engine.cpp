/*
 * Steps the systems through a frame in a fixed order; while the application is paused the whole
 * frame is skipped, drawing included.
 */
#include "engine/engine.hpp"

namespace wk {

Engine::Engine() { Application::OnPause.Add(&Stage::Root(), AudioMixer::SetPaused); }

void Engine::Frame(float seconds, const Action& draw) {
    if (Application::IsPaused()) return;
    stage_.BeginFrame(seconds);
    input_.Dispatch();
    physics_.Update();
    stage_.Update();
    tweens_.Update();
    stage_.LateUpdate();
    if (draw) draw();
    stage_.EndFrame();
}

}  // namespace wk
