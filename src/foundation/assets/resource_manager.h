#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/assets/asset_kind.h"
#include "foundation/utilities/d_mono_singleton.h"

namespace ember {

class AssetPackage;
class YooConfig;

/// A scene that was asked for.
struct SceneHandle {
    bool IsDone() const;
    std::string name;
};

/// The game's front end to the asset package: its start-up, its update, and loads by name through a cache.
/// Before `Init`, loads come from whatever content is mounted.
class ResourceManager : public D_MonoSingleton<ResourceManager> {
public:
    class ResDecryption;
    class RemoteServices;
    class GameQueryServices;
    class StreamingAssetsHelper;

    using ResultCall = std::function<void(bool)>;
    template <class T>
    using LoadCall = std::function<void(Asset<T>)>;

    /// The settings that `Init` read.
    static YooConfig& yooConfig();

    /// Calls `onFinished` on a later frame, whether or not the package could be initialised.
    void Init(Action onFinished);
    /// Fetches the remote version and updates the manifest to it.
    Routine UpdatePackageVersion(ResultCall call);
    /// Fetches every missing bundle. `downloadCall` is told the share of their bytes that has arrived.
    Routine Download(ResultCall stateCall, std::function<void(float)> downloadCall);
    /// Replaces the scene at the end of the frame.
    SceneHandle LoadScene(const std::string& pSceneName);

    /// `T` is `Sprite`, `Clip`, `Template` or a data asset. The cache knows names alone, and also keeps a miss.
    template <class T>
    Asset<T> LoadResSync(const std::string& pResName) {
        return AssetKind<T>::From(Load(pResName, AssetKind<T>::Load));
    }
    /// Completes inside this call when the name is in the cache.
    template <class T>
    void LoadResAsync(const std::string& pResName, LoadCall<T> pDelComplete) {
        LoadAsync(pResName, AssetKind<T>::folder, AssetKind<T>::Load,
                  [pDelComplete](const std::any& cached) { Invoke(pDelComplete, AssetKind<T>::From(cached)); });
    }

    template <std::derived_from<DataAsset> T>
    std::shared_ptr<T> LoadScriptableSync(const std::string& pResName) {
        return LoadResSync<T>(pResName);
    }
    template <std::derived_from<DataAsset> T>
    void LoadScriptableAsync(const std::string& pResName, LoadCall<T> pDelComplete) {
        LoadResAsync<T>(pResName, std::move(pDelComplete));
    }

    /// The `T` on the template of that name; empty when there is no such template.
    template <class T>
    Ref<T> LoadTemplateSync(const std::string& pResName) {
        return ComponentOf<T>(LoadResSync<Template>(pResName));
    }
    template <class T>
    void LoadTemplateAsync(const std::string& pResName, std::function<void(Ref<T>)> pDelComplete) {
        LoadResAsync<Template>(pResName,
                               [pDelComplete](Template loaded) { Invoke(pDelComplete, ComponentOf<T>(loaded)); });
    }

    /// Empties the cache, and has the package free what it holds open.
    void Release();

    std::string packageVersion = "1.0.0";
    int downloadingMaxNum = 10;
    int failedTryAgain = 3;
    /// Seconds for each attempt at a bundle.
    int timeout = 60;

private:
    using Loader = std::any (*)(std::string_view name);
    using CachedCall = std::function<void(const std::any&)>;

    template <class T>
    static Ref<T> ComponentOf(Template loaded) {
        return loaded ? loaded.Prototype().Get<T>() : nullptr;
    }

    Routine InitPackage();
    std::any Load(const std::string& name, Loader loader);
    void LoadAsync(const std::string& name, const char* folder, Loader loader, CachedCall call);
    Routine LoadLater(std::string name, const char* folder, Loader loader, CachedCall call);

    Ref<AssetPackage> mMainPackage;
    std::map<std::string, std::any> mResDic;
    Action IntSucCall;
};

}  // namespace ember
