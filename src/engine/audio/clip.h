#pragma once

#include <string>
#include <string_view>

namespace ember {

/// A sound from content/sound/, valid for the whole run. It may be empty.
class Clip {
public:
    Clip() = default;
    /// Empty when there is no sound of that name. Loads no samples.
    static Clip Find(std::string_view name);

    explicit operator bool() const { return name != nullptr; }
    std::string_view Name() const { return name ? std::string_view(*name) : std::string_view(); }
    /// Where the content build puts it.
    std::string Path() const;
    bool operator==(const Clip&) const = default;

private:
    const std::string* name = nullptr;
};

/// An empty name gives the empty clip.
bool ParseField(std::string_view name, Clip& value);

}  // namespace ember
