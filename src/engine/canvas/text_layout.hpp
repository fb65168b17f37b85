// Sets letters in a box: breaks lines, shrinks, cuts short and aligns. It measures only, and rasterises nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/canvas/rich_text.hpp"
#include "engine/canvas/text_style.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

class TextLayout {
public:
    // In ems.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapHeight = 0.72f;

    struct Glyph {
        int id;      // kNoInk for white space
        int letter;  // its index
        Vec2 pen;    // on the baseline, from the bottom left of the box
    };
    static constexpr int kNoInk = -1;

    // A side of the box of length 0 sets no limit. Reuses its memory.
    void Set(std::span<const Letter> letters, const TextStyle& style, Vec2 box);

    std::span<const Glyph> Glyphs() const { return glyphs_; }
    float FontSize() const { return size_; }
    // Around the lines, from the bottom left of the box.
    const Rect& Extent() const { return extent_; }
    bool Overflows() const { return overflows_; }
    // A word that runs on into the next line.
    bool SplitsWord() const { return splitsWord_; }
    // On the baseline.
    Vec2 PenBefore(int letter) const;

private:
    // These two are in ems.
    struct Cell {
        int glyph;
        float advance;
        float kerning;  // with the letter before
        bool isSpace;
        bool endsLine;
        bool allowsBreakAfter;
    };
    struct Line {
        int begin;
        int end;  // past any spaces that hang over its end
        float width;
        bool hasEllipsis = false;
    };

    void Shape(std::span<const Letter> letters);
    float Step(int letter, int lineBegin) const;
    Line MakeLine(int begin, int end) const;
    void BreakLines(float size);
    float RoomInEms() const;
    int LinesThatFit() const;
    bool Fits() const;
    void Shrink();
    void WrapIfLarger();
    void CutShort();
    void Place();
    float EllipsisWidth() const;

    TextStyle style_;
    Vec2 box_;
    std::vector<Cell> cells_;
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    float size_ = 0;
    Rect extent_;
    Vec2 lastPen_;
    bool splitsWord_ = false;
    bool overflows_ = false;
};

}  // namespace wk
