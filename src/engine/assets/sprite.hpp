// A cheap, copyable handle to one picture in an atlas. It may be empty, and it keeps its page alive.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/atlas_page.hpp"
#include "engine/core/fault.hpp"
#include "engine/math/geometry.hpp"

namespace wk {

// A sprite's unit is one SVG unit, one canvas unit, and a hundredth of a world unit.
inline constexpr float kSpriteUnitsPerWorldUnit = 100;

// From the top left of a page.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The margins of a nine-slice picture that do not stretch, in units.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SliceBorder&) const = default;
    bool IsEmpty() const { return *this == SliceBorder{}; }
};

struct SpriteShape {
    PixelRect pixels;
    Rect quad;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    SliceBorder border;
};

class Sprite {
public:
    struct Data {
        const AtlasPage* page = nullptr;
        std::string_view path;
        SpriteShape shape;
    };

    Sprite() = default;
    // `data` shares ownership of the page and the path that it points to.
    explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for an empty handle. Everything below needs a picture.
    std::string_view Path() const { return data_ ? data_->path : std::string_view{}; }

    const AtlasPage& Page() const { return *Get().page; }
    const PixelRect& Pixels() const { return Get().shape.pixels; }
    // Where those pixels lie, in units from the bottom left of the untrimmed picture, y up.
    const Rect& Quad() const { return Get().shape.quad; }
    // Untrimmed, in units.
    Vec2 Size() const { return Get().shape.size; }
    // A fraction of Size(), from the bottom left.
    Vec2 Pivot() const { return Get().shape.pivot; }
    // A picture with a border is never trimmed.
    const SliceBorder& Border() const { return Get().shape.border; }

private:
    const Data& Get() const {
        Require(data_ != nullptr, "an empty sprite was used");
        return *data_;
    }

    std::shared_ptr<const Data> data_;
};

}  // namespace wk
