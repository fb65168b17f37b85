// One weight of the game's typeface: its measures in ems, and its glyphs as coverage maps.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace wk {

enum class FontWeight : std::uint8_t { Black, Bold };

// One rendering of a glyph, in pixels.
struct GlyphRequest {
    int glyph = 0;
    float size = 0;
    float outline = 0;  // grows the shape by this much all round
    float shift = 0;    // to the right, less than a pixel
};

struct GlyphCoverage {
    int left = 0;  // from the pen
    int top = 0;   // above the baseline
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class Font {
public:
    // Read from the resources on first use. While there are none, text has plain measures and no ink.
    static Font& Get(FontWeight weight);

    Font();
    ~Font();

    // Keeps a copy of the file.
    bool Load(std::string_view file);

    // A character that the typeface lacks reads as a question mark.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(char32_t left, char32_t right);
    GlyphCoverage Rasterise(const GlyphRequest& request);

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

}  // namespace wk
