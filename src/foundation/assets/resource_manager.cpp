/*
 * Sets up the main asset package, updates it and keeps loaded assets by name. Init reads the
 * configuration, creates the package and starts its initialization; UpdatePackageVersion and
 * Download then work on that package, so they need Init first. Load and LoadAsync share one cache,
 * which Release empties. Results reach the caller through callbacks, as the longer steps are
 * routines.
 */
#include "foundation/assets/resource_manager.h"

#include <fmt/core.h>

#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/package/downloader.h"
#include "engine/package/package_manager.h"
#include "engine/package/simulated_build.h"
#include "engine/scene/scene.h"
#include "foundation/assets/resource_hooks.h"
#include "foundation/assets/yoo_config.h"

namespace ember {
namespace {

constexpr float versionTimeout = 60;

// Fills in only what the play mode uses: Host takes all three hooks, Offline only decryption, and
// Web no decryption.
AssetPackage::Parameters ParametersFor(const YooConfig& config) {
    const auto decryption = std::make_shared<ResourceManager::ResDecryption>();
    const auto query = std::make_shared<ResourceManager::GameQueryServices>();
    const auto remoteAt = [](const std::string& base) {
        // The main and the fallback address are the same, so a retry on the fallback goes to the
        // same host.
        return std::make_shared<ResourceManager::RemoteServices>(base, base);
    };

    AssetPackage::Parameters parameters{.mode = config.PlayMode};
    switch (config.PlayMode) {
        case PlayMode::EditorSimulate:
            parameters.simulatedManifestPath = SimulatedBuild::ManifestPath(App<Folders>().assets, config.PackageName);
            break;
        case PlayMode::Offline: parameters.decryption = decryption; break;
        case PlayMode::Host:
            parameters.builtInQuery = query;
            parameters.decryption = decryption;
            parameters.remote = remoteAt(config.AndroidNetPath);
            break;
        case PlayMode::Web:
            parameters.builtInQuery = query;
            parameters.remote = remoteAt(config.WebNetPath);
            break;
    }
    return parameters;
}

void Listen(Downloader& downloader, std::function<void(float)> downloadCall) {
    downloader.onFileError = [](const std::string& fileName, const std::string& error) {
        Log::Info(fmt::format("下载失败:{}错误信息:{}", fileName, error));
    };
    // The callback is moved into the handler, which outlives this call.
    downloader.onProgress = [downloadCall = std::move(downloadCall)](size_t downloadedBytes, size_t totalBytes) {
        // Cast before dividing, since whole numbers would give 0 until the end: 512 of 2048 bytes
        // gives 0.25.
        const float progress = static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes);
        Log::Info("下载进度:" + ToText(progress));
        Invoke(downloadCall, progress);
    };
    downloader.onEnd = [](bool succeeded) { Log::Info(fmt::format("下载结束：{}", succeeded ? "True" : "False")); };
    downloader.onFileStart = [](const std::string& fileName, size_t size) {
        Log::Info(fmt::format("开始下载：{} 文件大小：{}", fileName, size));
    };
}

}  // namespace

bool SceneHandle::IsDone() const {
    // Compares names with the current scene, so a handle reads as not done again once another
    // scene has replaced its own.
    return App<Scene>().Name() == name;
}

YooConfig& ResourceManager::yooConfig() {
    return App<YooConfig>();
}

void ResourceManager::Init(Action onFinished) {
    // Kept in a member because InitPackage calls it later, after Init may have returned.
    IntSucCall = std::move(onFinished);
    // Must come before the package is created, which takes its name from here. Without a saved
    // asset the configuration stays as it was.
    if (const auto saved = LoadBuiltInAsset<YooConfig>("YooConfig")) yooConfig() = *saved;

    PackageManager& manager = App<PackageManager>();
    mMainPackage = manager.CreatePackage(yooConfig().PackageName);
    manager.defaultPackage = mMainPackage;
    mResDic.clear();
    manager.cachesFilesOnWeb = false;
    StartRoutine(InitPackage());
}

Routine ResourceManager::InitPackage() {
    Outcome outcome;
    co_await mMainPackage->Initialize(ParametersFor(yooConfig()), outcome);
    const bool isRemote = yooConfig().PlayMode == PlayMode::Host || yooConfig().PlayMode == PlayMode::Web;
    if (isRemote && outcome.succeeded) Log::Info("资源包初始化成功！");
    if (isRemote && !outcome.succeeded) Log::Error("资源包初始化失败：" + outcome.error);
    // Runs after a failure too and carries no result; only the remote modes log the outcome.
    Invoke(IntSucCall);
}

// Runs in two steps, first the version and then its manifest. `call` is invoked once, with true
// only if both succeed.
Routine ResourceManager::UpdatePackageVersion(ResultCall call) {
    Outcome outcome;
    std::string version;
    co_await mMainPackage->RequestVersion(/*appendTimeStamp=*/true, versionTimeout, version, outcome);
    if (!outcome.succeeded) {
        Log::Error("版本号更新失败，可能是找不到服务器");
        Log::Warning(outcome.error);
        Invoke(call, false);
        co_return;
    }
    // Assigned only after a successful request, so a failed one leaves the earlier version in
    // place.
    packageVersion = version;
    Log::Info("获取到了线上版本号：" + packageVersion);

    co_await mMainPackage->UpdateManifest(packageVersion, /*saveVersion=*/true, versionTimeout, outcome);
    Invoke(call, outcome.succeeded);
    if (outcome.succeeded) co_return;
    Log::Error("Mainfest更新失败！");
    Log::Warning(outcome.error);
}

Routine ResourceManager::Download(ResultCall stateCall, std::function<void(float)> downloadCall) {
    // Lives in the routine's frame, so it and its handlers last until the awaited run is over.
    Downloader downloader(*mMainPackage, {downloadingMaxNum, failedTryAgain, static_cast<float>(timeout)});
    // Nothing to fetch counts as success, and the progress callback is then never called.
    if (downloader.FileCount() == 0) {
        Log::Info("没有资源要下载");
        Invoke(stateCall, true);
        co_return;
    }
    Listen(downloader, std::move(downloadCall));
    Outcome outcome;
    co_await downloader.Run(outcome);
    Log::Info(outcome.succeeded ? "下载完成" : "下载失败");
    Invoke(stateCall, outcome.succeeded);
}

SceneHandle ResourceManager::LoadScene(const std::string& pSceneName) {
    App<Scene>().Load(pSceneName);
    return {pSceneName};
}

void ResourceManager::Release() {
    // Cleared first, so that the cache's own handles do not keep assets in use when the package
    // unloads. The package is null until Init.
    mResDic.clear();
    if (mMainPackage) mMainPackage->UnloadUnusedAssets();
}

std::any ResourceManager::Load(const std::string& name, Loader loader) {
    // The name alone is the key, so the loader that ran first decides what is kept. An empty
    // result is kept as well, and is not looked up again until the cache is cleared.
    if (!mResDic.contains(name)) mResDic.emplace(name, loader(name));
    return mResDic.at(name);
}

void ResourceManager::LoadAsync(const std::string& name, const char* folder, Loader loader, CachedCall call) {
    // A cached asset is delivered before this returns, so callers must be ready for `call` to run
    // at once.
    if (mResDic.contains(name)) return call(Load(name, loader));
    StartRoutine(LoadLater(name, folder, loader, std::move(call)));
}

// Takes the name by value, since the caller's string may be gone when the routine resumes.
// `folder` stays a bare pointer and must outlive the wait, as the literals in AssetKind do.
Routine ResourceManager::LoadLater(std::string name, const char* folder, Loader loader, CachedCall call) {
    if (mMainPackage) {
        co_await mMainPackage->OpenAhead(folder);
    } else {
        // With no package there is nothing to open, but the result still comes a frame later.
        co_await NextFrame();
    }
    // Load checks the cache again, so of several requests waiting for one name only the first runs
    // its loader.
    call(Load(name, loader));
}

}  // namespace ember
