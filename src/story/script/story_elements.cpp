/*
 * Turns short calls into tutorial elements and camera moves. Button and sprite targets are looked
 * up when the element is made, not when it is shown, so the panel or plot has to exist by then.
 */
#include "story/script/story_elements.hpp"

#include <algorithm>
#include <array>

#include "city/buildings/anim_build_tw_control.hpp"
#include "city/camera/camera_controller.hpp"
#include "city/sheet/buy_building_bot_view_panel.hpp"

namespace wk::story {
namespace {

// The speaker takes a breath before these.
constexpr auto kLateVoices =
    std::to_array<std::string_view>({"d0_1", "d2_0", "d7_0", "d8_0", "d8_3", "d11_0", "d12_1", "d13_2"});
constexpr float kBreath = 1;
// Said without a word being heard.
constexpr std::string_view kSilentLine = "d13_4";

tut::Line VoicedLine(std::string_view key) {
    const bool isLate = std::ranges::find(kLateVoices, key) != kLateVoices.end();
    // The key "d7_0" gives the voice "D7_0" and, being in the late list, a breath of 1; "d7_1"
    // gives "D7_1" and no delay.
    const std::string voice = key == kSilentLine ? "" : "D" + std::string(key.substr(1));
    return {std::string(key), voice, isLate ? kBreath : 0};
}

}  // namespace

tut::NPC Say(tut::NpcName speaker, tut::Side side, std::initializer_list<std::string_view> keys) {
    tut::NPC npc{speaker, side, {}};
    std::ranges::transform(keys, std::back_inserter(npc.lines), VoicedLine);
    return npc;
}

tut::FocusBtnAction PressBuy() { return {*BuyBuildingBotViewPanel::Instance->buyFactoryBtn[0]}; }

tut::FocusClick2dAction TapSite(const Node& plot) {
    const auto* site = plot.GetInChildren<AnimBuildTwControl>();
    // A plot with no AnimBuildTwControl below it gives a null target.
    return {site ? site->buildSpriteRend.Get() : nullptr};
}

void CameraTo(Vec2 position) { CameraController::MoveCam(position, kCameraSpeed, false); }

Task FlyToIE(Vec2 position, float speed) {
    const Future<bool> arrival;
    // The callback holds a copy of the future, and both share one state, so resolving the copy
    // wakes the task.
    CameraController::MoveCam(position, speed, false, [arrival] { arrival.Resolve(true); });
    co_await arrival;
}

}  // namespace wk::story
