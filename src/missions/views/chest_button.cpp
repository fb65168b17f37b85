/*
 * Builds the chest button and animates it while something waits inside. SetWaiting turns the rays
 * on or off, and OnUpdate takes their active state as its flag, so the two cannot disagree.
 */
#include "missions/views/chest_button.hpp"

#include <cmath>
#include <numbers>

#include "ui/kit/rays.hpp"
#include "ui/notice/notice_effect_manager.hpp"

namespace wk {
namespace {

constexpr double kBeatSeconds = 1.5;
constexpr float kRattleShare = 0.4f;  // of a beat
constexpr float kRattleDegrees = 9;
constexpr float kRattlesPerBeat = 6;
constexpr float kRaysDegreesPerSecond = 30;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void ChestButton::OnBuild() {
    rays = kit::Rays(node(), "rays", at::Centre(0, 0, 290, 290), palette::kGold, kRaysDegreesPerSecond);
    rays->SetActive(false);
    button = kit::BareButton(node(), "button", at::Fill());
    chest = kit::Picture(button->node(), "chest", at::Fill());
    Node& plate = kit::Panel(button->node(), "plate", at::Bottom(0, -6, 186, 52), kit::Surface::Pill).node();
    kit::Words(plate, "caption", at::Fill(8, 0, 8, 2), kit::Outlined(34), caption);
}

void ChestButton::SetWaiting(bool isWaiting) const {
    constexpr NoticeSpot kLidCorner{{-28, -40}, {1, 1}};
    rays->SetActive(isWaiting);
    // OnUpdate stops as soon as the rays are off, so a chest caught in mid-rattle is set upright
    // here.
    chest->node().rotation = 0;
    if (isWaiting)
        NoticeEffectManager::Instance->SetNoticeIcon(node(), kLidCorner, false);
    else
        NoticeEffectManager::Instance->SetOffNoticeIcon(node());
}

void ChestButton::OnUpdate() {
    if (!rays->IsActive()) return;
    // The remainder is taken before the cast to float, which would lose fine steps as the clock
    // grows.
    const auto beat = static_cast<float>(std::fmod(Time::Real(), kBeatSeconds) / kBeatSeconds);
    rays->color.a = Lerp(0.35f, 1.0f, std::sin(beat * kFullTurn / 2));
    // Fades the rattle out: at beat 0.2 the strength is 0.5, or 4.5 degrees at most, and from 0.4
    // on the chest rests.
    const float strength = Clamp01(1 - beat / kRattleShare);
    chest->node().rotation = kRattleDegrees * strength * std::sin(beat * kRattlesPerBeat * kFullTurn);
}

}  // namespace wk
