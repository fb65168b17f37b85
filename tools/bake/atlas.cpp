/*
 * Packs pictures into atlas pages and records where each sprite lies. BuildAtlases first reduces
 * the pictures to distinct slots and makes their tiles, since packing needs the tile sizes.
 * AddPages then gives every slot a page and a position, and after that PaintPage copies the tiles
 * into compressed pages. Tiles and pages are made in parallel, while the packing between them runs
 * in order, so page numbers are repeatable.
 */
#include "bake/atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/tile.hpp"
#include "engine/assets/pack_format.hpp"

namespace wk::bake {
namespace {

constexpr int kMaxPageSide = 4096;
// A backdrop gets a page of its own, so that its memory goes when its screen does.
constexpr int kBackdropPixels = 1 << 20;

struct Slot {
    const Picture* picture = nullptr;
    Tile tile = {};
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Layout {
    std::vector<stbrp_rect> rects;
    int width = 0;
    int height = 0;
    std::size_t leftOver = 0;

    // Compared from the left: fitting more tiles beats a smaller area.
    auto Cost() const { return std::pair(leftOver, width * height); }
};

// Tile sides are multiples of the alignment, so every corner lands on one too.
Layout Arrange(const std::vector<Slot*>& slots, int width) {
    Layout layout;
    for (const Slot* slot : slots) {
        stbrp_rect& rect = layout.rects.emplace_back();
        rect.w = slot->tile.Width();
        rect.h = slot->tile.Height();
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(width);
    // With as many nodes as the target is wide, the packer does not have to round widths up. The
    // full height is offered here; the page is later cut to what was used.
    stbrp_init_target(&context, width, kMaxPageSide, nodes.data(), width);
    // The packer returns the rects in the order they were given, which lets AddPages match them to
    // slots by index.
    stbrp_pack_rects(&context, layout.rects.data(), static_cast<int>(layout.rects.size()));
    for (const stbrp_rect& rect : layout.rects) {
        if (!rect.was_packed) {
            ++layout.leftOver;
            continue;
        }
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

void AddPages(const std::string& atlas, std::vector<Slot*> slots, std::vector<Atlases::Page>& pages) {
    constexpr int kWidthStep = 512;
    while (!slots.empty()) {
        Layout best = Arrange(slots, kMaxPageSide);
        // Not one tile fits an empty page, so another round would change nothing. Otherwise each
        // round places at least one and the loop ends.
        if (best.leftOver == slots.size()) throw Error(slots[0]->picture->source, "a picture is larger than a page");
        // Narrower pages are tried when everything fits at full width, from 512 up in steps of
        // 512. On equal cost the earlier layout stays.
        for (int width = kWidthStep; best.leftOver == 0 && width < kMaxPageSide; width += kWidthStep)
            if (Layout layout = Arrange(slots, width); layout.Cost() < best.Cost()) best = std::move(layout);

        std::vector<Slot*> rest;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Slots left over get this page too, but the next round overwrites it.
            slots[i]->page = static_cast<int>(pages.size());
            slots[i]->x = best.rects[i].x;
            slots[i]->y = best.rects[i].y;
            if (!best.rects[i].was_packed) rest.push_back(slots[i]);
        }
        pages.push_back({atlas, best.width, best.height});
        slots = std::move(rest);
    }
}

std::string PaintPage(const Atlases::Page& page, const std::vector<const Slot*>& slots, const Cache& cache) {
    constexpr std::size_t kPixel = pack_format::kBytesPerPixel;
    // The recipe is the cache key, so it must name everything that affects the pixels: page size,
    // positions and tile keys.
    std::string recipe = fmt::format("page {} {}", page.width, page.height);
    for (const Slot* slot : slots) recipe += fmt::format(" {} {} {}", slot->x, slot->y, slot->tile.key);
    return cache.Get(recipe, [&] {
        std::string pixels(kPixel * page.width * page.height, '\0');
        for (const Slot* slot : slots) {
            const std::string tile = slot->tile.Pixels();
            const std::size_t row = kPixel * slot->tile.Width();
            // Rows are copied one by one because the page is wider than the tile. On a page 512
            // wide, row 2 of a tile at (16, 8) starts at pixel 10 * 512 + 16 = 5136.
            for (int y = 0; y < slot->tile.Height(); ++y)
                tile.copy(&pixels[kPixel * ((slot->y + y) * page.width + slot->x)], row, y * row);
        }
        return Compress(pixels);
    });
}

SpriteShape ShapeOf(const Picture& picture, const Slot& slot) {
    const auto& [width, height, kept] = slot.tile.frame;
    // Scales pixels to units and turns y upwards. For a 100 x 50 frame that is 50 x 25 units
    // large, a kept area of 40 x 20 at (10, 5) has the corners (5, 12.5) and (25, 22.5).
    const auto inUnits = [&](int x, int y) {
        return Vec2{ToFloat(x) * picture.size.x / ToFloat(width),
                    ToFloat(height - y) * picture.size.y / ToFloat(height)};
    };
    return {.pixels = {slot.x + Tile::kGutter, slot.y + Tile::kGutter, kept.width, kept.height},
            .quad = {inUnits(kept.x, kept.y + kept.height), inUnits(kept.x + kept.width, kept.y)},
            .size = picture.size,
            .pivot = picture.pivot,
            .border = picture.border};
}

}  // namespace

Atlases BuildAtlases(std::span<const Picture> pictures, const Cache& cache) {
    // Equal pictures, such as a held frame, share one slot.
    std::vector<Slot> slots;
    std::vector<std::size_t> slotOf;
    std::map<std::pair<std::string, std::string>, std::size_t> known;
    for (const Picture& picture : pictures) {
        // The atlas is part of the key, so the same art in two atlases gets a slot in both.
        const auto [entry, isNew] = known.emplace(std::pair(picture.atlas, TileKey(picture)), slots.size());
        if (isNew) slots.push_back({&picture});
        slotOf.push_back(entry->second);
    }
    ParallelFor(slots.size(), [&](std::size_t i) { slots[i].tile = MakeTile(*slots[i].picture, cache); });

    std::map<std::string, std::vector<Slot*>> groups;
    // `slots` no longer grows from here on, so pointers into it stay valid.
    for (Slot& slot : slots) {
        // The limit applies to the tile and is exclusive: 1024 x 1024 still shares a page. A
        // backdrop is grouped under its own path instead of its atlas.
        const bool isBackdrop = slot.tile.Width() * slot.tile.Height() > kBackdropPixels;
        groups[isBackdrop ? slot.picture->path : slot.picture->atlas].push_back(&slot);
    }
    Atlases atlases;
    for (const auto& [atlas, members] : groups) AddPages(atlas, members, atlases.pages);

    std::vector<std::vector<const Slot*>> onPage(atlases.pages.size());
    for (const Slot& slot : slots) onPage[slot.page].push_back(&slot);
    ParallelFor(onPage.size(),
                [&](std::size_t i) { atlases.pages[i].compressed = PaintPage(atlases.pages[i], onPage[i], cache); });

    // One entry per picture, in the order given. Pictures that share a slot share its pixels but
    // keep their own pivot and border.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        atlases.sprites.push_back({slots[slotOf[i]].page, ShapeOf(pictures[i], slots[slotOf[i]])});
    return atlases;
}

}  // namespace wk::bake
