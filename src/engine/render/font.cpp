#include "engine/render/font.hpp"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <string>
#include <unordered_map>

#include "engine/assets/resources.hpp"
#include "engine/math/scalar.hpp"

namespace wk {
namespace {

constexpr float kAdvanceWithoutFont = 0.55f;

// The freeing function is part of the type, so a Handle has no function pointer to store or to
// set.
template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Deleter<Free>>;
using GlyphHandle = Handle<FT_GlyphRec, FT_Done_Glyph>;

// FreeType counts in 64ths of a pixel.
FT_Pos ToSubpixels(float pixels) { return ToInt(std::round(pixels * 64)); }

// FreeType's conversions swap the glyph for a new one and leave it alone when they fail.
bool Convert(GlyphHandle& handle, const auto& conversion) {
    // Let go first, because the conversion may free the old glyph itself; the handle then takes
    // whichever glyph is left.
    FT_Glyph glyph = handle.release();
    const FT_Error error = conversion(&glyph);
    handle.reset(glyph);
    return error == 0;
}

GlyphCoverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    // Once, since a text that changes size makes glyphs by the dozen.
    coverage.alpha.reserve(static_cast<std::size_t>(coverage.width) * static_cast<std::size_t>(coverage.height));
    for (int y = 0; y < coverage.height; ++y) {
        // The pitch is the step from row to row and can be more than the width, so rows are copied
        // one by one without their padding.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace

// HarfBuzz measures, because only it reads the kerning of Cyrillic and accented letters; FreeType draws.
struct Font::Face {
    // The libraries read these bytes in place. Members are destroyed in reverse order, so the file
    // goes last, and the stroker and outlines go before the library they came from.
    std::string file;
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> outlines;
    Handle<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Handle<hb_font_t, hb_font_destroy> measures;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::unordered_map<std::uint64_t, float> kerning;

    float ToEms(hb_position_t units) const { return ToFloat(units) / ToFloat(outlines->units_per_EM); }

    float MeasureKerning(char32_t left, char32_t right) const {
        // A ligature would merge the pair into one glyph and leave no advance to compare.
        static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
        const std::array<std::uint32_t, 2> pair{left, right};
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(measures.get(), buffer.get(), &kNoLigatures, 1);
        if (hb_buffer_get_length(buffer.get()) != pair.size()) return 0;
        const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
        const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance;
        // The kerning is what shaping changed in the first glyph's advance: 1150 instead of 1200,
        // at 1000 units an em, gives -0.05.
        return ToEms(advance - hb_font_get_glyph_h_advance(measures.get(), first));
    }
};

Font::Font() = default;
Font::~Font() = default;

Font& Font::Get(FontWeight weight) {
    static std::array<Font, 2> fonts;
    Font& font = fonts[static_cast<int>(weight)];
    // A font that is not found leaves the Face empty, and the next call looks again.
    if (!font.face_)
        if (const auto file = Resources::FindText(weight == FontWeight::Black ? kBlackFontPath : kBoldFontPath))
            Require(font.Load(*file), "a font of the main pack cannot be read");
    return font;
}

bool Font::Load(std::string_view file) {
    auto face = std::make_unique<Face>();
    // Copied before either library is given a pointer, since the caller's view may not last.
    face->file = file;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return false;
    face->library.reset(library);
    FT_Face outlines = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(face->file.data()), file.size(), 0, &outlines))
        return false;
    face->outlines.reset(outlines);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return false;
    face->stroker.reset(stroker);

    // HarfBuzz does not copy the bytes either. The blob and tables can be let go at the end of
    // this function, as the font holds its own references.
    const Handle<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(face->file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Handle<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    face->measures.reset(hb_font_create(tables.get()));
    face_ = std::move(face);
    return true;
}

int Font::GlyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // A character the font lacks becomes a question mark, or glyph 0 if that is missing too.
    if (face_ && !hb_font_get_nominal_glyph(face_->measures.get(), character, &glyph))
        hb_font_get_nominal_glyph(face_->measures.get(), U'?', &glyph);
    return static_cast<int>(glyph);
}

float Font::Advance(int glyph) const {
    return face_ ? face_->ToEms(hb_font_get_glyph_h_advance(face_->measures.get(), glyph)) : kAdvanceWithoutFont;
}

float Font::Kerning(char32_t left, char32_t right) {
    if (!face_) return 0;
    // Both characters fit in one key, the left in the high 32 bits, so AV and VA stay apart. Pairs
    // without kerning are kept as well, and are shaped just once.
    const auto [entry, isNew] = face_->kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = face_->MeasureKerning(left, right);
    return entry->second;
}

GlyphCoverage Font::Rasterise(const GlyphRequest& request) {
    if (!face_) return {};
    constexpr FT_UInt kDpiOfOnePixelAPoint = 72;
    FT_Face outlines = face_->outlines.get();
    FT_Glyph loaded = nullptr;
    if (FT_Set_Char_Size(outlines, 0, ToSubpixels(request.size), kDpiOfOnePixelAPoint, kDpiOfOnePixelAPoint) ||
        FT_Load_Glyph(outlines, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(outlines->glyph, &loaded))
        return {};
    // A copy apart from the face's own slot, so it is ours to change and to free.
    GlyphHandle glyph(loaded);

    if (request.outline > 0) {
        FT_Stroker stroker = face_->stroker.get();
        FT_Stroker_Set(stroker, ToSubpixels(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border, which gives the letter grown by the outline's width rather than
        // a hollow ring. If it fails, the plain letter is drawn.
        Convert(glyph, [&](FT_Glyph* shape) { return FT_Glyph_StrokeBorder(shape, stroker, false, true); });
    }
    // Moves the shape by part of a pixel before it is drawn: 0.25 becomes 16 of 64.
    FT_Vector shift{ToSubpixels(request.shift), 0};
    if (!Convert(glyph,
                 [&](FT_Glyph* shape) { return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, &shift, true); }))
        return {};
    // The cast holds because the conversion above has succeeded, so the glyph is now a bitmap one.
    return CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph.get()));
}

}  // namespace wk
