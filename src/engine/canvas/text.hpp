// Outlined UTF-8 text in its node's rectangle. A side of length 0 sets no limit.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/text_style.hpp"

namespace wk {

class TextLayout;

class Text : public Graphic, public TextStyle {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();
    static constexpr Color kInk = Color::Hex(0x3A2216);

    // Makes outside text (a name, a chat line) safe to put inside a rich one.
    static std::string Escape(std::string_view outside);
    // The size of a rich text at `style.size`, wrapped at `maxWidth` if that is above 0.
    static Vec2 Measure(std::string_view rich, const TextStyle& style, float maxWidth = 0);

    explicit Text(std::string_view rich = {}, const TextStyle& style = {});
    ~Text() override;

    // Both are in canvas units at `size`, and shrink with the text.
    float outlineWidth = 0;
    float outlineDrop = 0;  // the outline is repeated this much lower
    Color outlineColor = kInk;
    // For typed text. The rest keeps its room, so words never jump between lines.
    int visibleCharacters = kAllCharacters;
    // Drawn from a few rasterised sizes, scaled, rather than at whatever exact size it has on screen: for a number
    // on figures of several scales under a camera that zooms, whose glyphs can then all be made before they show.
    bool isDrawnFromFewSizes = false;

    // Understands <color=#RRGGBB[AA]>, <color=red> and </color>. Setting the same text again costs nothing.
    void SetText(std::string_view rich);
    // Shows every character as it is.
    void SetLiteral(std::string_view outside);
    // As it was set, and as it reads on screen.
    const std::string& GetText() const { return source_; }
    std::string PlainText() const;
    int CharacterCount() const;
    // Characters whose glyphs are made for every place within a pixel whenever the text is first drawn at a size:
    // a number that changes then finds its digits ready instead of rasterising them mid-battle.
    void KeepReady(std::u32string_view characters);
    // Rasterises the ready characters at each of the few sizes that the text takes on between these two scales, in
    // pixels for one of its units: for a scene to do as it starts.
    void PrepareFewSizes(float smallestScale, float largestScale) const;

    // At `size`: the width without wrapping, and the height in the node's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    // True if the text spills out of its box or has been cut short.
    bool Overflows() const;
    // The size after shrinking.
    float FittedSize() const;
    // True if a word is broken across two lines.
    bool SplitsWord() const;
    // False for outside text, set with SetLiteral.
    bool IsRich() const { return isRich_; }
    // The middle of a caret before the character at `index`, in the node's space.
    Vec2 CaretPosition(int index) const;

    Rect Bounds(const DrawState& state) const override;
    void Draw(Batcher& batcher, const DrawState& state) const override;

private:
    struct Cache;

    void Set(std::string_view text, bool isRich);
    const TextLayout& LaidOut(Vec2 box) const;

    std::string source_;
    bool isRich_ = true;
    std::unique_ptr<Cache> cache_;
};

}  // namespace wk
