/*
 * Turns letters into placed glyphs. Shape measures each letter once in ems, and BreakLines then
 * sets those cells in lines for a given size, so trying another size needs no new measuring. Set
 * runs the steps in order: break at full size, shrink, try a second line, cut short, place. Each
 * step reads the lines_, size_ and splitsWord_ left by the latest BreakLines, so no fit test means
 * anything before the first one.
 */
#include "engine/canvas/text_layout.hpp"

#include <algorithm>
#include <optional>

namespace wk {
namespace {

constexpr char32_t kEllipsis = U'…';
// A box made from a measured size must hold its text despite rounding. In canvas units.
constexpr float kSlack = 0.05f;
// RoomInEms and LinesThatFit divide by the size, so it must stay above 0.
constexpr float kSmallestSize = 0.001f;
// Below this share of its size a label reads as a misprint, and a second line is better.
constexpr float kLeastShrinkBeforeWrap = 0.8f;

bool IsSpace(char32_t code) { return code == U' ' || code == U'\t'; }

// The "3" of "level 3" or the "×10" of "factories ×10" looks lost on a line of its own.
std::optional<std::size_t> SpaceBeforeClosingCount(std::span<const Letter> letters) {
    constexpr std::size_t kLongestCount = 5;
    // "level 3" matches at length 1 and returns 5, the index of its space. Only the first
    // character after the space is tested.
    for (std::size_t length = 1; length <= kLongestCount && length < letters.size(); ++length) {
        const std::size_t first = letters.size() - length;
        if (!IsSpace(letters[first - 1].code)) continue;
        const char32_t code = letters[first].code;
        if (code == U'×' || (code >= U'0' && code <= U'9')) return first - 1;
        break;
    }
    return std::nullopt;
}

// Controls, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

// The share of the spare room that goes before the text.
float ShareBefore(Align align) { return align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1; }
float ShareAbove(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

void TextLayout::Set(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
    style_ = style;
    box_ = box;
    Shape(letters);
    BreakLines(style.size);
    // A split word asks for shrinking even when its lines fit.
    if (style.minSize > 0 && (splitsWord_ || !Fits())) Shrink();
    // With a size of 40, a label shrunk below 32 tries wrapping.
    if (!style.wrap && size_ < kLeastShrinkBeforeWrap * style.size) WrapIfLarger();
    overflows_ = !letters.empty() && !Fits();
    if (overflows_ && style.minSize > 0) CutShort();
    Place();
}

void TextLayout::Shape(std::span<const Letter> letters) {
    Font& font = Font::Get(style_.weight);
    cells_.clear();
    char32_t previous = 0;
    for (const Letter& letter : letters) {
        const bool isSpace = IsSpace(letter.code);
        const char32_t code = isSpace ? U' ' : letter.code;
        if (IsInvisible(code)) {
            // An invisible letter still gets a cell, so that cell and letter indices stay equal.
            // It has no advance and breaks the kerning pair around it.
            cells_.push_back({.glyph = kNoInk, .isSpace = true, .endsLine = code == U'\n'});
            previous = 0;
            continue;
        }
        const int glyph = font.GlyphOf(code);
        // A hyphen allows a break only after a visible letter, so the minus of " -5" stays with
        // its number.
        cells_.push_back({.glyph = isSpace ? kNoInk : glyph,
                          .advance = font.Advance(glyph),
                          .kerning = previous ? font.Kerning(previous, code) : 0,
                          .isSpace = isSpace,
                          .allowsBreakAfter = isSpace || (code == U'-' && previous > U' ')});
        previous = code;
    }
    if (const auto space = SpaceBeforeClosingCount(letters)) cells_[*space].allowsBreakAfter = false;
}

float TextLayout::Step(int letter, int lineBegin) const {
    // The first letter of a line has no neighbour before it, so its kerning is left out.
    return cells_[letter].advance + (letter > lineBegin ? cells_[letter].kerning : 0);
}

TextLayout::Line TextLayout::MakeLine(int begin, int end) const {
    Line line{begin, end, 0};
    float pen = 0;
    for (int i = begin; i < end; ++i) {
        pen += Step(i, begin);
        // Trailing spaces move the pen but not the width, so they never push a line over its limit
        // or off centre.
        if (!cells_[i].isSpace) line.width = pen;
    }
    return line;
}

void TextLayout::BreakLines(float size) {
    size_ = std::max(size, kSmallestSize);
    lines_.clear();
    splitsWord_ = false;
    const float room = RoomInEms();
    const int count = static_cast<int>(cells_.size());
    int begin = 0;
    int lastBreak = 0;
    float pen = 0;
    const auto endLine = [&](int end) {
        lines_.push_back(MakeLine(begin, end));
        begin = end;
        pen = 0;
    };
    for (int i = 0; i < count;) {
        const Cell& cell = cells_[i];
        pen += Step(i, begin);
        // The test `i > begin` leaves at least one letter on each line; without it a letter wider
        // than the room would loop for ever.
        if (style_.wrap && pen > room && !cell.isSpace && i > begin) {
            splitsWord_ |= lastBreak <= begin;
            // Goes back to the last break, and the letters after it are measured again on the new
            // line. With advances of 1 and room for 4, "ab cd" overflows at "d" and the next line
            // starts at "c".
            if (lastBreak > begin) i = lastBreak;
            endLine(i);
            continue;
        }
        ++i;
        if (cell.allowsBreakAfter) lastBreak = i;
        if (cell.endsLine) endLine(i);
    }
    // Runs for empty text too, so there is always a line for Place to take the widest of.
    endLine(count);
}

float TextLayout::RoomInEms() const {
    return box_.x > 0 ? (box_.x + kSlack) / size_ : std::numeric_limits<float>::infinity();
}

// The leading above the first line and below the last may stick out.
int TextLayout::LinesThatFit() const {
    if (box_.y <= 0) return std::numeric_limits<int>::max();
    // The first line takes one size, each further one a full pitch. A height of 100 at size 40 and
    // spacing 1 gives about 2.25 before ToInt.
    return ToInt(1 + ((box_.y + kSlack) / size_ - 1) / (kLineHeight * style_.lineSpacing));
}

bool TextLayout::Fits() const {
    return std::ssize(lines_) <= LinesThatFit() &&
           std::ranges::all_of(lines_, [this](const Line& line) { return line.width <= RoomInEms(); });
}

// In whole units, so that labels share their glyphs. A smaller text is better than a split word.
void TextLayout::Shrink() {
    // A minSize above the size must not enlarge the text.
    const float smallest = std::min(style_.minSize, style_.size);
    const auto sizeAt = [&](int steps) { return std::max(style_.size - ToFloat(steps), smallest); };
    // Halves the range between a step count known to fail and one taken as enough. From 40 down to
    // 20, if 32 is the largest that fits, it tries 10, 5, 7 and 8 steps.
    int tooFew = 0;
    int enough = ToInt(std::ceil(style_.size - smallest));
    while (enough - tooFew > 1) {
        const int middle = (tooFew + enough) / 2;
        BreakLines(sizeAt(middle));
        (Fits() && !splitsWord_ ? enough : tooFew) = middle;
    }
    // The last size tried may have been a failing one, so the lines are set again. The smallest
    // size may still not fit, which callers must check.
    BreakLines(sizeAt(enough));
}

void TextLayout::WrapIfLarger() {
    const float unwrapped = size_;
    style_.wrap = true;
    BreakLines(style_.size);
    if (splitsWord_ || !Fits()) Shrink();
    // Wrapping is kept only if it gives larger text with whole words; otherwise the single-line
    // setting is rebuilt.
    if (Fits() && !splitsWord_ && size_ > unwrapped) return;
    style_.wrap = false;
    BreakLines(unwrapped);
}

float TextLayout::EllipsisWidth() const {
    const Font& font = Font::Get(style_.weight);
    return font.Advance(font.GlyphOf(kEllipsis));
}

void TextLayout::CutShort() {
    const int kept = std::max(LinesThatFit(), 1);
    const bool dropsLines = std::ssize(lines_) > kept;
    if (dropsLines) lines_.resize(kept);
    const float ellipsis = EllipsisWidth();
    for (Line& line : lines_) {
        // A line is cut if it is too wide, or if it is the last one kept and lines after it were
        // dropped.
        if (line.width <= RoomInEms() && !(dropsLines && &line == &lines_.back())) continue;
        int end = line.begin;
        float pen = 0;
        // Ends after the last visible letter that leaves room for the ellipsis, so no space comes
        // before it. If none does, the ellipsis stands alone.
        for (int i = line.begin; i < line.end && (pen += Step(i, line.begin)) + ellipsis <= RoomInEms(); ++i)
            if (!cells_[i].isSpace) end = i + 1;
        line = MakeLine(line.begin, end);
        line.width += ellipsis;
        line.hasEllipsis = true;
    }
}

void TextLayout::Place() {
    const float pitch = kLineHeight * style_.lineSpacing * size_;
    const float height = kLineHeight * size_ + pitch * ToFloat(lines_.size() - 1);
    const float width = std::ranges::max(lines_, {}, &Line::width).width * size_;
    // Two lines at size 40 and spacing 1 are 96 high; in the middle of a box of 200 their top is
    // at 148.
    const float top = box_.y - (box_.y - height) * ShareAbove(style_.verticalAlign);
    const auto leftOf = [this](float lineWidth) { return (box_.x - lineWidth) * ShareBefore(style_.align); };
    extent_ = {{leftOf(width), top - height}, {leftOf(width) + width, top}};

    glyphs_.clear();
    // Capitals sit in the middle of their line.
    float baseline = top - (kLineHeight + kCapHeight) / 2 * size_;
    for (const Line& line : lines_) {
        Vec2 pen{leftOf(line.width * size_), baseline};
        for (int i = line.begin; i < line.end; ++i) {
            pen.x += Step(i, line.begin) * size_;
            // The pen has already passed the letter, so its advance is taken off again, while its
            // kerning stays. Spaces are stored too, for PenBefore to find.
            glyphs_.push_back({cells_[i].glyph, i, {pen.x - cells_[i].advance * size_, baseline}});
        }
        if (line.hasEllipsis)
            glyphs_.push_back({Font::Get(style_.weight).GlyphOf(kEllipsis), std::max(line.end - 1, 0), pen});
        lastPen_ = pen;
        baseline -= pitch;
    }
}

Vec2 TextLayout::PenBefore(int letter) const {
    // Needs glyphs_ sorted by letter, which is why an ellipsis carries the index of the letter
    // before it. A letter that was cut away gives the next glyph kept.
    const auto found = std::ranges::lower_bound(glyphs_, letter, {}, &Glyph::letter);
    return found == glyphs_.end() ? lastPen_ : found->pen;
}

}  // namespace wk
