/*
 * Expands a use of a template into the XML it stands for. `ApplyTemplate` copies the definition's
 * body, takes the declared parameters out of the user's attributes and substitutes them, then lays
 * the remaining attributes over the body and moves the user's children into its slots. Parameters,
 * attributes and guests are removed from where they were found as they are used, so what is left
 * falls through to the next step.
 */
#include "engine/scene/template_expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace ember {
namespace {

using Attribute = XmlElement::Attribute;

// Inserted values go to `result` and are not scanned again, so a `$` inside a value stays as it
// is. With w=4, "a${w}b" gives "a4b", while "$wb" looks for a parameter "wb". A name that is not
// found is copied out as it was written.
std::string Substituted(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (size_t at = 0; (at = text.find('$')) != std::string_view::npos;) {
        result.append(text.substr(0, at));
        text.remove_prefix(at);
        const bool braced = text.starts_with("${");
        const size_t start = braced ? 2 : 1;
        size_t end = start;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const auto found = std::ranges::find(parameters, text.substr(start, end - start), &Attribute::name);
        const std::string_view mention = text.substr(0, end + braced);
        result.append(found == parameters.end() ? mention : found->value);
        text.remove_prefix(mention.size());
    }
    return result.append(text);
}

std::vector<std::string> DeclaredParameters(const XmlElement& definition) {
    std::vector<std::string> declared;
    definition.Read("params", declared);
    return declared;
}

Parameters TakeParameters(const XmlElement& definition, XmlElement& user) {
    Parameters parameters;
    for (const std::string& declared : DeclaredParameters(definition)) {
        const size_t equals = declared.find('=');
        const std::string name = declared.substr(0, equals);
        auto value = TakeAttribute(user, name);
        // A default cannot hold a blank, so a comma stands for one.
        if (!value && equals != std::string::npos) value = Replace(declared.substr(equals + 1), ",", " ");
        if (!value) user.Fail(fmt::format("template '{}' needs '{}'", definition.Require("name"), name));
        parameters.push_back({name, *value});
    }
    return parameters;
}

// The new value replaces the old one, except that components add up: "A" in the body and "B" from
// the user give "A B".
void Override(XmlElement& body, Attribute attribute) {
    const auto old = TakeAttribute(body, attribute.name);
    if (old && attribute.name == "component") attribute.value = *old + " " + attribute.value;
    body.attributes.push_back(std::move(attribute));
}

/// Takes the guests that ask for the slot `name`, or for none when it is null.
std::vector<XmlElement> TakeGuests(std::vector<XmlElement>& guests, const std::string* name) {
    std::vector<XmlElement> taken;
    std::vector<XmlElement> left;
    for (XmlElement& guest : guests) {
        const std::string* wanted = guest.Find("slot");
        // Two nulls match, so a guest that asks for no slot fits only a slot without a name.
        const bool fits = wanted && name ? *wanted == *name : wanted == name;
        if (fits) TakeAttribute(guest, "slot");
        (fits ? taken : left).push_back(std::move(guest));
    }
    guests = std::move(left);
    return taken;
}

// Slots are filled in document order, so the first of two with the same name gets all the guests
// for it. Guests just placed are not searched for slots themselves.
void FillSlots(XmlElement& host, std::vector<XmlElement>& guests) {
    std::vector<XmlElement> children;
    for (XmlElement& child : host.children) {
        if (child.tag == "slot") {
            std::ranges::move(TakeGuests(guests, child.Find("name")), std::back_inserter(children));
        } else {
            FillSlots(child, guests);
            children.push_back(std::move(child));
        }
    }
    host.children = std::move(children);
}

}  // namespace

std::optional<std::string> TakeAttribute(XmlElement& element, std::string_view name) {
    const auto found = std::ranges::find(element.attributes, name, &Attribute::name);
    if (found == element.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    element.attributes.erase(found);
    return value;
}

void Substitute(XmlElement& element, const Parameters& parameters) {
    Parameters kept;
    for (Attribute& attribute : element.attributes) {
        std::string value = Substituted(attribute.value, parameters);
        // An attribute that was already empty before substitution stays.
        const bool emptied = value.empty() && !attribute.value.empty();
        if (!emptied || attribute.name == "if") kept.push_back({std::move(attribute.name), std::move(value)});
    }
    element.attributes = std::move(kept);
    for (XmlElement& child : element.children) Substitute(child, parameters);
}

XmlElement ApplyTemplate(const XmlElement& definition, XmlElement user) {
    XmlElement body = definition.children.front();
    // This has to come before the user's attributes and children are merged in: a `$` in those is
    // not replaced here, and a parameter does not also end up as an attribute of the body.
    Substitute(body, TakeParameters(definition, user));
    if (!user.file.empty()) {
        body.file = user.file;
        body.line = user.line;
    }
    for (Attribute& attribute : user.attributes) Override(body, std::move(attribute));
    FillSlots(body, user.children);
    std::ranges::move(user.children, std::back_inserter(body.children));
    return body;
}

bool NeedsParameters(const XmlElement& definition) {
    // "a=" counts as having a default, an empty one.
    const auto lacksDefault = [](const std::string& declared) { return declared.find('=') == std::string::npos; };
    return std::ranges::any_of(DeclaredParameters(definition), lacksDefault);
}

}  // namespace ember
