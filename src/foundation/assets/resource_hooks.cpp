/*
 * Answers whether a bundle file is shipped with the program, by looking up its package and then
 * its name in maps filled from the manifest at the first query. The CRC counts only while the
 * shared switch is on.
 */
#include "foundation/assets/resource_hooks.h"

#include "engine/core/lifetime.h"

namespace ember {
namespace {

struct QuerySettings {
    bool compareFileCrc = false;
};

}  // namespace

// Returns a reference to the shared setting, so assigning to it affects later queries from every
// instance.
bool& ResourceManager::GameQueryServices::CompareFileCRC() {
    return App<QuerySettings>().compareFileCrc;
}

bool ResourceManager::GameQueryServices::Query(const std::string& packageName, const std::string& fileName,
                                               const std::string& fileCRC32) const {
    return StreamingAssetsHelper::FileExists(packageName, fileName, fileCRC32);
}

bool ResourceManager::StreamingAssetsHelper::FileExists(const std::string& packageName, const std::string& fileName,
                                                        const std::string& fileCRC32) {
    auto& helper = App<StreamingAssetsHelper>();
    if (!helper.isInit) helper.Init();
    const auto package = helper.packages.find(packageName);
    if (package == helper.packages.end()) return false;
    const auto element = package->second.Elements.find(fileName);
    if (element == package->second.Elements.end()) return false;
    return !GameQueryServices::CompareFileCRC() || element->second.FileCRC32 == fileCRC32;
}

void ResourceManager::StreamingAssetsHelper::Init() {
    // Set before loading, so a missing manifest is not sought again and every query then answers
    // false.
    isInit = true;
    packages.reserve(10);
    const auto manifest = LoadBuiltInAsset<BuildinFileManifest>("BuildinFileManifest");
    if (!manifest) return;
    // The first file of a package creates its entry; a repeated file name replaces the earlier
    // element.
    for (const auto& file : manifest->BuildinFiles) packages[file.PackageName].Elements[file.FileName] = file;
}

}  // namespace ember
