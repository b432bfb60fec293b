/*
 * Parses XML with pugixml and copies it into a tree of XmlElement that no longer depends on the
 * parser's document or the source text. Load fetches mounted text and hands it to Parse, which
 * converts the nodes recursively. Each element keeps its file and line, and the lookup and failure
 * helpers use these to point at a mistake.
 */
#include "engine/assets/xml_element.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

#include "engine/assets/content.h"
#include "engine/core/content_error.h"
#include "engine/core/lifetime.h"

namespace ember {
namespace {

// The root has depth 0, so 65 levels pass and the next one fails, which bounds the recursion in
// Convert.
constexpr int maxDepth = 64;

/// Turns offsets into line numbers. They must be asked for in rising order.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(ptrdiff_t offset) {
        // The lower bound keeps the count from running backwards: an offset that is negative or
        // already passed gives the current line again.
        const size_t end = std::clamp(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), counted, text.size());
        // Only the text since the last call is scanned. If that stretch holds two newlines and the
        // line was 3, the answer is 5.
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + end, '\n'));
        counted = end;
        return line;
    }

private:
    std::string_view text;
    size_t counted = 0;
    int line = 1;
};

XmlElement Convert(pugi::xml_node node, const std::string& file, LineCounter& lines, int depth) {
    // The line is taken before the children are visited, so offsets rise in document order as
    // LineCounter requires.
    XmlElement element{.tag = node.name(), .file = file, .line = lines.LineAt(node.offset_debug())};
    if (depth > maxDepth) element.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Find returns the first match, so without this check a repeated attribute would be
        // ignored.
        if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : node.children()) {
        // Text and other nodes that are not elements are dropped.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines, depth + 1));
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text, const std::string& file) {
    pugi::xml_document document;
    LineCounter lines(text);
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ContentError(file, lines.LineAt(result.offset), result.description());
    return Convert(document.document_element(), file, lines, 0);
}

XmlElement XmlElement::Load(const std::string& path) {
    const std::string file = "content/" + path;
    const auto text = App<Content>().Read(path);
    if (!text) throw ContentError(file, 1, "there is no such file");
    return Parse(*text, file);
}

const std::string* XmlElement::Find(std::string_view name) const {
    // The pointer returned leads into the attributes vector and is valid only until that vector
    // changes.
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) Fail(fmt::format("<{}> needs '{}'", tag, name));
    return *value;
}

void XmlElement::Fail(const std::string& problem) const {
    throw ContentError(file, line, problem);
}

void XmlElement::FailValue(std::string_view name, std::string_view value) const {
    Fail(fmt::format("{}=\"{}\" is unknown or malformed", name, value));
}

}  // namespace ember
