/*
 * Runs a spoken line as one task: type the text, wait for leave to go on, tell the caller, then
 * bob the arrow until the task is stopped. Speech builds the nodes and fills in the references
 * that the task relies on.
 */
#include "ui/kit/speech.hpp"

#include "engine/canvas/image.hpp"
#include "engine/canvas/text.hpp"
#include "foundation/tween/dotween_manager.hpp"
#include "ui/kit/basics.hpp"

namespace wk {
namespace {

constexpr float kArrowBob = 12;
constexpr float kArrowBobSeconds = 0.4f;

}  // namespace

void kit::SpeechBox::Type(std::string text, Callback<bool()> mayGoOn, Action onTyped) {
    Restart(typing, TypeIE(std::move(text), std::move(mayGoOn), std::move(onTyped)));
}

void kit::SpeechBox::Stop() {
    typing.Stop();
    Tweens::Kill(*line);
}

Task kit::SpeechBox::TypeIE(std::string text, Callback<bool()> mayGoOn, Action onTyped) {
    // A tween from an earlier line would otherwise go on writing or moving alongside the new one.
    Tweens::Kill(*line);
    Tweens::Kill(*nextArrow);
    nextArrow->SetActive(false);
    co_await DOTweenManager::TweenRunTextVelocity(*line, text, kSecondsPerLetter);
    if (mayGoOn) co_await Until([&mayGoOn] { return mayGoOn(); });
    // Runs before the arrow shows, so the caller is ready by the time the player is invited to
    // tap.
    Call(onTyped);

    nextArrow->SetActive(true);
    // Has no end of its own: the target swings between -12 and 12 until the task is stopped.
    for (float to = -kArrowBob;; to = -to)
        co_await DOTweenManager::TweenMoveAnchorTimeY(*nextArrow, to, kArrowBobSeconds).SetEase(Ease::InOutSine);
}

kit::SpeechBox& kit::Speech(Node& parent, std::string name, float height) {
    Node& box = Picture(parent, std::move(name), at::BottomBand(70, height, 24), "Speech/box").node();
    Text& line = Label(box, "contentText", at::Fill(70, 66, 70, 100), Prose(54).Left());
    Image& plate = Picture(box, "namePlate", at::Top(0, -4, 440, 112), "Speech/name_plate");
    Text& npcName = Label(plate.node(), "npcNameText", at::Fill(44, 10, 44, 22), Outlined(54));
    // The corner node holds the offset, so the arrow itself can bob around zero.
    Node& arrow = Picture(box.AddChild("corner", at::BottomRight(-100, 72)), "nextArrow", {}, "Speech/next").node();
    SpeechBox& speech = box.Add<SpeechBox>();
    speech.namePlate = plate;
    speech.name = npcName;
    speech.line = line;
    speech.nextArrow = arrow;
    return speech;
}

}  // namespace wk
