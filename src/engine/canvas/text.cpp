#include "engine/canvas/text.hpp"

#include "engine/canvas/text_layout.hpp"
#include "engine/core/node.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"

namespace wk {
namespace {

// Stacked accents reach past their line. In ems.
constexpr float kInkOverhang = 0.1f;
// Glyphs are rasterised at this many places within a pixel, which keeps the spacing of small text even.
constexpr float kPenPlaces = 4;
constexpr float kLargestFinelyPlaced = 48;
// Below this a text is a smudge.
constexpr float kSmallestPixelSize = 1.5f;
constexpr float kSmallestCoarseSize = 16;
constexpr float kSameScale = 0.002f;

// A layout with what it was made from, since the style is plain fields that anyone may change.
class CachedLayout {
public:
    const TextLayout& Get(std::span<const Letter> letters, const TextStyle& style, Vec2 box) {
        if (isStale_ || style != style_ || box != box_) layout_.Set(letters, style, box);
        style_ = style;
        box_ = box;
        isStale_ = false;
        return layout_;
    }
    void Invalidate() { isStale_ = true; }

private:
    TextLayout layout_;
    TextStyle style_;
    Vec2 box_;
    bool isStale_ = true;
};

TextStyle Unshrunk(TextStyle style) {
    style.minSize = 0;
    return style;
}

bool IsNear(float a, float b) { return std::abs(a - b) <= kSameScale * std::max(std::abs(a), std::abs(b)); }

// Half an octave apart, rounded up.
float CoarseSize(float exact) {
    return std::clamp(std::exp2(std::ceil(2 * std::log2(exact)) / 2), kSmallestCoarseSize, GlyphAtlas::kMaxSize);
}

// Draws glyphs in one text's space. At rest they are rasterised for their exact size and laid texel on pixel. While a
// text grows, shrinks or leans, a few coarse sizes are scaled instead, or every frame would rasterise it anew.
class GlyphPainter {
public:
    GlyphPainter(Batcher& batcher, Vec2 corner, FontWeight weight, float size, bool isResizing)
        : batcher_(batcher), toPixels_(batcher.ToPixels() * Affine::From(corner, 0, {1, 1})), weight_(weight),
          size_(size) {
        const Vec2 x = toPixels_.xAxis;
        const Vec2 y = toPixels_.yAxis;
        const float exact = size * std::max(x.Length(), y.Length());
        const bool isUpright = x.y == 0 && y.x == 0 && x.x > 0 && IsNear(x.x, -y.y);
        isSnapped_ = isUpright && !isResizing && exact <= GlyphAtlas::kMaxSize;
        pixelSize_ = isSnapped_ ? exact : CoarseSize(exact);
        if (isSnapped_) toPixels_.origin = {std::round(toPixels_.origin.x), std::round(toPixels_.origin.y)};
    }

    // `outline` and `drop` are in ems.
    void Paint(const TextLayout::Glyph& glyph, Color color, float outline = 0, float drop = 0) const {
        GlyphRequest request{glyph.id, pixelSize_, outline * pixelSize_};
        Affine place;
        if (isSnapped_) {
            const Vec2 pen = toPixels_.Direction(glyph.pen);
            const float places = pixelSize_ <= kLargestFinelyPlaced ? kPenPlaces : 1;
            const float x = std::round(pen.x * places) / places;
            request.shift = x - std::floor(x);
            place.origin = toPixels_.origin + Vec2{std::floor(x), std::round(pen.y) + drop * pixelSize_};
        } else {
            const float unit = size_ / pixelSize_;
            place = toPixels_ * Affine::From(glyph.pen - Vec2{0, drop * size_}, 0, {unit, -unit});
        }
        const GlyphAtlas::Entry& entry = atlas_.Get(weight_, request);
        if (entry.sheet) batcher_.AddInPixels(entry.sheet, place, entry.rect, entry.uv, color);
    }

    // Every rendering that Paint may ask of the glyph at this size: one for each place a snapped pen can take.
    void Prepare(int glyph, float outline = 0) const {
        const int places = isSnapped_ && pixelSize_ <= kLargestFinelyPlaced ? static_cast<int>(kPenPlaces) : 1;
        for (int place = 0; place < places; ++place)
            atlas_.Get(weight_, {glyph, pixelSize_, outline * pixelSize_, static_cast<float>(place) / kPenPlaces});
    }

    float PixelSize() const { return pixelSize_; }

private:
    Batcher& batcher_;
    GlyphAtlas& atlas_ = Renderer::Current().Glyphs();
    Affine toPixels_;
    FontWeight weight_;
    float size_;
    float pixelSize_;
    bool isSnapped_;
};

}  // namespace

struct Text::Cache {
    std::vector<Letter> letters;
    CachedLayout shown;
    CachedLayout unwrapped;
    CachedLayout wrapped;
    float drawnScale = 0;
    std::optional<std::int64_t> drawnFrame;
    std::u32string ready;
    float preparedSize = 0;  // in pixels
};

std::string Text::Escape(std::string_view outside) {
    std::string escaped;
    for (const char& c : outside) escaped += c == '<' ? kLessThanTag : std::string_view(&c, 1);
    return escaped;
}

Vec2 Text::Measure(std::string_view rich, const TextStyle& style, float maxWidth) {
    std::vector<Letter> letters;
    ReadLetters(rich, true, letters);
    TextStyle wrapping = Unshrunk(style);
    wrapping.wrap = true;
    TextLayout layout;
    layout.Set(letters, wrapping, {maxWidth, 0});
    return layout.Extent().Size();
}

Text::Text(std::string_view rich, const TextStyle& style) : TextStyle(style), cache_(std::make_unique<Cache>()) {
    SetText(rich);
}

Text::~Text() = default;

void Text::SetText(std::string_view rich) { Set(rich, true); }

void Text::SetLiteral(std::string_view outside) { Set(outside, false); }

void Text::Set(std::string_view text, bool isRich) {
    if (text == source_ && isRich == isRich_) return;
    source_ = text;
    isRich_ = isRich;
    ReadLetters(source_, isRich, cache_->letters);
    for (CachedLayout* layout : {&cache_->shown, &cache_->unwrapped, &cache_->wrapped}) layout->Invalidate();
}

std::string Text::PlainText() const { return ToUtf8(cache_->letters); }

int Text::CharacterCount() const { return static_cast<int>(cache_->letters.size()); }

void Text::KeepReady(std::u32string_view characters) { cache_->ready = characters; }

void Text::PrepareFewSizes(float smallestScale, float largestScale) const {
    if (!Renderer::Exists() || !(smallestScale > 0) || !(largestScale >= smallestScale)) return;
    GlyphAtlas& atlas = Renderer::Current().Glyphs();
    const Font& font = Font::Get(weight);
    const bool isInked = outlineWidth > 0 || outlineDrop > 0;
    const float largest = CoarseSize(size * largestScale);
    // Each step goes past the next size but not the one after it, and the rounding up lands on that next one.
    for (float pixels = CoarseSize(size * smallestScale); pixels <= largest;) {
        for (const char32_t character : cache_->ready) {
            const int glyph = font.GlyphOf(character);
            if (isInked) atlas.Get(weight, {glyph, pixels, outlineWidth / size * pixels});
            atlas.Get(weight, {glyph, pixels});
        }
        // The sizes stop at the atlas's largest, which a close camera on a tall screen reaches.
        const float next = CoarseSize(pixels * 1.1f);
        if (next <= pixels) break;
        pixels = next;
    }
}

const TextLayout& Text::LaidOut(Vec2 box) const { return cache_->shown.Get(cache_->letters, *this, box); }

float Text::PreferredWidth() const {
    return cache_->unwrapped.Get(cache_->letters, Unshrunk(*this), {}).Extent().Size().x;
}

float Text::PreferredHeight() const {
    return cache_->wrapped.Get(cache_->letters, Unshrunk(*this), {node().Size().x, 0}).Extent().Size().y;
}

bool Text::Overflows() const { return LaidOut(node().Size()).Overflows(); }

float Text::FittedSize() const { return LaidOut(node().Size()).FontSize(); }

bool Text::SplitsWord() const { return LaidOut(node().Size()).SplitsWord(); }

Vec2 Text::CaretPosition(int index) const {
    const Rect box = node().LocalRect();
    const TextLayout& layout = LaidOut(box.Size());
    return box.min + layout.PenBefore(index) + Vec2{0, TextLayout::kCapHeight / 2 * layout.FontSize()};
}

Rect Text::Bounds(const DrawState& state) const {
    if (cache_->letters.empty()) return {};
    const Rect& extent = LaidOut(state.rect.Size()).Extent();
    const float margin = 2 * (outlineWidth + outlineDrop + kInkOverhang * size);
    return Rect::Around(state.rect.min + extent.Centre(), extent.Size() + Vec2{margin, margin});
}

void Text::Draw(Batcher& batcher, const DrawState& state) const {
    const TextLayout& layout = LaidOut(state.rect.Size());
    const float scale = batcher.ToPixels().yAxis.Length();
    const bool wasJustDrawn = std::exchange(cache_->drawnFrame, Time::Frame()) == Time::Frame() - 1;
    const bool hasNewScale = !IsNear(std::exchange(cache_->drawnScale, scale), scale);
    if (!(scale * layout.FontSize() >= kSmallestPixelSize)) return;

    const GlyphPainter painter(batcher, state.rect.min, weight, layout.FontSize(),
                               isDrawnFromFewSizes || (wasJustDrawn && hasNewScale));
    const GlyphAtlas& atlas = Renderer::Current().Glyphs();
    const int glyphsBefore = atlas.GlyphCount();
    const Color tint = batcher.Tint();
    batcher.SetTint(kWhite);
    const auto forEachGlyph = [&](const auto& paint) {
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            if (glyph.id == TextLayout::kNoInk || glyph.letter >= visibleCharacters) continue;
            const std::optional<Color>& tag = cache_->letters[glyph.letter].color;
            paint(glyph, tag ? tag->WithAlpha(tag->a * tint.a) : tint);
        }
    };
    // The ink fades faster than the letters, or it would darken them from behind.
    const auto paintInk = [&](float drop) {
        forEachGlyph([&](const TextLayout::Glyph& glyph, Color fill) {
            painter.Paint(glyph, outlineColor.WithAlpha(outlineColor.a * fill.a * fill.a), outlineWidth / size,
                          drop / size);
        });
    };
    if (outlineDrop > 0) paintInk(outlineDrop);
    if (outlineWidth > 0) paintInk(0);
    forEachGlyph([&](const TextLayout::Glyph& glyph, Color fill) { painter.Paint(glyph, fill); });
    // The first drawing at a size, or a glyph new at it (the atlas may have started afresh), makes the rest of the
    // ready ones: the same glyphs under another text would otherwise leave them to its first change.
    const bool isNewSize = std::exchange(cache_->preparedSize, painter.PixelSize()) != painter.PixelSize();
    if (cache_->ready.empty() || (!isNewSize && atlas.GlyphCount() == glyphsBefore)) return;
    const Font& font = Font::Get(weight);
    for (const char32_t character : cache_->ready) {
        const int glyph = font.GlyphOf(character);
        if (outlineWidth > 0 || outlineDrop > 0) painter.Prepare(glyph, outlineWidth / size);
        painter.Prepare(glyph);
    }
}

}  // namespace wk
