/*
 * Edits a line of text as code points, so that the caret and the limit count characters and not
 * bytes, with a UTF-8 copy kept for callers. Typing, deleting and SetValue all pass through Edit,
 * which stores the text, moves the caret and then notifies. Each caret move redraws the label,
 * which shows just the stretch of text that fits around the caret. OnUpdate keeps the caret
 * blinking while the field has focus.
 */
#include "engine/widgets/text_field.hpp"

#include <cmath>

#include "engine/canvas/rich_text.hpp"
#include "engine/canvas/text.hpp"
#include "engine/input/input.hpp"

namespace wk {
namespace {

constexpr char32_t kBullet = U'\u2022';
constexpr char32_t kBrokenSequence = U'\uFFFD';
constexpr double kBlinkSeconds = 1;

bool IsControl(char32_t code) { return code < U' ' || (code >= U'\x7F' && code <= U'\x9F'); }

std::u32string Printable(std::string_view utf8) {
    std::vector<Letter> letters;
    ReadLetters(utf8, false, letters);
    std::u32string characters;
    // Drops line breaks and tabs too, being control characters, so pasted lines run together.
    for (const Letter& letter : letters)
        if (!IsControl(letter.code) && letter.code != kBrokenSequence) characters += letter.code;
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::vector<Letter> letters;
    for (const char32_t code : characters) letters.push_back({.code = code});
    return ToUtf8(letters);
}

}  // namespace

void TextField::SetValue(std::string_view value) {
    std::u32string characters = Printable(value).substr(0, Limit());
    const std::size_t end = characters.size();
    Edit(std::move(characters), end);
}

bool TextField::HasFocus() const { return Input::TextFocus() == this; }

void TextField::Focus() {
    if (!IsRunning() || !AnswersPress()) return;
    Input::SetTextFocus(this);
    MoveCaret(characters_.size());
}

void TextField::Unfocus() {
    if (HasFocus()) Input::SetTextFocus(nullptr);
}

void TextField::OnPointer(PointerEvent event, const Pointer& pointer) {
    if (event != PointerEvent::Click || !AnswersPress()) return;
    // The first tap carries on at the end; later ones place the caret.
    if (HasFocus())
        MoveCaret(IndexAt(pointer));
    else
        Focus();
}

void TextField::OnText(std::string_view utf8) {
    // Only what still fits is taken: with a limit of 10 and 8 characters present, the first 2. The
    // min keeps the unsigned subtraction from wrapping when the limit was lowered below the
    // present length.
    const std::u32string typed = Printable(utf8).substr(0, Limit() - std::min(characters_.size(), Limit()));
    Edit(std::u32string(characters_).insert(caretIndex_, typed), caretIndex_ + typed.size());
}

void TextField::OnKey(Key key) {
    if (key == Key::Enter) {
        // Focus goes first, so a listener may give it to another field, or back to this one, and
        // have it stay there.
        Unfocus();
        onSubmit(std::string(value_));
    } else if (key == Key::Backspace && caretIndex_ > 0) {
        Edit(std::u32string(characters_).erase(caretIndex_ - 1, 1), caretIndex_ - 1);
    } else if (key == Key::Left && caretIndex_ > 0) {
        MoveCaret(caretIndex_ - 1);
    } else if (key == Key::Right) {
        // MoveCaret stops at the end by itself; to the left the check is needed, since the index
        // is unsigned.
        MoveCaret(caretIndex_ + 1);
    }
}

void TextField::OnUpdate() {
    if (!HasFocus()) return;
    if (!AnswersPress()) Unfocus();
    ShowCaret();
}

std::size_t TextField::Limit() const {
    return characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : std::u32string::npos;
}

void TextField::Edit(std::u32string characters, std::size_t caretIndex) {
    const bool hasChanged = characters != characters_;
    characters_ = std::move(characters);
    value_ = Encode(characters_);
    // Redraws as well, so text, value, caret and label agree before the listener below is called.
    MoveCaret(caretIndex);
    if (hasChanged) onValueChanged(std::string(value_));  // a copy, since a listener may set another
}

void TextField::MoveCaret(std::size_t index) {
    caretIndex_ = std::min(index, characters_.size());
    // Starts the blink anew, so the caret is visible right after each move or keystroke.
    blinkStart_ = Time::Real();
    Show();
}

std::size_t TextField::IndexAt(const Pointer& pointer) const {
    if (!label) return characters_.size();
    const float x = pointer.PositionIn(label->node()).x;
    const auto distance = [&](int index) { return std::abs(label->CaretPosition(index).x - x); };
    int nearest = 0;
    for (int index = 1, count = label->CharacterCount(); index <= count; ++index)
        if (distance(index) < distance(nearest)) nearest = index;
    // The label knows only the characters in the window, so its index is shifted by the window's
    // start. On a tie the earlier gap wins.
    return firstShown_ + static_cast<std::size_t>(nearest);
}

std::string TextField::Shown(std::size_t from, std::size_t to) const {
    return Encode(isPassword ? std::u32string(to - from, kBullet) : characters_.substr(from, to - from));
}

bool TextField::Fits(std::size_t from, std::size_t to) const {
    const float room = label->node().Size().x;
    // Escaped, so that typed markup is measured as the plain characters the label shows. An empty
    // stretch fits any width, which keeps the window valid when not even one character has room,
    // and a label without width counts as unlimited.
    return from == to || room <= 0 || Text::Measure(Text::Escape(Shown(from, to)), *label).x <= room;
}

void TextField::Show() {
    if (placeholder) placeholder->SetActive(characters_.empty());
    if (label) {
        label->align = Align::Left;
        label->wrap = false;
        label->minSize = 0;
        ShowAroundCaret();
    }
    ShowCaret();
}

// The window moves only when the caret would leave it, or when there is room to spare at its end.
void TextField::ShowAroundCaret() {
    const std::size_t count = characters_.size();
    const std::size_t previous = std::min(firstShown_, caretIndex_);
    // If everything from the old start fits, the end is pinned and the start moves left as far as
    // there is room. Otherwise the start goes back from the caret, at most to where it was, and
    // the end then fills up. With room for 5 equal letters, 8 typed and an old start of 2, a caret
    // at 8 gives the window 3 to 8; moving it to 1 gives 1 to 6.
    const bool showsEnd = Fits(previous, count);
    std::size_t end = showsEnd ? count : caretIndex_;
    firstShown_ = caretIndex_;
    while (firstShown_ > (showsEnd ? 0 : previous) && Fits(firstShown_ - 1, end)) --firstShown_;
    while (end < count && Fits(firstShown_, end + 1)) ++end;
    label->SetLiteral(Shown(firstShown_, end));
}

void TextField::ShowCaret() const {
    if (!caret) return;
    // On for the first half of each period, counted from the last caret move.
    caret->SetActive(HasFocus() && std::fmod(Time::Real() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2);
    if (!label || !caret->IsActive()) return;
    const Vec2 inLabel = label->CaretPosition(static_cast<int>(caretIndex_ - firstShown_));
    // Label and caret may hang under different parents, so the point goes through the world. Only
    // its x is used; the caret keeps its own height.
    const Vec2 inParent = caret->Parent()->LocalToWorld().Inverse() * (label->node().LocalToWorld() * inLabel);
    caret->SetLocalPosition({inParent.x, caret->LocalPosition().y});
}

}  // namespace wk
