/*
 * Composes SVG pictures from a figure's layers. Part draws one part in its own box, while Posed
 * samples an animation and sets each visible part in place with a matrix; both get their layers
 * from Layers and end in Paint. The colours are worked out once in the constructor and shared by
 * both. The painter keeps references to the library and the figure, which must outlive it.
 */
#include "bake/rig/painter.hpp"

#include <fmt/format.h>

#include <charconv>

#include "bake/composer.hpp"
#include "bake/support.hpp"
#include "engine/math/color.hpp"
#include "engine/rig/pose.hpp"

namespace wk::bake {
namespace {

constexpr Rect kPartBox{{-256, -256}, {256, 256}};

Color ReadColor(const Statement& paint, std::string_view text) {
    std::uint32_t rgb = 0;
    // The literal's terminating zero is counted, so the size is 7: a '#' and six digits. Comparing
    // the end pointer refuses text such as "#12345g", where parsing stops early.
    if (text.size() != std::size("rrggbb") || std::from_chars(text.begin() + 1, text.end(), rgb, 16).ptr != text.end())
        paint.Fail(fmt::format("'{}' is not a colour like #a8e25c", text));
    return Color::Hex(rgb);
}

// From a body colour alone, the light is warm and the shade cool, as in the palette.
std::vector<Color> ReadTones(const Statement& paint, std::string_view text) {
    constexpr Color kLight = Color::Hex(0xFFF6DC);
    constexpr Color kShade = Color::Hex(0x2E1C38);
    std::vector<Color> tones;
    for (const std::string& tone : Split(text, ",")) tones.push_back(ReadColor(paint, tone));
    // The order is light, body, shade, as for three written colours; Layers relies on the body
    // being the second.
    if (tones.size() == 1) return {Lerp(tones[0], kLight, 0.38f), tones[0], Lerp(tones[0], kShade, 0.3f)};
    if (tones.size() != 3) paint.Fail("a paint has one colour or three");
    return tones;
}

Element Group(std::string transform) { return {"g", {{"transform", std::move(transform)}}}; }

}  // namespace

FigurePainter::FigurePainter(const ArtLibrary& library, const Figure& figure, const Statement& heading)
    : library_(library), figure_(figure), file_{.path = heading.file, .root = {.name = "svg", .line = heading.line}} {
    for (const auto& [role, paint] : figure.paints) {
        const std::string value = paint.Option(role);
        const std::string prefix = fmt::format("own-{}-", role);
        // A paint for "skin" that starts with '#' gets classes own-skin-1 to own-skin-3, and the
        // variable holds their prefix "own-skin-". Any other value is passed on as it stands.
        variables_[role] = value.starts_with('#') ? prefix : value;
        if (!value.starts_with('#')) continue;
        int tone = 0;
        for (const Color color : ReadTones(paint, value))
            ownTones_[prefix] += fmt::format(".{}{}{{color:rgb({:.0f},{:.0f},{:.0f})}}", prefix, ++tone, color.r * 255,
                                             color.g * 255, color.b * 255);
    }
}

Picture FigurePainter::Part(const PartSource& part) const {
    const std::string box = part.origin.Option("box");
    // The size serves as the scale, so the picture comes out in the rig's units.
    Picture picture = Paint(Layers(part), box.empty() ? kPartBox : ReadBox(part.origin, box), figure_.size);
    ForbidClipping(picture, part.origin, "the part is too large; give it a box=");
    return picture;
}

Picture FigurePainter::Posed(const RigAnimation* animation, float time, const Framing& framing) const {
    Pose pose;
    pose.Sample(figure_.rig, animation, time);
    const auto bones = pose.Place(figure_.rig);
    const Affine svgToRig = Affine::From({}, 0, {figure_.size, -figure_.size});
    const Affine facing = Affine::From({}, 0, {framing.facesLeft ? -1.0f : 1.0f, 1});

    Element body{"g"};
    // SVG paints later elements over earlier ones, so the draw order runs from back to front.
    for (const int index : figure_.rig.drawOrder) {
        const PlacedBone& bone = bones[index];
        if (bone.part == kNoPart || bone.opacity == 0) continue;
        // Read from the right: into rig units, through the bone, back to SVG units, then mirrored
        // if the figure faces left. With a size of 0.5, a bone moved by (5, -10) shifts its part
        // by (10, 20).
        const auto [x, y, origin] = facing * svgToRig.Inverse() * bone.transform * svgToRig;
        Element placed = Group(fmt::format("matrix({} {} {} {} {} {})", x.x, x.y, y.x, y.y, origin.x, origin.y));
        placed.Set("opacity", fmt::format("{}", bone.opacity));
        placed.children.push_back(Layers(figure_.parts[bone.part]));
        body.children.push_back(std::move(placed));
    }
    // The box is mirrored along with the body: x from -10 to 30 becomes -30 to 10.
    return Paint(std::move(body), facing.Bounds(framing.box), framing.scale);
}

Element FigurePainter::Layers(const PartSource& part) const {
    Element layers{"g", {{"stroke-width", fmt::format("{}", figure_.outline)}}};
    for (const std::string& layer : part.layers) {
        const std::vector<std::string> pieces = Split(layer, ".");
        // Checked here so that the error names the 'part' statement that asked for the drawing.
        if (pieces.empty() || !library_.Find(file_, pieces[0]))
            part.origin.Fail(fmt::format("no drawing has the id '{}'", layer));
        Element use{.name = "use", .attributes = {{"href", "#" + pieces[0]}}, .line = file_.root.line};
        // A class that is a paint role becomes its middle tone, by way of the variable: "arm.skin"
        // gets "{skin}2". Other classes are used literally.
        if (pieces.size() > 1) use.Set("class", variables_.contains(pieces[1]) ? "{" + pieces[1] + "}2" : pieces[1]);
        layers.children.push_back(std::move(use));
    }
    return layers;
}

// Composes twice: first without the figure's own tones, to see which prefixes occur in the result,
// then with the CSS of just those.
Picture FigurePainter::Paint(Element body, const Rect& box, float scale) const {
    // Only the colours that it uses go in, so that variants share every part in which they do not differ.
    const std::string bare = Composer(library_, file_).Compose(body, box, variables_, {});
    std::string style;
    for (const auto& [prefix, css] : ownTones_)
        if (bare.find(prefix) != std::string::npos) style += css;
    Composer composer(library_, file_);
    std::string svg = composer.Compose(body, box, variables_, style);
    // Asked of the second composer because the first was not given the figure's own classes.
    composer.CheckClasses();

    Picture picture = SvgPicture(std::move(svg), box.Size() * scale, 1, file_.path);
    // The figure's origin as a fraction of the box, with y counted from the bottom. A box from
    // (-10, -20) to (30, 60) gives (10/40, 60/80) = (0.25, 0.75).
    picture.pivot = {-box.min.x / box.Size().x, box.max.y / box.Size().y};
    return picture;
}

void ForbidClipping(Picture& picture, const Statement& origin, std::string complaint) {
    // Wraps the old draw function, so the check runs when the picture is drawn and not here. The
    // statement and the text are held by value because they may be gone by then.
    picture.draw = [draw = std::move(picture.draw), origin, complaint = std::move(complaint)] {
        Image image = draw();
        const PixelRect drawn = DrawnBounds(image);
        // Touching the edge already counts, so a drawing needs a clear pixel on each side: in 100
        // pixels it may cover 1 to 98. A blank image passes.
        if (drawn.width > 0 && (drawn.x == 0 || drawn.y == 0 || drawn.x + drawn.width == image.width ||
                                drawn.y + drawn.height == image.height))
            origin.Fail(complaint);
        return image;
    };
}

}  // namespace wk::bake
