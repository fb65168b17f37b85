/*
 * Turns SVG sources into the pictures that the bake tool packs. ArtFile::Read parses a file and
 * indexes its ids, and ArtLibrary adds the palette and the parts shared between files. Exporter
 * then walks a file's tree, carrying variables and surrounding groups down to each sprite, and has
 * Composer write one self-contained SVG per frame. SvgPicture wraps that text with a fingerprint
 * and a function that renders it later, so exporting itself draws nothing. PicturesIn does this
 * for many files in parallel and keeps their order.
 */
#include "bake/art.hpp"

#include <cmath>

#include "bake/composer.hpp"
#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxPictureSide = 4080;  // pixels; with its gutter it still fits a texture on any phone

// Fills `ids` and `style` from the whole tree, depth first. The map points at the elements
// themselves, so the tree must not be moved or changed afterwards.
void Index(const Element& element, ArtFile& file) {
    // An id with a formula in it only names sprites.
    const auto id = element.Get("id");
    if (id && id->find('{') == id->npos && !file.ids.emplace(*id, &element).second)
        throw Error(file.path, element.line, fmt::format("the id \"{}\" is used twice", *id));
    for (const Element& child : element.children) {
        if (element.name == "style") file.style += child.text;
        Index(child, file);
    }
}

std::string WithoutComments(std::string css) {
    for (std::size_t open; (open = css.find("/*")) != css.npos;)
        css.erase(open, std::min(css.find("*/", open), css.size()) + 2 - open);
    return css;
}

// Walks one file and makes a Picture of every frame of every sprite in it.
class Exporter {
public:
    Exporter(const ArtLibrary& library, const ArtFile& file) : library_(library), file_(file) {}

    // `wrappers` are the groups around `element`, outermost first and without their children.
    void Visit(const Element& element, const Variables& outer, std::vector<Element> wrappers) try {
        const bool isRoot = &element == &file_.root;
        // A file with symbols exports those; one without them is a single sprite, provided that
        // the root has a viewBox.
        const bool isSprite = element.name == "symbol" || (isRoot && element.Get("viewBox") && !HoldsSymbol(element));
        // Stops at branches that lead to no sprite. Symbols under defs are parts to be used by
        // others, so they are not exported.
        if (!isSprite && (element.name == "defs" || !HoldsSymbol(element))) return;
        // The root is left out because it is the document and not a group that could shift or
        // style its sprites.
        if (!isSprite && !isRoot) wrappers.push_back(Bare(element));
        // One element can stand for several copies, each with its own variables, and everything
        // below it is visited once per copy.
        for (Variables& variables : CopiesOf(element, outer)) {
            // Formulas are filled in here, with this copy's values, and symbols further in inherit
            // the result unless they have a viewBox of their own.
            if (const auto box = element.Get("viewBox")) variables["viewBox"] = FillFormulas(*box, variables);
            if (isSprite)
                Export(element, variables, wrappers);
            else
                for (const Element& child : element.children) Visit(child, variables, wrappers);
        }
    } catch (const std::invalid_argument& problem) {
        // The helpers below throw std::invalid_argument without knowing where they are; the file
        // and line are added here.
        throw Error(file_.path, element.line, problem.what());
    }

    std::vector<Picture> pictures;

private:
    // Looks through groups but not into other elements. A root whose symbols are all inside defs
    // therefore counts as having none and is exported whole.
    static bool HoldsSymbol(const Element& element) {
        return std::ranges::any_of(element.children, [](const Element& child) {
            return child.name == "symbol" || (child.name == "g" && HoldsSymbol(child));
        });
    }

    // As a group, without its children and without the variables that were already read from it.
    static Element Bare(const Element& element) {
        // data-outline stays, so it is still on the group when the body is composed.
        Element group{.name = "g", .attributes = element.attributes, .line = element.line};
        std::erase_if(group.attributes,
                      [](const auto& pair) { return pair.first.starts_with("data-") && pair.first != "data-outline"; });
        return group;
    }

    // The numbers of a setting; none when it is not set.
    static std::vector<float> Numbers(const Variables& variables, const std::string& name,
                                      std::set<std::size_t> counts) {
        // Empty means "not set" to the callers, so a setting that is present but blank must throw
        // instead. Comparing with the word count catches words that are not numbers: "10 x" gives
        // one number from two words.
        std::vector<float> numbers;
        if (!variables.contains(name)) return numbers;
        const std::vector<std::string> words = Split(variables.at(name), " \t\n,");
        for (const std::string& word : words)
            if (const auto number = ParseNumber(word)) numbers.push_back(*number);
        if (numbers.size() != words.size() || !counts.contains(numbers.size()))
            throw std::invalid_argument(fmt::format("{} needs {} numbers", name, fmt::join(counts, " or ")));
        return numbers;
    }

    static float Number(const Variables& variables, const std::string& name, float fallback) {
        const std::vector<float> numbers = Numbers(variables, name, {1});
        return numbers.empty() ? fallback : numbers[0];
    }

    static SliceBorder Border(const Variables& variables, Vec2 size) {
        const std::vector<float> margins = Numbers(variables, "slice", {1, 2, 4});
        if (margins.empty()) return {};
        // The order is left, top, right, bottom, and shorter lists repeat: "4 8" gives 4 to left
        // and right and 8 to top and bottom.
        const auto side = [&](std::size_t index) { return margins[index % margins.size()]; };
        const SliceBorder border{.left = side(0), .bottom = side(3), .right = side(2), .top = side(1)};
        if (border.left + border.right >= size.x || border.top + border.bottom >= size.y)
            throw std::invalid_argument("data-slice leaves no middle to stretch");
        return border;
    }

    std::string PathOf(const Element& element, const Variables& variables) const {
        std::string name = element.name == "svg" ? file_.path.stem().string() : element.Get("id").value_or("");
        // data-name is looked for on the element itself, and it wins over the id or the file name.
        name = element.Get("data-name") ? variables.at("name") : FillFormulas(name, variables);
        if (name.empty()) throw std::invalid_argument("a symbol needs an id or a data-name");
        if (!variables.contains("folder")) throw std::invalid_argument("a sprite needs a data-folder on or around it");
        return fmt::format("{}/{}", variables.at("folder"), name);
    }

    void Export(const Element& element, Variables variables, const std::vector<Element>& wrappers) {
        const std::vector<float> box = Numbers(variables, "viewBox", {4});
        if (box.empty()) throw std::invalid_argument("a sprite needs a viewBox on or around it");
        const Vec2 corner{box[0], box[1]}, size{box[2], box[3]};
        const std::vector<float> pivot = Numbers(variables, "pivot", {2});
        const std::string path = PathOf(element, variables);

        // The sprite becomes a plain group, since a symbol draws nothing by itself. A root gives
        // up its attributes as well, as the composed document has a view of its own.
        Element body = element.name == "svg" ? Element{"g"} : Bare(element);
        body.children = element.children;
        // Wraps from the inside out, so the outermost group ends up outermost again: groups A and
        // B give A(B(body)).
        for (auto wrapper = wrappers.rbegin(); wrapper != wrappers.rend(); ++wrapper)
            body = {"g", wrapper->attributes, {std::move(body)}, {}, wrapper->line};

        // With 5 frames `t` runs 0, 0.25, 0.5, 0.75, 1; a loop of 4 frames gives 0, 0.25, 0.5,
        // 0.75. Without frames one picture is still made, and `t` keeps the value it came with.
        const int frames = ToInt(Number(variables, "frames", 0));
        // A loop stops one step short of its first frame.
        const int steps = std::max(1, Number(variables, "loop", 0) > 0 ? frames : frames - 1);
        for (int frame = 0; frame < std::max(1, frames); ++frame) {
            if (frames > 0) variables["t"] = fmt::format("{}", ToFloat(frame) / ToFloat(steps));
            variables["frame"] = std::to_string(frame);
            Composer composer(library_, file_);
            std::string svg = composer.Compose(body, {corner, corner + size}, variables, {});
            composer.CheckClasses();
            Picture picture = SvgPicture(std::move(svg), size, Number(variables, "scale", 1), file_.path);
            picture.path = frames > 0 ? fmt::format("{}/{}", path, frame) : path;
            picture.atlas = variables.at("atlas");
            picture.border = Border(variables, size);
            // From the viewBox's units with y down to a fraction of the size with y up. In the
            // viewBox "10 20 100 50" the pivot "60 20" becomes (0.5, 1), the middle of the top
            // edge.
            if (!pivot.empty()) picture.pivot = {(pivot[0] - corner.x) / size.x, 1 - (pivot[1] - corner.y) / size.y};
            pictures.push_back(std::move(picture));
        }
    }

    const ArtLibrary& library_;
    const ArtFile& file_;
};

}  // namespace

std::shared_ptr<const ArtFile> ArtFile::Read(const fs::path& path) {
    auto file = std::make_shared<ArtFile>();
    file->path = path;
    file->root = ParseXml(ReadFile(path), path);
    if (file->root.name != "svg") throw Error(path, "does not start with <svg>");
    // Runs once `root` is in its final place, because the index points into it.
    Index(file->root, *file);
    return file;
}

// folder_ is declared before palette_, so it is already set when the palette's path is built from
// it.
ArtLibrary::ArtLibrary(const fs::path& content)
    : folder_(content / "art"), palette_(WithoutComments(ReadFile(folder_ / "palette.css"))) {
    Share(folder_ / "lib");
}

void ArtLibrary::Share(const fs::path& folder) {
    for (const fs::path& path : FilesIn(folder, ".svg")) {
        // owners_ shares ownership of the file, which keeps alive the elements that Find returns.
        const auto file = ArtFile::Read(path);
        for (const auto& [id, element] : file->ids)
            if (const auto [owner, isNew] = owners_.emplace(id, file); !isNew)
                throw Error(path, element->line,
                            fmt::format("{} has the id \"{}\" too", owner->second->path.string(), id));
    }
}

std::string ArtLibrary::Compose(const ArtFile& file, Element body, const Rect& view, std::string_view style) const {
    return Composer(*this, file).Compose(body, view, {}, style);
}

const ArtFile* ArtLibrary::Owner(const ArtFile& file, std::string_view id) const {
    // The file's own ids come first, so it can redefine a shared part for itself.
    if (file.ids.contains(id)) return &file;
    const auto owner = owners_.find(id);
    return owner == owners_.end() ? nullptr : owner->second.get();
}

const Element* ArtLibrary::Find(const ArtFile& file, std::string_view id) const {
    const ArtFile* owner = Owner(file, id);
    // Owner has just found the id in this file, so the lookup cannot miss.
    return owner ? owner->ids.find(id)->second : nullptr;
}

std::vector<Picture> ArtLibrary::Pictures(const ArtFile& file) const {
    Exporter exporter(*this, file);
    const fs::path inside = fs::proximate(file.path, folder_);
    // The atlas defaults to the first step of the path inside the art folder: ui/button.svg goes
    // to "ui", and a file directly in it gets an atlas named after itself. `t` starts at 0 so that
    // formulas with it also work in a still sprite.
    exporter.Visit(file.root, {{"atlas", inside.begin()->stem().string()}, {"t", "0"}}, {});
    return std::move(exporter.pictures);
}

Picture SvgPicture(std::string svg, Vec2 size, float scale, const fs::path& source) {
    // Rounded up, so a fraction of a pixel at the edge is not cut off: 10.2 units at scale 2 are
    // 21 pixels.
    const int width = ToInt(std::ceil(size.x * scale)), height = ToInt(std::ceil(size.y * scale));
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPictureSide)
        throw Error(source, fmt::format("a picture is {} x {} pixels, but a side must be from 1 to {} (see data-scale)",
                                        width, height, kMaxPictureSide));
    Picture picture{.source = source, .size = size};
    // Must come before the text is moved into `draw`. The pixel size is part of it because the
    // same text at another scale is another picture.
    picture.fingerprint = Fingerprint(fmt::format("{} {} {}", width, height, svg));
    picture.draw = [=, svg = std::move(svg)] { return RenderSvg(svg, width, height, source); };
    return picture;
}

std::vector<Picture> PicturesIn(const fs::path& place, const ArtLibrary& library) {
    const std::vector<fs::path> files = FilesIn(place, ".svg");
    std::vector<std::vector<Picture>> exported(files.size());
    // Each task writes to its own entry, and joining them in file order makes the result
    // independent of which thread finishes first.
    ParallelFor(files.size(), [&](std::size_t i) { exported[i] = library.Pictures(*ArtFile::Read(files[i])); });
    std::vector<Picture> pictures;
    for (auto& some : exported) std::ranges::move(some, std::back_inserter(pictures));
    return pictures;
}

void BakeArt(const fs::path& content, const ArtLibrary& library, Output& output) {
    std::ranges::move(PicturesIn(content / "art", library), std::back_inserter(output.pictures));
}

}  // namespace wk::bake
