/*
 * Expands a drawing recursively into one plain SVG document. Append fills in text, repeats an
 * element for each set of variables and drops hidden copies; Expand rewrites one copy's attributes
 * and hands its children back to Append. References go through Resolve: a `use` is normally copied
 * in place, while other links and url() targets become entries of one shared defs. The walk also
 * gathers the files and classes it meets, so Compose joins the style sheets after it, and
 * CheckClasses has something to check only after Compose.
 */
#include "bake/composer.hpp"

#include <algorithm>
#include <cctype>

#include "bake/error.hpp"
#include "bake/support.hpp"
#include "bake/svg_check.hpp"

namespace wk::bake {
namespace {

constexpr std::string_view kVariablePrefix = "data-";
constexpr std::string_view kUrlStart = "url(#";
// The outline's colour where data-outline gives just a width.
constexpr std::string_view kInk = "#3a2216";
// Stops a part that refers to itself, directly or through others.
constexpr int kMaxUseDepth = 40;

// These draw nothing where they stand; what refers to them pulls them in.
const std::set<std::string_view> kNotDrawn = {"defs",     "style",    "title",          "desc",
                                              "metadata", "clipPath", "mask",           "pattern",
                                              "filter",   "marker",   "linearGradient", "radialGradient"};

// Lays copies of the solid part of a drawing in a ring behind it. Unlike a stroke, that is equally wide on skewed
// faces, and it leaves soft shadows alone.
Element OutlineFilter(float width, std::string_view colour) {
    // Copies stand 22.5 degrees apart, each `width` away from the middle.
    constexpr int kCopies = 16;
    std::string offsets, merged;
    for (int i = 0; i < kCopies; ++i) {
        const Vec2 offset = Affine::From({}, 360.0f * ToFloat(i) / kCopies, {1, 1}) * Vec2{width, 0};
        offsets += fmt::format(R"(<feOffset in="solid" dx="{:.2f}" dy="{:.2f}" result="o{}"/>)", offset.x, offset.y, i);
        merged += fmt::format(R"(<feMergeNode in="o{}"/>)", i);
    }
    // Alpha becomes 2a - 0.8, cut to 0..1: a shadow at 0.4 or less vanishes and casts no line,
    // while 0.9 and more becomes fully solid. The flood keeps the shape of the merged ring and
    // goes beneath the drawing itself. The huge region keeps the ring from being cut off at the
    // drawing's edge.
    constexpr std::string_view kFilter = R"(
        <filter filterUnits="userSpaceOnUse" x="-9999" y="-9999" width="19998" height="19998"
                color-interpolation-filters="sRGB">
          <feComponentTransfer in="SourceAlpha" result="solid">
            <feFuncA type="linear" slope="2" intercept="-.8"/>
          </feComponentTransfer>
          {}<feMerge result="ring"><feMergeNode in="solid"/>{}</feMerge>
          <feFlood flood-color="{}"/><feComposite in2="ring" operator="in" result="line"/>
          <feMerge><feMergeNode in="line"/><feMergeNode in="SourceGraphic"/></feMerge>
        </filter>)";
    return ParseXml(fmt::format(kFilter, offsets, merged, colour), "data-outline");
}

// A plain text search. The character after the name must end it: for "leaf", ".leaf{" counts, but
// ".leaf2" and ".leaf-big" do not.
bool DeclaresClass(std::string_view css, const std::string& name) {
    for (std::size_t at = 0; (at = css.find("." + name, at)) != css.npos;) {
        at += name.size() + 1;
        if (at < css.size() && !std::isalnum(static_cast<unsigned char>(css[at])) && css[at] != '-') return true;
    }
    return false;
}

}  // namespace

std::vector<Variables> CopiesOf(const Element& element, const Variables& outer) {
    const auto each = element.Get("data-each");
    // Without data-each there is one copy, which starts with no variables of its own.
    std::vector<Variables> copies = each ? ParseEach(FillFormulas(*each, outer)) : std::vector<Variables>(1);
    for (Variables& variables : copies) {
        // insert keeps what is there, so a row's values win over the outer ones.
        variables.insert(outer.begin(), outer.end());
        // Goes in the order of the attributes, so a formula sees the data- values written before
        // it, and each value replaces one of the same name from the row or from outside. data-if
        // and data-outline become variables here too, which Append then reads.
        for (const auto& [name, value] : element.attributes)
            if (name.starts_with(kVariablePrefix) && name != "data-each")
                variables.insert_or_assign(name.substr(kVariablePrefix.size()), FillFormulas(value, variables));
    }
    return copies;
}

std::string Composer::Compose(const Element& body, const Rect& view, const Variables& variables,
                              std::string_view style) {
    Scope scope{&file_, variables};
    // Just a default: emplace leaves a value from the caller alone.
    scope.variables.emplace("t", "0");
    Element top{"g", file_.root.attributes, {body}, {}, file_.root.line};
    // Left in place, these would be read again by CopiesOf and override the variables that the
    // caller passed in.
    std::erase_if(top.attributes, [](const auto& pair) {
        return pair.first.starts_with(kVariablePrefix) && pair.first != "data-outline";
    });
    Element drawing{"g"};
    Append(top, scope, drawing);

    std::string sheets = library_.Palette();
    // In CSS the later of two equal rules wins. Going backwards puts the drawing's own file, the
    // first in used_, after the files of the parts it pulled in, and `style` comes after them all.
    for (std::size_t i = used_.size(); i-- > 0;) sheets += used_[i]->style;
    try {
        // A url() in a sheet can add a definition, so this must come before definitions_ is moved
        // into the document.
        style_ = RewriteUrls(sheets.append(style), scope);
    } catch (const std::invalid_argument& problem) {
        throw Error(file_.path, fmt::format("{} in a style sheet", problem.what()));
    }

    const Vec2 size = view.Size();
    std::string svg;
    Element{"svg",
            {{"xmlns", "http://www.w3.org/2000/svg"},
             {"viewBox", fmt::format("{} {} {} {}", view.min.x, view.min.y, size.x, size.y)},
             {"preserveAspectRatio", "none"}},
            {{"style", {}, {{.text = style_}}}, std::move(definitions_), std::move(drawing)}}
        .WriteTo(svg);
    return svg;
}

void Composer::CheckClasses() const {
    for (const auto& [name, place] : classes_)
        if (!DeclaresClass(style_, name))
            throw Error(place.file->path, place.line, fmt::format("unknown class \"{}\"", name));
}

void Composer::Append(const Element& source, const Scope& outer, Element& parent) {
    if (kNotDrawn.contains(source.name)) return;
    try {
        if (source.name.empty()) return parent.children.push_back({.text = FillFormulas(source.text, outer.variables)});
        for (Variables& variables : CopiesOf(source, outer.variables)) {
            // The attribute is looked up on the element itself, because its children inherit the
            // variable `if` as well. A value of 0 or less hides the copy; one that is not a number
            // shows it. `outline` below follows the same pattern, or each child would get a line
            // of its own.
            const auto hidden = source.Get("data-if") ? ParseNumber(variables["if"]).value_or(1) <= 0 : false;
            if (hidden) continue;
            const std::string outline = source.Get("data-outline") ? variables["outline"] : "";
            Element element =
                Expand(source, {outer.file, std::move(variables), outer.depth, outer.inClipPath, outer.enclosingIds});
            parent.children.push_back(outline.empty() ? std::move(element) : Outlined(std::move(element), outline));
        }
    } catch (const std::invalid_argument& problem) {
        // What is called here throws invalid_argument without a place; the file and line are known
        // at this point.
        throw Error(outer.file->path, source.line, problem.what());
    }
}

Element Composer::Expand(const Element& source, Scope scope) {
    // A symbol's box only frames its own sprite; used as a part, it is an ordinary group.
    Element element{source.name == "symbol" ? "g" : source.name};
    for (const auto& [name, value] : source.attributes) {
        if (name.starts_with(kVariablePrefix) || (name == "viewBox" && element.name == "g")) continue;
        // Formulas come first, so that one may also produce the id inside a url().
        element.attributes.emplace_back(name, RewriteUrls(FillFormulas(value, scope.variables), scope));
    }
    CheckSvgElement(element);
    // emplace keeps the first place where a class was used, which CheckClasses reports.
    for (const std::string& name : Split(element.Get("class").value_or("")))
        classes_.emplace(name, Place{scope.file, source.line});

    // SVG allows no group inside a clipPath, so there a `use` stays as it is and gets a link to a
    // definition below.
    if (element.name == "use" && !scope.inClipPath) {
        ExpandUse(element, scope);
        return element;
    }
    if (const auto link = element.Get("href")) element.Set("href", "#" + DefineReference(*link, scope));
    if (const auto id = element.Get("id")) scope.enclosingIds.insert(*id);
    scope.inClipPath = scope.inClipPath || element.name == "clipPath";
    for (const Element& child : source.children) Append(child, scope, element);
    return element;
}

// The part is copied in, so that it sees its user's variables.
void Composer::ExpandUse(Element& use, const Scope& scope) {
    // href, x and y are taken off, as the element becomes a group. Its other attributes stay on
    // the outer group, so a transform there also moves the shift: x="10" alone gives translate(10
    // 0) inside it.
    const auto [part, inner] = Resolve(use.Take("href").value_or(""), scope);
    const auto shift = fmt::format("translate({} {})", use.Take("x").value_or("0"), use.Take("y").value_or("0"));
    use.name = "g";
    Append(part, inner, use.children.emplace_back(Element{"g", {{"transform", shift}}}));
}

std::pair<Element, Composer::Scope> Composer::Resolve(std::string_view id, const Scope& scope) {
    if (id.starts_with('#')) id.remove_prefix(1);
    // The file where the reference stands is asked first. If a sprite "tree" shows the library's
    // "tree", that could find the sprite again, which the enclosing ids reveal.
    const ArtFile* owner = library_.Owner(*scope.file, id);
    // A sprite may be named after the library part that it shows.
    if (const ArtFile* shared = library_.Owner({}, id); shared && scope.enclosingIds.contains(id)) owner = shared;
    if (!owner) owner = library_.Owner(file_, id);  // a library part may be handed one of its user's as a variable
    if (!owner) throw std::invalid_argument(fmt::format("nothing has the id \"{}\"", id));
    if (scope.depth >= kMaxUseDepth) throw std::invalid_argument(fmt::format("\"{}\" uses itself", id));
    // Each file is listed once, in order of first use, since Compose takes one sheet from each
    // entry.
    if (std::ranges::count(used_, owner) == 0) used_.push_back(owner);

    Element part = *owner->ids.find(id)->second;
    if (part.name == "symbol")
        for (const char* exportOnly : {"data-each", "data-name"}) part.Take(exportOnly);
    // A part's own variables are only defaults.
    std::erase_if(part.attributes, [&](const auto& pair) {
        // With data-size="3" on the part, a user whose `size` is 5 gets 5, and one without `size`
        // gets 3. data-if and data-outline stay, because Append looks for them on the part itself.
        const std::string_view name = pair.first;
        return name.starts_with(kVariablePrefix) && name != "data-outline" && name != "data-if" &&
               scope.variables.contains(name.substr(kVariablePrefix.size()));
    });
    // The part's own links are looked up from its owner's file, while the variables are still the
    // user's.
    return {std::move(part), Scope{owner, scope.variables, scope.depth + 1}};
}

// Definitions get fresh ids, so that equal names in different files cannot meet.
std::string Composer::Define(Element definition) {
    // The text without its id is the key, so equal definitions share one entry. The first becomes
    // _0 and the next different one _1. Expand has already put the new ids into inner references,
    // so these compare equal too.
    std::string text;
    definition.Take("id");
    definition.WriteTo(text);
    const auto [entry, isNew] = definedIds_.emplace(text, fmt::format("_{}", definedIds_.size()));
    if (isNew) {
        definition.Set("id", entry->second);
        definitions_.children.push_back(std::move(definition));
    }
    return entry->second;
}

std::string Composer::DefineReference(std::string_view id, const Scope& scope) {
    auto [definition, inner] = Resolve(id, scope);
    // A reference can point at one element only, so repeats are dropped and the single set of
    // variables is used.
    definition.Take("data-each");
    inner.variables = CopiesOf(definition, inner.variables).front();
    return Define(Expand(definition, inner));
}

std::string Composer::RewriteUrls(std::string text, const Scope& scope) {
    for (std::size_t at = 0; (at = text.find(kUrlStart, at)) != text.npos;) {
        at += kUrlStart.size();
        const std::size_t length = text.find(')', at) - at;
        // "url(#glow)" may become "url(#_0)". The search goes on from the new id, which holds no
        // further url().
        text.replace(at, length, DefineReference(text.substr(at, length), scope));
    }
    return text;
}

Element Composer::Outlined(Element element, std::string_view outline) {
    const std::vector<std::string> words = Split(outline);
    const auto width = words.empty() ? std::nullopt : ParseNumber(words[0]);
    if (!width || words.size() > 2) throw std::invalid_argument("data-outline needs a width and perhaps a colour");
    // The line fades with the drawing.
    const std::string opacity = element.Take("opacity").value_or("1");
    // Outlines of equal width and colour share one filter through Define.
    const std::string filter = Define(OutlineFilter(*width, words.size() > 1 ? words[1] : kInk));
    // SVG applies a group's filter before its opacity. Were an opacity of 0.3 left on the element,
    // the filter would see too little alpha and draw no line. The element's transform stays
    // inside, so the width is in the parent's units.
    return {"g", {{"filter", fmt::format("url(#{})", filter)}, {"opacity", opacity}}, {std::move(element)}};
}

}  // namespace wk::bake
