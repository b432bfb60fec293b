#pragma once

#include <map>
#include <string>

#include "engine/package/asset_package.h"

namespace ember {

/// Owns the run's asset packages: `App<PackageManager>()`.
class PackageManager {
public:
    /// The package of that name, made on first use.
    AssetPackage& CreatePackage(const std::string& name) { return packages.try_emplace(name, name).first->second; }

    Ref<AssetPackage> defaultPackage;
    /// Off, a package in web mode keeps its downloads in memory, as a browser has a cache of its own.
    bool cachesFilesOnWeb = true;

private:
    std::map<std::string, AssetPackage> packages;
};

}  // namespace ember
