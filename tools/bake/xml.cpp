/*
 * Parses XML with libxml2 and copies the result into plain Element values, which can be edited and
 * written back as text. ParseXml collects the first real error while the parser runs and throws it
 * afterwards; otherwise Convert copies the tree from the root down. Text is kept in a few elements
 * only, so the tree is no exact image of the source.
 */
#include "bake/xml.hpp"

#include <libxml/parser.h>

#include <algorithm>
#include <memory>

#include "bake/error.hpp"
#include "bake/support.hpp"

namespace wk::bake {
namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

Element Convert(const xmlNode& node) {
    Element element{.name = Text(node.name), .line = static_cast<int>(xmlGetLineNo(&node))};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        element.Set(Text(attribute->name), attribute->children ? Text(attribute->children->content) : "");
    // Elsewhere text is dropped, which gets rid of the indentation between tags. Inside these
    // three it is kept, blanks included, as a nameless child that carries its parent's line.
    const bool holdsText = element.name == "text" || element.name == "tspan" || element.name == "style";
    for (const xmlNode* child = node.children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            element.children.push_back(Convert(*child));
        else if (holdsText && child->type != XML_COMMENT_NODE)
            element.children.push_back({.text = Text(child->content), .line = element.line});
    }
    return element;
}

void Escape(std::string_view text, std::string& out) {
    for (const char c : text) {
        // Writes the character's number, so "<" becomes "&#60;". That works both in text and
        // inside the double quotes WriteTo puts round attributes.
        if (c == '&' || c == '<' || c == '>' || c == '"')
            out += fmt::format("&#{};", static_cast<int>(c));
        else
            out += c;
    }
}

}  // namespace

std::optional<std::string> Element::Get(std::string_view attribute) const {
    for (const auto& [key, value] : attributes)
        if (key == attribute) return value;
    return std::nullopt;
}

// Taking the old value first keeps a name from appearing twice; a changed attribute therefore
// moves to the end of the list.
void Element::Set(std::string_view attribute, std::string value) {
    Take(attribute);
    attributes.emplace_back(attribute, std::move(value));
}

std::optional<std::string> Element::Take(std::string_view attribute) {
    auto value = Get(attribute);
    if (value) std::erase_if(attributes, [&](const auto& pair) { return pair.first == attribute; });
    return value;
}

void Element::WriteTo(std::string& out) const {
    // An empty name marks a run of text, so only the text is written and attributes and children
    // are ignored.
    if (name.empty()) return Escape(text, out);
    out.append("<").append(name);
    for (const auto& [key, value] : attributes) {
        out.append(" ").append(key).append("=\"");
        Escape(value, out);
        out += '"';
    }
    out += '>';
    for (const Element& child : children) child.WriteTo(out);
    out.append("</").append(name).append(">");
}

Element ParseXml(std::string_view text, const std::filesystem::path& source) {
    [[maybe_unused]] static const bool started = (xmlInitParser(), true);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // Later complaints only follow from the first.
    std::optional<Error> first;
    auto note = [&](const xmlError& error) {
        // Warnings are let through. The error is stored and not thrown here, as an exception would
        // have to pass through the parser's C code.
        if (!first && error.level >= XML_ERR_ERROR) first.emplace(source, error.line, Trim(error.message));
    };
    // The library takes a plain function and a pointer, so the capturing lambda travels as that
    // pointer and is cast back.
    xmlSetStructuredErrorFunc(&note, [](void* to, auto* error) { (*static_cast<decltype(note)*>(to))(*error); });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET),
        xmlFreeDoc);
    // The handler points at a local, so it must be unset before any way out of this function.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (first) throw *first;
    if (!document) throw Error(source, "is not XML");
    // The returned tree is a full copy, so the document can be freed on return.
    return Convert(*xmlDocGetRootElement(document.get()));
}

}  // namespace wk::bake
