// Turns our terse SVG into a plain one: repeats, formulas, shared parts and outlines are all written out.
#pragma once

#include <set>
#include <string>

#include "bake/art.hpp"
#include "bake/formula.hpp"

namespace wk::bake {

// The variables of each copy of `element`: one set, or one for each row of its data-each.
std::vector<Variables> CopiesOf(const Element& element, const Variables& outer);

class Composer {
public:
    Composer(const ArtLibrary& library, const ArtFile& file) : library_(library), file_(file), used_{&file} {}

    // Use a Composer for one document only.
    std::string Compose(const Element& body, const Rect& view, const Variables& variables, std::string_view style);
    // Throws when the document used a class that no style sheet has.
    void CheckClasses() const;

private:
    struct Scope {
        const ArtFile* file = nullptr;
        Variables variables;
        int depth = 0;
        bool inClipPath = false;
        std::set<std::string, std::less<>> enclosingIds = {};
    };
    struct Place {
        const ArtFile* file;
        int line;
    };

    void Append(const Element& source, const Scope& outer, Element& parent);
    Element Expand(const Element& source, Scope scope);
    void ExpandUse(Element& use, const Scope& scope);
    std::pair<Element, Scope> Resolve(std::string_view id, const Scope& scope);
    std::string Define(Element definition);
    std::string DefineReference(std::string_view id, const Scope& scope);
    std::string RewriteUrls(std::string text, const Scope& scope);
    Element Outlined(Element element, std::string_view outline);

    const ArtLibrary& library_;
    const ArtFile& file_;
    std::vector<const ArtFile*> used_;
    std::map<std::string, std::string> definedIds_;  // by the definition's text
    Element definitions_{"defs"};
    std::map<std::string, Place> classes_;
    std::string style_;
};

}  // namespace wk::bake
