/*
 * Rejects attributes and tags that the caller does not know, so that a misspelt name in a content
 * file is reported instead of silently ignored.
 */
#include "engine/assets/xml_checks.h"

#include <fmt/core.h>

#include <algorithm>

namespace ember {

void RefuseOtherAttributes(const XmlElement& element, std::span<const std::string_view> known) {
    for (const auto& [name, value] : element.attributes) {
        if (std::ranges::count(known, name) == 0) element.Fail(fmt::format("nothing here reads '{}'", name));
    }
}

void ExpectElement(const XmlElement& element, std::string_view tag, std::initializer_list<std::string_view> known) {
    // The tag is checked first, so a misplaced element is reported as such and not through its
    // attributes.
    if (element.tag != tag) element.Fail(fmt::format("<{}> does not belong here", element.tag));
    RefuseOtherAttributes(element, known);
}

}  // namespace ember
