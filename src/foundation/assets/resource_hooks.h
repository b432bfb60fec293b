#pragma once

#include <string>
#include <unordered_map>

#include "engine/package/package_hooks.h"
#include "foundation/assets/buildin_file_manifest.h"
#include "foundation/assets/resource_manager.h"

namespace ember {

/// Opens a bundle behind the bytes that each file carries ahead of it.
class ResourceManager::ResDecryption final : public DecryptionHook {
public:
    static constexpr size_t fileOffset = 32;

    std::unique_ptr<Bundle> Open(const BundleFile& file) const override { return Bundle::Open(file, fileOffset); }
    Routine OpenAsync(BundleFile file, std::unique_ptr<Bundle>& opened) const override {
        return Bundle::OpenAsync(std::move(file), fileOffset, opened);
    }
};

/// The addresses of the remote storage.
class ResourceManager::RemoteServices final : public RemoteHook {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : defaultHostServer(std::move(defaultHostServer)), fallbackHostServer(std::move(fallbackHostServer)) {}

    std::string MainUrl(const std::string& fileName) const override { return defaultHostServer + "/" + fileName; }
    std::string FallbackUrl(const std::string& fileName) const override { return fallbackHostServer + "/" + fileName; }

private:
    std::string defaultHostServer;
    std::string fallbackHostServer;
};

/// Answers from the list of built-in files.
class ResourceManager::GameQueryServices final : public BuiltInQueryHook {
public:
    /// Whether a built-in file must also have the CRC asked for. Off, since a bundle's name tells its contents.
    static bool& CompareFileCRC();

    bool Query(const std::string& packageName, const std::string& fileName,
               const std::string& fileCRC32) const override;
};

/// The list of built-in files, read once in a run.
class ResourceManager::StreamingAssetsHelper {
public:
    static bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCRC32);

private:
    struct PackageQuery {
        PackageQuery() { Elements.reserve(1000); }
        std::unordered_map<std::string, BuildinFileManifest::Element> Elements;
    };

    void Init();

    bool isInit = false;
    std::unordered_map<std::string, PackageQuery> packages;
};

}  // namespace ember
