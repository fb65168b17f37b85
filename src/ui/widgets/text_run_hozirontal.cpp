/*
 * Scrolls a line of text through a clipped node, using two copies that take turns. New text, a
 * change of language and enabling the node all lead to Resume, which halts the current run and
 * begins again from the resting position. The running flag outlives a disabled node, so the text
 * picks up again when it returns.
 */
#include "ui/widgets/text_run_hozirontal.hpp"

#include <algorithm>

#include "engine/canvas/canvas.hpp"
#include "foundation/text/language_manager.hpp"
#include "foundation/tween/dotween_manager.hpp"

namespace wk {

void TextRunHozirontal::OnBuild() {
    node().Add<Clip>();
    for (auto& copy : textRun) {
        copy = kit::Words(node(), "textRun", at::Left(0, 0).Pivot(0, 0.5f), font.Left());
        copy->SetActive(false);
    }
}

void TextRunHozirontal::OnCreate() {
    LanguageManager::OnChangeLanguage.Add(this, [this] { Resume(); });
}

void TextRunHozirontal::OnEnable() { Resume(); }

void TextRunHozirontal::SetTextRun(TextData newText, std::optional<TextData> newAddedText) {
    textData = std::move(newText);
    addedText = std::move(newAddedText);
    isRunning = true;
    Resume();
}

void TextRunHozirontal::StopRunText() {
    // Cleared so that a later change of language or enabling does not bring the text back.
    isRunning = false;
    Halt();
}

void TextRunHozirontal::Halt() {
    run.Stop();
    for (const auto& copy : textRun) {
        Tweens::Kill(copy->node());
        copy->SetActive(false);
    }
}

void TextRunHozirontal::Resume() {
    if (!isRunning) return;
    // Ends the old task and its tweens, which would otherwise move the same copies as the new
    // ones.
    Halt();
    for (const auto& copy : textRun) {
        copy->SetText(textData);
        if (addedText) copy->AddText(*addedText);
    }
    FitText();
    textRun[0]->SetActive(true);
    textRun[0]->node().placement.position.x = ToFloat(alignmentLeft);
    run = Start(RunTextIE());
}

void TextRunHozirontal::FitText() {
    constexpr float kSlack = 0.98f;  // glyphs are placed on whole pixels, so widths do not scale exactly
    float size = font.style.size;
    // Back to full size before measuring, so that a shorter text regains what a longer one had
    // lost.
    for (const auto& copy : textRun) copy->text->size = size;
    if (minFitSize <= 0) return;
    const float room = node().Size().x - deltaLengthWithParent - ToFloat(alignmentLeft + distanceBwRunText);
    const float width = textRun[0]->text->PreferredWidth();
    if (width <= room) return;
    // Size 40 with room for 300 of a width of 400 becomes 40 x 0.75 x 0.98 = 29.4. If the minimum
    // is larger it wins, and the text may still have to scroll.
    size = std::max(minFitSize, size * room / width * kSlack);
    for (const auto& copy : textRun) copy->text->size = size;
}

Task TextRunHozirontal::RunTextIE() {
    const float width = textRun[0]->text->PreferredWidth();
    const float rest = ToFloat(alignmentLeft);
    const float gone = -width - ToFloat(distanceBwRunText);
    // As far right of the rest as the other end is left of it. With width 500, rest 10 and
    // distance 50, the ends are -550 and 570, both 560 away.
    const float waiting = 2 * rest - gone;
    // A text that fits with its margins stays where Resume put it, and the second copy stays
    // hidden.
    if (node().Size().x - deltaLengthWithParent > waiting - rest) co_return;

    textRun[1]->SetActive(true);
    textRun[1]->node().placement.position.x = waiting;
    const auto slide = [this](int copy, float from, float to) {
        return DOTweenManager::TweenMoveAnchorVelocityX(textRun[copy]->node(), from, to, ToFloat(velocityText))
            .SetEase(Ease::Linear);
    };
    for (int leaving = 0;; leaving = 1 - leaving) {
        co_await RealSeconds(timeStop);
        // Not awaited, as both copies cover the same way at the same speed and finish together.
        // The copy that left is put back at the waiting end when its next turn starts.
        slide(leaving, rest, gone);
        co_await slide(1 - leaving, waiting, rest);
    }
}

}  // namespace wk
