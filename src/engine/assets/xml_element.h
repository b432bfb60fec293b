#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace ember {

/// An element of a content file, which remembers where it stands so that a mistake can be pointed at.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// The root element of `text`. Throws `ContentError` when it is not well-formed.
    static XmlElement Parse(std::string_view text, const std::string& file);
    /// The root element of a mounted file. Throws `ContentError` when it is missing or not well-formed.
    static XmlElement Load(const std::string& path);

    /// Null when the element has no such attribute.
    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    /// Throws a `ContentError` that points here.
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Reads the attribute into `value` with `ParseField`, when it is there.
    template <class T>
    void Read(std::string_view name, T& value) const {
        const std::string* text = Find(name);
        if (text && !ParseField(*text, value)) FailValue(name, *text);
    }
    [[noreturn]] void FailValue(std::string_view name, std::string_view value) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string file;
    int line = 0;
};

}  // namespace ember
