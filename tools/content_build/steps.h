#pragma once

#include <map>
#include <string>
#include <vector>

#include "content_build/build_context.h"

namespace ember::content_build {

/// art/**/*.svg become atlas pages, each with its index.
void BuildAtlases(BuildContext& build);
/// sound/*.sox become clips.
void BuildSounds(BuildContext& build);
/// Every term is defined once, in every language, with the same placeholders in each.
void CheckTerms(BuildContext& build);
/// Every thing that glossary.xml lists has one name in each language, which no other thing's name holds unless it says
/// so, and no term calls it by another.
void CheckGlossary(BuildContext& build);
/// config/ becomes the settings files and the two enciphered configuration files, by their paths among the assets.
std::map<std::string, std::string> BuildConfig(BuildContext& build);
/// Writes the products as bundles with their manifest, and removes those of earlier builds.
void WritePackage(BuildContext& build, const std::string& packageName, const std::string& assetsFolder);

/// The whole build. Gives the mistakes, each as "file:line: what"; when there are any, `assetsFolder` stays as it was.
std::vector<std::string> BuildContent(const std::string& contentFolder, const std::string& assetsFolder,
                                      const std::string& cacheFolder);

}  // namespace ember::content_build
