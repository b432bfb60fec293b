/*
 * Turns a data name into a path and parses the file there, either from the mounted content or
 * directly from the assets folder on disk.
 */
#include "engine/assets/data_asset.h"

#include <fmt/core.h>

#include "engine/assets/content.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/storage/files.h"

namespace ember::detail {
namespace {

std::optional<XmlElement> Parse(const std::optional<std::string>& text, const std::string& path) {
    // A missing file gives nullopt, but a malformed one throws; the prefix serves only to name the
    // file in that error.
    return text ? std::optional(XmlElement::Parse(*text, "content/" + path)) : std::nullopt;
}

}  // namespace

std::optional<XmlElement> ReadPackagedData(std::string_view name) {
    const std::string path = fmt::format("data/{}.xml", name);
    return Parse(App<Content>().Read(path), path);
}

std::optional<XmlElement> ReadBuiltInData(std::string_view name) {
    const std::string path = fmt::format("resources/{}.xml", name);
    return Parse(ReadFile(App<Folders>().assets + "/" + path), path);
}

}  // namespace ember::detail
