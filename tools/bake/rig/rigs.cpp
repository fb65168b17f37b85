/*
 * Bakes the exports of the rigs into packable output, and draws previews of them. Both begin with
 * a Cast, which loads the shared art and the rig sources once; figures are then built from it
 * afresh for each rig, export or clip. ExportRig writes parts and an encoded rig, ExportPictures
 * writes posed frames. BakeRigs runs the rigs in parallel and merges their results afterwards.
 */
#include "bake/rig/rigs.hpp"

#include <algorithm>

#include "bake/error.hpp"
#include "bake/rig/painter.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kPreviewFrames = 8;
constexpr float kPercent = 100;

struct Cast {
    // Works on its own copy of the library, so the drawings shared among rigs are not added to the
    // caller's.
    Cast(const fs::path& content, const ArtLibrary& art) : library(art) {
        library.Share(content / "rigs");
        for (const fs::path& file : FilesIn(content / "rigs", ".rig")) sources.Read(file);
    }

    ArtLibrary library;
    RigSources sources;
};

// "[view/]animation[:frames]" or "[view/]animation@percent"; the animation "rest" is none at all.
struct Clip {
    // "side/walk:8" is view "side", animation "walk", 8 frames from 0. "walk@25" is one frame at
    // 0.25.
    Clip(const Statement& origin, std::string text, int defaultFrames) : frames(defaultFrames) {
        if (const auto mark = text.find_first_of(":@"); mark != std::string::npos) {
            const float number = origin.Number(text.substr(mark + 1));
            frames = text[mark] == ':' ? ToInt(number) : 1;
            start = text[mark] == '@' ? number / kPercent : 0;
            text.resize(mark);
        }
        const auto slash = text.find('/');
        if (slash != std::string::npos) view = text.substr(0, slash);
        // Without a slash, npos + 1 wraps round to 0 and the whole text is the animation.
        animation = text.substr(slash + 1);
    }

    std::string view;
    std::string animation;
    int frames;
    float start = 0;
};

std::vector<Picture> Frames(const Cast& cast, const Statement& heading, const Statement& order, const Clip& clip) {
    const Figure figure = BuildFigure(cast.sources.Resolve(heading, clip.view));
    const RigAnimation* animation = figure.rig.FindAnimation(clip.animation);
    // For "rest" the pointer stays null, and Posed then samples the figure without an animation.
    if (!animation && clip.animation != "rest")
        order.Fail(fmt::format("'{}' has no animation '{}'", heading.rig, clip.animation));
    const std::string facing = order.Option("facing", "right");
    if (facing != "left" && facing != "right") order.Fail("a figure faces left or right");
    const Framing framing{order.options.contains("box") ? ReadBox(order, order.Option("box")) : figure.box,
                          order.Number(order.Option("scale", "1")), facing == "left"};

    // A loop stops one step short of its first frame.
    const int steps = std::max(1, figure.playedOnce.contains(clip.animation) ? clip.frames - 1 : clip.frames);
    const FigurePainter painter(cast.library, figure, heading);
    std::vector<Picture> frames;
    for (int i = 0; i < clip.frames; ++i)
        frames.push_back(painter.Posed(animation, clip.start + ToFloat(i) / ToFloat(steps), framing));
    return frames;
}

// "$" stands for what follows the last "-" in the rig's name.
std::string ForVariant(std::string text, const Statement& heading) {
    // "hero-red" gives "red"; a name without "-" is used whole, as npos + 1 is 0.
    const std::string variant = heading.rig.substr(heading.rig.rfind('-') + 1);
    // Steps over the inserted text, so that a "$" within it would not be replaced again.
    for (std::size_t at = 0; (at = text.find('$', at)) != std::string::npos; at += variant.size())
        text.replace(at, 1, variant);
    return text;
}

void ExportRig(const Cast& cast, const Statement& heading, const Statement& order, Output& output) {
    const Figure figure = BuildFigure(cast.sources.Resolve(heading, order.Option("view")));
    const FigurePainter painter(cast.library, figure, heading);
    const std::string atlas = ForVariant(order.Option("atlas", heading.file.stem().string() + "_parts"), heading);
    // A copy, because the figure is const and the part names are still to be written.
    Rig rig = figure.rig;
    // The figure's box is in SVG units: at a size of 0.5, -256 to 256 becomes -128 to 128.
    rig.bounds = Affine::From({}, 0, {figure.size, -figure.size}).Bounds(figure.box);
    for (const PartSource& part : figure.parts) {
        Picture picture = painter.Part(part);
        picture.atlas = atlas;
        // Named by content, so that rigs sharing an atlas also share the parts that look alike;
        // BakeRigs drops the repeats.
        picture.path = fmt::format("RigParts/{}/{}", atlas, picture.fingerprint);
        // The picture takes the slot of its part, since the tracks refer to parts by that index.
        rig.parts[&part - figure.parts.data()] = picture.path;
        output.pictures.push_back(std::move(picture));
    }
    // Encoded after the loop, when the part names are in.
    output.blobs.push_back({ForVariant(order.Word(0), heading), heading.file, rig.Encode()});
}

void ExportPictures(const Cast& cast, const Statement& heading, const Statement& order, Output& output) {
    const bool isSheet = order.verb == "sheet";
    const std::string path = ForVariant(order.Word(0), heading);
    // For "hero.rig" the default is "hero_sheets" or "hero_portraits", after the verb.
    const std::string atlas = order.Option("atlas", fmt::format("{}_{}s", heading.file.stem().string(), order.verb));
    // Runs on across clips: "walk:4" and "wave:2" in one sheet give path/0 to path/5.
    int count = 0;
    for (const std::string& clip : order.WordsFrom(1)) {
        for (Picture& picture : Frames(cast, heading, order, Clip(order, clip, 1))) {
            picture.path = isSheet ? fmt::format("{}/{}", path, count++) : path;
            picture.atlas = ForVariant(atlas, heading);
            // Sheet frames must fit their box. A portrait may be cropped by its box, and takes the
            // default pivot in place of the figure's origin.
            if (isSheet)
                ForbidClipping(picture, order, fmt::format("'{}' leaves its box in {}", heading.rig, clip));
            else
                picture.pivot = Picture{}.pivot;
            output.pictures.push_back(std::move(picture));
        }
    }
}

Output ExportsOf(const Cast& cast, const Statement& heading) {
    Output output;
    // Looping over a member of the returned Figure keeps the whole figure alive; a further
    // function call in between might not.
    for (const Statement& order : BuildFigure(cast.sources.Resolve(heading)).exports) {
        // A path with a "$" is for the rigs that extend this one; any other is for this one alone.
        const bool isForVariants = order.Word(0).find('$') != std::string::npos;
        // Skips an order with "$" in the rig that wrote it, and one without "$" in a rig that
        // inherited it. An 'export' of "Rigs/$" in "hero" is thus carried out for "hero-red" but
        // not for "hero".
        if (isForVariants == (order.rig == heading.rig)) continue;
        (order.verb == "export" ? ExportRig : ExportPictures)(cast, heading, order, output);
    }
    return output;
}

std::vector<std::string> AnimationsOf(const Cast& cast, const Statement& heading) {
    std::vector<std::string> names;
    for (const RigAnimation& animation : BuildFigure(cast.sources.Resolve(heading)).rig.animations)
        names.push_back(animation.name);
    return names;
}

}  // namespace

void BakeRigs(const fs::path& content, const ArtLibrary& library, Output& output) {
    const Cast cast(content, library);
    const auto rigs = cast.sources.Rigs();
    // One slot per rig lets the threads write without locking and keeps the merged order
    // independent of their timing.
    std::vector<Output> exports(rigs.size());
    ParallelFor(rigs.size(), [&](std::size_t i) { exports[i] = ExportsOf(cast, rigs[i]); });

    std::set<std::pair<std::string, std::string>> seen;
    for (Output& some : exports) {
        std::ranges::move(some.blobs, std::back_inserter(output.blobs));
        // Drops a picture if both path and content were seen before. Two different pictures under
        // one path both stay, and SortIntoPacks then reports the clash.
        for (Picture& picture : some.pictures)
            if (seen.emplace(picture.path, picture.fingerprint).second) output.pictures.push_back(std::move(picture));
    }
}

std::vector<Picture> PreviewRigs(const fs::path& content, const ArtLibrary& library, std::string_view rig,
                                 std::span<const std::string> clips) {
    const Cast cast(content, library);
    // "hero*" selects the rigs whose names begin with "hero"; without the star the name must match
    // exactly.
    const bool isFamily = rig.ends_with('*');
    std::vector<Picture> pictures;
    for (const Statement& heading : cast.sources.Rigs()) {
        if (isFamily ? !heading.rig.starts_with(rig.substr(0, rig.size() - 1)) : heading.rig != rig) continue;
        std::vector<std::string> shown(clips.begin(), clips.end());
        // With no clips given, a family shows one rest frame per rig, for comparison side by side,
        // and a single rig shows its animations.
        if (shown.empty()) shown = isFamily ? std::vector<std::string>{"rest:1"} : AnimationsOf(cast, heading);
        for (const std::string& clip : shown) {
            // The heading doubles as the order, so facing, box and scale are looked up among its
            // options.
            for (Picture& picture : Frames(cast, heading, heading, Clip(heading, clip, kPreviewFrames))) {
                // The path serves as a label here, so the frames of one clip share it.
                picture.path = isFamily ? heading.rig : clip;
                pictures.push_back(std::move(picture));
            }
        }
    }
    if (pictures.empty()) throw Error(content / "rigs", fmt::format("there is no rig '{}' to show", rig));
    return pictures;
}

}  // namespace wk::bake
