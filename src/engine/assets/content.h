#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Files of built content, by their path below content/, such as "scenes/Game.xml".
class ContentSource {
public:
    virtual ~ContentSource() = default;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual std::vector<std::string> Paths() const = 0;
};

/// Files held in memory.
class MemoryContent final : public ContentSource {
public:
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> Paths() const override;

    std::map<std::string, std::string, std::less<>> files;
};

/// All the content that is mounted: `App<Content>()`. A later source hides the same path in an earlier one.
class Content {
public:
    /// Puts a package under everything else, in place of the one before: a file that an update drops is gone.
    void SetBase(std::shared_ptr<ContentSource> source);
    void Mount(std::unique_ptr<ContentSource> source);
    std::optional<std::string> Read(std::string_view path) const;
    /// The paths that begin with `prefix`, sorted.
    std::vector<std::string> List(std::string_view prefix) const;
    /// Grows with each mount, so that an index of the content can tell that it is out of date.
    size_t Revision() const { return revision; }

private:
    std::vector<std::shared_ptr<ContentSource>> sources{std::make_shared<MemoryContent>()};
    size_t revision = 0;
};

}  // namespace ember
