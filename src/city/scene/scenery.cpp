/*
 * Builds named groups of scenery from the "scenery" file, and sets up the city's camera. AddGroup
 * makes one node and hands it to a GroupBuilder, which walks the group's sections in grid units
 * and calls itself for groups inside the group. Flat things end up in one GroundPainter per coat;
 * standing things become child nodes sorted by their position. Scattered pieces are drawn from the
 * builder's own random numbers, so the order in which rows are visited affects where they land.
 */
#include "city/scene/scenery.hpp"

#include <fmt/format.h>

#include <map>

#include "city/camera/camera_main_menu.hpp"
#include "city/scene/city_map.hpp"
#include "city/scene/ground_painter.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/camera.hpp"
#include "engine/serial/json.hpp"
#include "foundation/util/master.hpp"
#include "ui/kit/layers.hpp"

namespace wk::scenery {
namespace {

// Back to front. Streets are painted coat by coat, so that they merge where they meet, even across groups.
enum class Coat { Terrain = -20, Strewn, Verge, Kerb, Roadway, Markings, Yards, Decals };

struct Surface {
    std::string_view name;
    Color color;
    float cornerRadius;
    Coat coat;
};
constexpr Surface kSurfaces[] = {
    {"waste", Color::Hex(0x818552), 0.3f, Coat::Terrain}, {"mud", Color::Hex(0x746B48), 0.3f, Coat::Roadway},
    {"rut", Color::Hex(0x656040), 0.04f, Coat::Markings}, {"lot", Color::Hex(0xD9A25A, 0.4f), 0.2f, Coat::Yards},
    {"hedge", Color::Hex(0x62BA3E), 0.3f, Coat::Yards},   {"lawn", Color::Hex(0x8CD250), 0.24f, Coat::Yards},
    {"edging", Color::Hex(0xC4BFB4), 0.16f, Coat::Yards}, {"paving", Color::Hex(0xEEE8DA), 0.12f, Coat::Yards},
};

// The coats share a centre line and are painted from wide to narrow, so each shows only as a rim:
// the kerb by (1.16 - 0.92) / 2 = 0.12 on either side of the roadway, the verge by a further 0.04.
struct StreetCoat {
    Coat coat;
    float width;
    Color color;
};
constexpr StreetCoat kStreetCoats[] = {
    {Coat::Verge, 1.24f, Color::Hex(0xD9A25A)},
    {Coat::Kerb, 1.16f, Color::Hex(0xFBDF9F)},
    {Coat::Roadway, 0.92f, Color::Hex(0xBD854E)},
};
constexpr float kStreetCorner = 0.2f;
constexpr float kDashStep = 2.0f / 3;

constexpr float kPieceLength = 2;  // of a wall or a track
constexpr float kScatterJitter = 0.3f;
constexpr float kOffMapMargin = 3;  // what stands this far beyond the camera's bounds may still reach into view
constexpr float kPropFps = 10;

std::string PathOf(std::string_view name) { return fmt::format("Textures/City/{}", name); }

bool IsOnMap(Vec2 position) {
    constexpr auto bounds = CameraMainMenu::normalSize;
    constexpr Vec2 margin{kOffMapMargin, kOffMapMargin};
    return Rect{bounds.minPos - margin, bounds.maxPos + margin}.Contains(position);
}

// Needs a SpriteRenderer on the same node before it is enabled. The animation is started on every
// enabling, not just once.
class LoopingProp : public Component {
public:
    explicit LoopingProp(std::vector<Sprite> frames) : frames(std::move(frames)) {}

private:
    void OnEnable() override { Master::PlayAnimationFPS(*node().Get<SpriteRenderer>(), frames, kPropFps, true, *this); }

    std::vector<Sprite> frames;
};

// Works in the units of the grid.
class GroupBuilder {
public:
    explicit GroupBuilder(Node& root) : root(root) {}

    // The offset is in grid units and adds up through nested groups, which share this builder's
    // root, painters and random numbers. A group must not contain itself, directly or through
    // others, or the recursion would never end.
    void Add(std::string_view name, Vec2 offset) {
        const Json& group = CityMap::File("scenery")[name];
        Require(group.IsObject(), "a group is missing from the city's scenery");
        ForEachRow(group["slabs"], [&](auto& surface, auto& row) { AddSlab(surface, Area(row, offset)); });
        for (const Json& row : group["streets"].Items()) AddStreet(Area(row, offset));
        for (const Json& row : group["tracks"].Items())
            for (const Vec2 middle : Pieces(Area(row, offset))) AddDecal("rails", middle, Coat::Decals);
        ForEachRow(group["walls"], [&](auto& wall, auto& row) { AddWall(wall, Area(row, offset)); });
        ForEachRow(group["decals"], [&](auto& decal, auto& row) { AddDecal(decal, Point(row, offset), Coat::Decals); });
        ForEachRow(group["props"], [&](auto& prop, auto& row) { AddProp(prop, Point(row, offset)); });
        for (const Json& scatter : group["scatter"].Items()) Scatter(scatter, offset);
        ForEachRow(group["groups"], [&](auto& inner, auto& row) { Add(inner, Point(row, offset)); });
    }

private:
    static void ForEachRow(const Json& rowsByName, const auto& visit) {
        for (const auto& [name, rows] : rowsByName.Members())
            for (const Json& row : rows.Items()) visit(name, row);
    }
    static Vec2 Point(const Json& row, Vec2 offset) { return CityMap::GridPoint(row) + offset; }
    // A row holds four numbers: the near corner, then the far one. Both move by the offset, so the
    // size is unchanged.
    static Rect Area(const Json& row, Vec2 offset) { return {Point(row, offset), CityMap::GridPoint(row, 2) + offset}; }

    // The middles of the pieces that cover a straight run exactly; they overlap a little where they must.
    static std::vector<Vec2> Pieces(const Rect& run) {
        // A run of length 5 needs ceil(5 / 2) = 3 pieces, with middles at 1, 2.5 and 4, so
        // neighbours overlap by 0.5. A run shorter than 2 still gets one whole piece, which
        // reaches past the far end. The max below keeps a single piece from dividing by zero.
        const int count = ToInt(std::ceil(run.Size().Length() / kPieceLength));
        const Vec2 half = run.Size().Normalized() * (kPieceLength / 2);
        std::vector<Vec2> middles;
        for (int i = 0; i < count; ++i)
            middles.push_back(Lerp(run.min + half, run.max - half, ToFloat(i) / ToFloat(std::max(1, count - 1))));
        return middles;
    }

    // Makes the painter of a coat the first time it is asked for, so unused coats cost no node.
    // The coat's number is its order within the ground layer, which puts the coats of different
    // groups in the same sequence.
    GroundPainter& Painter(Coat coat) {
        GroundPainter*& painter = painters[coat];
        if (!painter)
            painter = &root.AddChild("ground").Add<GroundPainter>(OnLayer(Layer::Ground, static_cast<int>(coat)));
        return *painter;
    }

    // Slabs of one coat are painted in the order they arrive, so where two yards overlap the later
    // row wins.
    void AddSlab(std::string_view name, const Rect& area) {
        const auto surface = std::ranges::find(kSurfaces, name, &Surface::name);
        Require(surface != std::end(kSurfaces), "the city's scenery names an unknown surface");
        Painter(surface->coat).AddSlab(area, surface->cornerRadius, surface->color);
    }

    // The run is the centre line, parallel to one of the grid's axes. Adding the width to both
    // dimensions also lengthens the street by half its width at each end, which closes the corner
    // where two runs meet.
    void AddStreet(const Rect& run) {
        for (const auto& [coat, width, color] : kStreetCoats)
            Painter(coat).AddSlab(Rect::Around(run.Centre(), run.Size() + Vec2{width, width}), kStreetCorner, color);
        const Vec2 along = run.Size().Normalized();
        // Starts one step in and stops short of the end, leaving both ends unmarked. A run of
        // length 4 gets dashes at 0.67, 1.33, 2, 2.67 and 3.33; the half step keeps rounding from
        // letting a sixth one in at 4.
        for (float way = kDashStep; way < run.Size().Length() - kDashStep / 2; way += kDashStep)
            AddDecal(along.x > 0 ? "dash_a" : "dash_b", run.min + along * way, Coat::Markings);
    }

    void AddWall(std::string_view name, const Rect& run) {
        const std::string piece = fmt::format("{}_{}", name, run.Size().x > 0 ? 'a' : 'b');
        for (const Vec2 middle : Pieces(run)) AddProp(piece, middle);
    }

    void AddDecal(std::string_view name, Vec2 point, Coat coat) {
        Painter(coat).AddDecal(Picture(name), CityMap::kGridToWorld * point);
    }

    void AddProp(const std::string& name, Vec2 point) {
        SpriteRenderer& prop =
            AddStanding(root, name, CityMap::kGridToWorld * point, Resources::FindSprite(PathOf(name)));
        // Without a single picture of that name, the name is taken as a set of frames to play.
        if (!prop.sprite) prop.node().Add<LoopingProp>(Frames(name));
    }

    // Dealt like cards, so that nothing turns up three times in a row.
    std::string Deal(const Json& names, std::vector<Json>& deck) {
        if (deck.empty()) deck.assign(names.Items().begin(), names.Items().end());
        Require(!deck.empty(), "the city's scenery has nothing to scatter");
        // A random card goes to the back and is taken from there, so each entry is dealt once
        // before the deck is refilled. Given two or more different names, a repeat can only be the
        // last card of one deck and the first of the next.
        std::swap(deck[chance.Range(0, static_cast<int>(deck.size()))], deck.back());
        const std::string name = deck.back().AsString().value_or("");
        deck.pop_back();
        return name;
    }

    // One pick near every point of a lattice. The map must look the same on every visit, so it has its own chance.
    void Scatter(const Json& scatter, Vec2 offset) {
        const bool isFlat = scatter["props"].IsNull();
        const Json& names = scatter[isFlat ? "decals" : "props"];
        const float step = scatter["step"].AsFloat().value_or(kPieceLength);
        // With a step of 2 a point moves by up to 0.6 either way on each axis, so neighbours in a
        // row stay at least 0.8 apart along it. The step must be above zero, or the loops below
        // would not advance.
        const auto jitter = [&] { return chance.Range(-kScatterJitter, kScatterJitter) * step; };
        std::vector<Json> deck;
        for (const Json& row : scatter["areas"].Items()) {
            const Rect area = Area(row, offset);
            for (float a = area.min.x; a <= area.max.x; a += step)
                for (float b = area.min.y; b <= area.max.y; b += step) {
                    // Braces fix the order of the two draws, first axis first. Both are made even
                    // for a point that is then skipped, whereas a card is dealt only for a point
                    // that is kept.
                    const Vec2 point{a + jitter(), b + jitter()};
                    if (!IsOnMap(CityMap::kGridToWorld * point)) continue;
                    const std::string name = Deal(names, deck);
                    if (isFlat)
                        AddDecal(name, point, Coat::Strewn);
                    else
                        AddProp(name, point);
                }
        }
    }

    Node& root;
    std::map<Coat, GroundPainter*> painters;
    Rng chance;
};

}  // namespace

Node& AddGroup(Node& parent, const std::string& group, Vec2 worldOffset) {
    Node& root = parent.AddChild(group);
    // An offset is a distance, so only the direction part of the inverse applies. Treated as a
    // point, an offset of zero would become (-4.5, -5.5) in the grid. As a direction, (4, -1)
    // becomes (3, -1).
    GroupBuilder(root).Add(group, CityMap::kGridToWorld.Inverse().Direction(worldOffset));
    return root;
}

Sprite Picture(std::string_view name) { return Resources::LoadSprite(PathOf(name)); }

std::vector<Sprite> Frames(std::string_view name) { return Resources::LoadSprites(PathOf(name)); }

SpriteRenderer& AddStanding(Node& parent, std::string name, Vec2 localPosition, Sprite sprite) {
    Node& node = parent.AddChild(std::move(name), at::Centre(localPosition.x, localPosition.y));
    auto& renderer = node.Add<SpriteRenderer>(std::move(sprite));
    OrderByPosition(renderer);
    return renderer;
}

void OrderByPosition(SpriteRenderer& renderer) {
    // Worked out once from the current position, so whatever moves afterwards has to be ordered
    // again.
    renderer.sorting.order = Master::OrderOnMap(renderer.node().WorldPosition());
}

void AddCamera(Node& root) {
    constexpr Color kSand = Color::Hex(0xF0C679);
    Node& home = root.AddChild("CameraHome");
    home.SetLocalPosition(CityMap::Spot("cameraHome"));
    Node& node = home.AddChild("Camera");
    // The camera opens at the control's widest zoom. GetOrAdd keeps a Camera that the node may
    // already have, so there is never a second one.
    const int widestView = node.Add<CameraMainMenu>().camZoomMax;
    Camera& camera = node.GetOrAdd<Camera>();
    camera.size = ToFloat(widestView);
    camera.background = kSand;
}

}  // namespace wk::scenery
