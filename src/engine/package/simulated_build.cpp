/*
 * Serves content through a text manifest that maps content paths to files, looking up the file
 * name first and then reading that file at each call.
 */
#include "engine/package/simulated_build.h"

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace ember {

std::string SimulatedBuild::ManifestPath(const std::string& assetsFolder, const std::string& packageName) {
    return assetsFolder + "-simulated/" + packageName + ".manifest";
}

std::string SimulatedBuild::ToManifest(const std::map<std::string, std::string>& fileOfPath) {
    std::string manifest;
    for (const auto& [path, file] : fileOfPath) manifest.append(path).append(" ").append(file).append("\n");
    return manifest;
}

SimulatedBuild::SimulatedBuild(std::string_view manifest) {
    for (std::string_view line : Split(manifest, '\n')) {
        // TakeWord leaves the rest of the line, so a file name may contain blanks but a content
        // path may not. Blank lines are skipped.
        const std::string_view path = TakeWord(line);
        if (!path.empty()) fileNames.files.emplace(path, Trim(line));
    }
}

std::optional<std::string> SimulatedBuild::Read(std::string_view path) const {
    const auto file = fileNames.Read(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> SimulatedBuild::Paths() const {
    return fileNames.Paths();
}

}  // namespace ember
