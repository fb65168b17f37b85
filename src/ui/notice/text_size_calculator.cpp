/*
 * Measures a text during the call and hands the size to the callback later, from a coroutine that
 * no longer needs the text.
 */
#include "ui/notice/text_size_calculator.hpp"

#include "engine/canvas/text.hpp"

namespace wk {

void TextSizeCalculator::GetSizeText(std::string_view st, float size, OnSize onDone) {
    Start(ReportIE(Text::Measure(st, {.size = size}), false, std::move(onDone)));
}

void TextSizeCalculator::GetSizeChatText(std::string_view st, float lengthMax, float size, bool isRichText,
                                         OnSize onDone) {
    const std::string rich = isRichText ? std::string(st) : Text::Escape(st);
    Vec2 measured = Text::Measure(rich, {.size = size});
    const bool isWrapped = measured.x > lengthMax;
    // With a limit of 690, a text 900 wide is reported as 690 by its wrapped height, while a
    // narrower one keeps its own size.
    if (isWrapped) measured = {lengthMax, Text::Measure(rich, {.size = size, .wrap = true}, lengthMax).y};
    Start(ReportIE(measured, isWrapped, std::move(onDone)));
}

Task TextSizeCalculator::ReportIE(Vec2 size, bool isWrapped, OnSize onDone) {
    if (isWrapped) co_await NextFrame();
    co_await EndOfFrame();
    Call(onDone, size);
}

}  // namespace wk
