#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/package/bundle_cache.h"
#include "engine/package/outcome.h"
#include "engine/package/package_hooks.h"

namespace ember {

class BundledContent;
struct HttpResponse;

enum class PlayMode {
    /// Loose files instead of bundles; see `SimulatedBuild`.
    EditorSimulate,
    /// The shipped bundles alone.
    Offline,
    /// The remote storage, with the shipped bundles that are still current.
    Host,
    /// The same, for a build that runs in a browser.
    Web,
};

/// The game's content, in one version after another. A version is mounted as the base of `Content` as soon as all of
/// its bundles are at hand; until then the one before stays. Each operation takes at least a frame.
class AssetPackage : public Object {
public:
    struct Parameters {
        PlayMode mode = PlayMode::Offline;
        std::string simulatedManifestPath;
        std::shared_ptr<const DecryptionHook> decryption;
        std::shared_ptr<const BuiltInQueryHook> builtInQuery;
        /// Needed by the host and web modes.
        std::shared_ptr<const RemoteHook> remote;
    };

    explicit AssetPackage(std::string name) : name(std::move(name)) {}

    Routine Initialize(Parameters parameters, Outcome& outcome);
    /// Asks which version is current. A time stamp in the address gets past caches on the way.
    Routine RequestVersion(bool appendTimeStamp, float timeout, std::string& version, Outcome& outcome);
    /// With `saveVersion`, the next run starts from this version.
    Routine UpdateManifest(std::string version, bool saveVersion, float timeout, Outcome& outcome);

    /// Gets the files with this prefix ready to be read, without holding up a frame.
    Routine OpenAhead(std::string prefix);
    void UnloadUnusedAssets();

private:
    friend class Downloader;

    bool IsRemote() const { return parameters.mode == PlayMode::Host || parameters.mode == PlayMode::Web; }
    Outcome StartSimulated();
    Outcome StartOffline();
    Outcome StartRemote();
    std::optional<PackageManifest> LoadSavedManifest() const;
    Outcome Adopt(const HttpResponse& response, const std::string& version);
    void SaveVersion() const;

    std::string UrlOf(const std::string& fileName, int attempt) const;
    Routine Fetch(std::string fileName, std::string query, float timeout, HttpResponse& response) const;
    bool IsBuiltIn(const BundleInfo& bundle) const;
    std::vector<BundleInfo> MissingBundles();
    /// Checks a download's file, and puts it in place when it is the bundle.
    Outcome Keep(const BundleInfo& bundle, const std::string& draft);
    void MountIfWhole();

    std::string name;
    Parameters parameters;
    bool isInitialized = false;
    std::string builtInFolder;
    std::string builtInVersion;
    PackageManifest manifest;
    BundleCache cache;
    std::shared_ptr<BundledContent> mounted;
};

}  // namespace ember
