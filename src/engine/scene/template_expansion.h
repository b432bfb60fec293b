#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/xml_element.h"

namespace ember {

using Parameters = std::vector<XmlElement::Attribute>;

/// Removes an attribute and gives its value.
std::optional<std::string> TakeAttribute(XmlElement& element, std::string_view name);

/// Replaces `$name` and `${name}` throughout. An attribute that this leaves empty is dropped, except a condition.
void Substitute(XmlElement& element, const Parameters& parameters);

/// What `user` stands for: the body of `definition` with the user's parameters, attributes and children in it.
XmlElement ApplyTemplate(const XmlElement& definition, XmlElement user);

/// Whether `definition` has a parameter without a default.
bool NeedsParameters(const XmlElement& definition);

}  // namespace ember
