#pragma once

#include <span>
#include <string_view>

#include "engine/assets/xml_element.h"

namespace ember {

/// Throws `ContentError` when the element has an attribute that is not among `known`.
void RefuseOtherAttributes(const XmlElement& element, std::span<const std::string_view> known);
/// The same, and also when it has another tag.
void ExpectElement(const XmlElement& element, std::string_view tag, std::initializer_list<std::string_view> known);

}  // namespace ember
