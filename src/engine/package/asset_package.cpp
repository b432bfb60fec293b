/*
 * Moves a package from one version of its content to the next. Initialize must come first: it
 * picks the starting manifest by play mode. RequestVersion then asks for a version's name,
 * UpdateManifest fetches and adopts that version's manifest, and a Downloader fills `cache`
 * through Keep. The offline and remote paths end in MountIfWhole, which swaps the game's content
 * only when no bundle of `manifest` is missing, so `manifest` can be ahead of `mounted`.
 */
#include "engine/package/asset_package.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/content_error.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/http_client.h"
#include "engine/package/bundled_content.h"
#include "engine/package/package_manager.h"
#include "engine/package/simulated_build.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

constexpr const char* notInitialized = "the package is not initialised";
constexpr const char* notPlain = "the version is not a plain name";

}  // namespace

Routine AssetPackage::Initialize(Parameters given, Outcome& outcome) {
    co_await NextFrame();
    parameters = std::move(given);
    builtInFolder = BuiltInPackageFolder(App<Folders>().assets);
    manifest = PackageManifest::LoadCurrent(builtInFolder).value_or(PackageManifest{});
    // A shipped manifest of another package counts as none and leaves `builtInVersion` empty:
    // offline play then fails, while remote play can still fetch what it needs.
    if (manifest.package != name) manifest = {};
    // Taken before StartRemote can put a saved manifest in place, since the saved one is accepted
    // by comparison with the shipped version.
    builtInVersion = manifest.version;

    outcome = IsRemote() ? StartRemote() : parameters.mode == PlayMode::Offline ? StartOffline() : StartSimulated();
    isInitialized = outcome.succeeded;
}

Outcome AssetPackage::StartSimulated() {
    const auto text = ReadFile(parameters.simulatedManifestPath);
    if (!text) return Outcome::Failure("cannot read " + parameters.simulatedManifestPath);
    manifest = {.package = name, .version = "Simulate"};
    App<Content>().SetBase(std::make_shared<SimulatedBuild>(*text));
    return Outcome::Success();
}

Outcome AssetPackage::StartOffline() {
    if (builtInVersion.empty()) return Outcome::Failure(fmt::format("there is no {} in {}", name, builtInFolder));
    MountIfWhole();
    return Outcome::Success();
}

Outcome AssetPackage::StartRemote() {
    if (!parameters.remote) return Outcome::Failure("there is no remote storage");
    if (!PackageManifest::IsPlainName(name)) return Outcome::Failure("the package's name is not a plain one");
    // Host mode keeps its files on disk in any case, web mode only when the manager says so.
    // Without a folder the cache lives in memory, and SaveVersion and LoadSavedManifest do
    // nothing.
    const bool keepsFiles = parameters.mode != PlayMode::Web || App<PackageManager>().cachesFilesOnWeb;
    cache = keepsFiles ? BundleCache(App<Folders>().data + "/downloads/" + name) : BundleCache();
    cache.ClearTheWay();
    if (auto saved = LoadSavedManifest()) manifest = std::move(*saved);
    // Success does not mean that something is mounted: bundles may be missing until a Downloader
    // has run.
    MountIfWhole();
    return Outcome::Success();
}

Routine AssetPackage::RequestVersion(bool appendTimeStamp, float timeout, std::string& version, Outcome& outcome) {
    if (!isInitialized || !IsRemote()) {
        co_await NextFrame();
        version = manifest.version;
        outcome = isInitialized ? Outcome::Success() : Outcome::Failure(notInitialized);
        co_return;
    }
    const std::string query = appendTimeStamp ? fmt::format("?{}", App<Clock>().UnixMilliseconds()) : std::string();
    HttpResponse response;
    co_await Fetch(PackageManifest::versionFile, query, timeout, response);
    if (!response.Succeeded()) {
        outcome = Outcome::Failure(response.error);
        co_return;
    }
    version = Trim(response.body);
    outcome = PackageManifest::IsPlainName(version) ? Outcome::Success() : Outcome::Failure(notPlain);
}

Routine AssetPackage::UpdateManifest(std::string version, bool saveVersion, float timeout, Outcome& outcome) {
    co_await NextFrame();
    if (!isInitialized || !PackageManifest::IsPlainName(version)) {
        outcome = Outcome::Failure(isInitialized ? notPlain : notInitialized);
    } else if (!IsRemote() || version == manifest.version) {
        // The current version is not fetched again, but it can still be saved below.
        outcome = Outcome::Success();
    } else {
        HttpResponse response;
        co_await Fetch(PackageManifest::FileName(version), std::string(), timeout, response);
        outcome = Adopt(response, version);
    }
    if (outcome.succeeded && saveVersion) SaveVersion();
}

Outcome AssetPackage::Adopt(const HttpResponse& response, const std::string& version) {
    if (!response.Succeeded()) return Outcome::Failure(response.error);
    try {
        // Parsed into a local first, so that a damaged or foreign manifest leaves the current one
        // as it was.
        PackageManifest fetched = PackageManifest::Parse(response.body, version);
        if (fetched.package != name) return Outcome::Failure("the manifest is of another package");
        if (fetched.bundles.empty()) return Outcome::Failure("the manifest lists no bundle");
        manifest = std::move(fetched);
    } catch (const ContentError& error) {
        return Outcome::Failure(error.what());
    }
    MountIfWhole();
    return Outcome::Success();
}

// The saved version is followed by the one that was shipped at the time. A new program brings content of its own, and
// must not start on what was downloaded for the old one.
void AssetPackage::SaveVersion() const {
    if (cache.Folder().empty()) return;
    const std::string folder = cache.Folder() + "/";
    // The manifest goes first, and its failure skips the second write, so the version file is not
    // changed to name a manifest that could not be written. With 1.4 downloaded over a shipped
    // 1.2, it reads "1.4 1.2".
    if (!WriteFile(folder + PackageManifest::FileName(manifest.version), manifest.ToXml()) ||
        !WriteFile(folder + PackageManifest::versionFile, manifest.version + " " + builtInVersion)) {
        Log::Warning("the package's version cannot be saved in " + folder);
    }
}

std::optional<PackageManifest> AssetPackage::LoadSavedManifest() const {
    if (cache.Folder().empty()) return std::nullopt;
    const std::string text = ReadFile(cache.Folder() + "/" + PackageManifest::versionFile).value_or("");
    std::string_view words = text;
    const std::string_view version = TakeWord(words);
    // The first word must be taken before this one. "1.4 1.2" loads the manifest of 1.4 while the
    // program ships 1.2, and is passed over once it ships 1.3.
    return TakeWord(words) == builtInVersion ? PackageManifest::Load(cache.Folder(), version) : std::nullopt;
}

// Even attempts go to the main address and odd ones to the fallback: 0 main, 1 fallback, 2 main.
// StartRemote has made sure that `remote` is set.
std::string AssetPackage::UrlOf(const std::string& fileName, int attempt) const {
    return attempt % 2 == 0 ? parameters.remote->MainUrl(fileName) : parameters.remote->FallbackUrl(fileName);
}

Routine AssetPackage::Fetch(std::string fileName, std::string query, float timeout, HttpResponse& response) const {
    HttpRequest request{.url = UrlOf(fileName, 0) + query, .timeout = timeout};
    co_await App<HttpClient>().Fetch(request, response);
    // A second try is made only when the fallback is a different address. It gets the whole
    // timeout again, so both together can take twice as long.
    if (response.Succeeded() || UrlOf(fileName, 1) == UrlOf(fileName, 0)) co_return;
    request.url = UrlOf(fileName, 1) + query;
    co_await App<HttpClient>().Fetch(request, response);
}

bool AssetPackage::IsBuiltIn(const BundleInfo& bundle) const {
    // Outside the remote modes all bundles count as shipped, so none is ever missing.
    if (!IsRemote()) return true;
    return parameters.builtInQuery && parameters.builtInQuery->Query(name, bundle.file, bundle.CrcText());
}

std::vector<BundleInfo> AssetPackage::MissingBundles() {
    std::vector<BundleInfo> missing;
    for (const BundleInfo& bundle : manifest.bundles) {
        // Has also records what it has checked, and Locate finds only recorded bundles. An empty
        // result therefore means that each bundle that is not built in can be located, which
        // MountIfWhole relies on.
        if (!IsBuiltIn(bundle) && !cache.Has(bundle)) missing.push_back(bundle);
    }
    return missing;
}

Outcome AssetPackage::Keep(const BundleInfo& bundle, const std::string& draft) {
    if (!bundle.MatchesFile(draft)) {
        RemoveFile(draft);
        return Outcome::Failure("the file does not have the manifest's size and CRC");
    }
    return cache.Put(bundle, draft) ? Outcome::Success() : Outcome::Failure("cannot write to " + cache.Folder());
}

void AssetPackage::MountIfWhole() {
    if (manifest.bundles.empty() || !MissingBundles().empty()) return;
    const auto locate = [this](const BundleInfo& bundle) {
        return IsBuiltIn(bundle) ? BundleFile{bundle, builtInFolder + "/" + bundle.file} : cache.Locate(bundle);
    };
    mounted = std::make_shared<BundledContent>(manifest, locate, parameters.decryption);
    App<Content>().SetBase(mounted);
    // The clean-up waits until here, because the version mounted before may still open its bundles
    // from this folder on demand.
    if (!cache.Folder().empty()) manifest.RemoveOtherFiles(cache.Folder());
}

Routine AssetPackage::OpenAhead(std::string prefix) {
    co_await NextFrame();
    // A copy, since an update may replace the mounted content meanwhile.
    const std::shared_ptr<BundledContent> content = mounted;
    if (content) co_await content->OpenAhead(std::move(prefix));
}

void AssetPackage::UnloadUnusedAssets() {
    if (mounted) mounted->CloseBundles();
}

}  // namespace ember
