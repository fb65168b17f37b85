/*
 * Loads the pieces' pictures by name and fits them to sizes in world units. Picture draws art at
 * its own size, Block stretches one image both ways, and Bar joins a stretched middle to two
 * unstretched ends, with Slab turning it upright when the size is tall.
 */
#include "rescue/pieces/piece_look.hpp"

#include <string>

#include "engine/assets/resources.hpp"
#include "engine/core/node.hpp"

namespace wk::piece_look {
namespace {

Sprite Art(std::string_view name) { return Resources::LoadSprite("Textures/Rescue/Pieces/" + std::string(name)); }

}  // namespace

SpriteRenderer& Picture(Node& on, std::string_view name, int order) {
    return on.Add<SpriteRenderer>(Art(name), OnLayer(Layer::World, order));
}

void Bar(Node& on, std::string_view name, Vec2 size, int order) {
    const std::string base(name);
    const Sprite end = Art(base + "_end");
    const float cap = end.Size().x / kSpriteUnitsPerWorldUnit;
    const float height = end.Size().y / kSpriteUnitsPerWorldUnit;
    const float yScale = size.y / height;
    // An end drawn 0.5 wide and 0.68 high, in a 5 x 0.34 bar, is halved: the ends take 0.25 each,
    // the middle 4.5. A bar shorter than its two ends gets no middle, and then comes out longer
    // than asked.
    const float middle = std::max(size.x - 2 * cap * yScale, 0.0f);
    Node& body = on.AddChild(base + " middle");
    const Sprite mid = Art(base + "_middle");
    body.Add<SpriteRenderer>(mid, OnLayer(Layer::World, order));
    body.scale = {middle / (mid.Size().x / kSpriteUnitsPerWorldUnit), yScale};
    for (const float side : {-1.0f, 1.0f}) {
        Node& tip = on.AddChild(base + (side < 0 ? " left" : " right"));
        // Sets the tip against the middle's edge, 2.375 from the centre in that example.
        tip.SetLocalPosition({side * (middle / 2 + cap * yScale / 2), 0});
        // The art shows the right end; the left one is its mirror image.
        tip.Add<SpriteRenderer>(end, OnLayer(Layer::World, order)).flipX = side < 0;
        tip.scale = {yScale, yScale};
    }
}

void Slab(Node& on, std::string_view name, Vec2 size, int order) {
    if (size.x >= size.y) return Bar(on, name, size, order);
    Node& upright = on.AddChild(std::string(name));
    upright.rotation = 90;
    Bar(upright, name, {size.y, size.x}, order);
}

SpriteRenderer& Block(Node& on, std::string_view name, Vec2 size, int order) {
    Node& look = on.AddChild(std::string(name));
    SpriteRenderer& picture = look.Add<SpriteRenderer>(Art(name), OnLayer(Layer::World, order));
    // Without a picture there is no size to divide by.
    if (!picture.sprite) return picture;
    const Vec2 own = picture.sprite.Size() / kSpriteUnitsPerWorldUnit;
    look.scale = {size.x / own.x, size.y / own.y};
    return picture;
}

}  // namespace wk::piece_look
