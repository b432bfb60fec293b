/*
 * Finds, deciphers and applies the two configuration files. For each file the bundle id gives the
 * name, a loader for the platform's format returns key and value pairs, and `ParseConfigsInner`
 * copies these into the debug menu's dictionaries and the shared `VxStaticParams`. The loaders
 * call back into this class for the folder and the cipher key, so the two sides depend on each
 * other.
 */
#include "services/config/vx_load_config.h"

#include "engine/core/folders.h"
#include "platform/shipped_file.h"
#include "services/cipher/vx_xxtea.h"
#include "services/config/config_file.h"
#include "services/config/config_keys.h"
#include "services/config/vx_load_plist_config.h"
#include "services/config/vx_properties.h"
#include "services/config/vx_static_params.h"
#include "services/core/ascii.h"
#include "services/debug/vx_debug_menu.h"
#include "services/native/vx_native_interface.h"

namespace ember {
namespace {

// Maps each key to the string member it fills. A new plain text parameter needs only a row here;
// one that has to be taken apart is handled in `SetParam`.
constexpr std::pair<std::string_view, std::string VxStaticParams::*> fieldsByKey[] = {
    {ConfigKeys::KEY_PRIVACY_URL, &VxStaticParams::PrivacyUrl},
    {ConfigKeys::KEY_TopOn_Reward, &VxStaticParams::TopOnRewardAdUnitID},
    {ConfigKeys::KEY_TopOn_Inter, &VxStaticParams::TopOnInterAdUnitID},
    {ConfigKeys::KEY_Initialization, &VxStaticParams::Initialization},
    {ConfigKeys::KEY_VX_SDK_APPKEY, &VxStaticParams::ApplovinKey},
    {ConfigKeys::KEY_BunldId, &VxStaticParams::BundleID},
    {ConfigKeys::KEY_Admob_AppID, &VxStaticParams::AdmobId},
    {ConfigKeys::KEY_ADJUST_ID, &VxStaticParams::AdjustToken},
    {ConfigKeys::KEY_THINKDATA_ID, &VxStaticParams::TDAppID},
    {ConfigKeys::KEY_VX_SDK_BANNERID, &VxStaticParams::BannerAdUnitID},
    {ConfigKeys::KEY_VX_SDK_INTERID, &VxStaticParams::InterAdUnitID},
    {ConfigKeys::KEY_SPARE_INTER, &VxStaticParams::SpareInterAdUnitID},
    {ConfigKeys::KEY_VX_SDK_REWARD_REVIEW, &VxStaticParams::ReviewRewardUnitID},
    {ConfigKeys::KEY_VX_SDK_REWARDID, &VxStaticParams::RewardAdUnitID},
    {ConfigKeys::KEY_SPARE_REWARD, &VxStaticParams::SpareRewardAdUnitId},
    {ConfigKeys::KEY_VX_SDK_RENDERNATIVEID, &VxStaticParams::NativeAdUnitID},
    {ConfigKeys::KEY_VX_SDK_SPLASHID, &VxStaticParams::AppOpenAdUnitID},
    {ConfigKeys::KEY_GAME_SERVICES_PROJECT_ID, &VxStaticParams::GameServicesProjectId},
};

void SetParam(std::string_view key, const std::string& value) {
    VxStaticParams& params = App<VxStaticParams>();
    for (const auto& [name, field] : fieldsByKey) {
        if (EqualsIgnoringCase(key, name)) params.*field = value;
    }
    // "a1@k9" sets the id to "a1" and the key to "k9". A value without exactly one "@" leaves both
    // as they were.
    const std::vector<std::string_view> halves = Split(value, '@');
    if (EqualsIgnoringCase(key, ConfigKeys::KEY_TopOn_AppId) && halves.size() == 2) {
        params.TopOnAppID = halves[0];
        params.TopOnAppKey = halves[1];
    }
}

// `Loader` needs a static `GetHCConfig` that takes the file name and the flag.
template <class Loader>
ConfigPairs LoadAndApply(std::string_view bundleId, bool sdkConfigFile) {
    // The whole file is read before anything is applied, so one that throws leaves the parameters
    // untouched.
    ConfigPairs pairs = Loader::GetHCConfig(ConfigFile::Name(bundleId, sdkConfigFile), sdkConfigFile);
    VxLoadConfig::ParseConfigsInner(pairs, sdkConfigFile);
    return pairs;
}

// The first exact match wins. A missing key and an empty value both give an empty string.
std::string ValueOf(const ConfigPairs& pairs, std::string_view key) {
    for (const PlayerPrefPair& pair : pairs) {
        if (pair.Key == key) return pair.Value.Text();
    }
    return {};
}

}  // namespace

void VxLoadConfig::LoadSDKConfig(std::string_view bundleId) {
    // If this throws, the SDK's file is not read; if the next call throws, the game's values are
    // already in place.
    ParseAndroidConfig(bundleId);
    ParseAndroidSDKConfig(bundleId);
}

ConfigPairs VxLoadConfig::ParseAndroidConfig(std::string_view bundleId) {
    return LoadAndApply<VxLoadPropertiesConfig>(bundleId, false);
}
ConfigPairs VxLoadConfig::ParseAndroidSDKConfig(std::string_view bundleId) {
    return LoadAndApply<VxLoadPropertiesConfig>(bundleId, true);
}
ConfigPairs VxLoadConfig::ParseiOSConfig(std::string_view bundleId) {
    return LoadAndApply<VxLoadPlistConfig>(bundleId, false);
}
ConfigPairs VxLoadConfig::ParseiOSSDKConfig(std::string_view bundleId) {
    return LoadAndApply<VxLoadPlistConfig>(bundleId, true);
}

std::string VxLoadConfig::GetiOSBundleID() {
    // A missing file becomes empty text and then no pairs, so it ends in the same fallback to the
    // bridge as a list without `BUNDLE_ID`. A damaged list throws instead.
    const std::string plist = ReadLastShippedFile("GoogleService-Info", ".plist").value_or("");
    const std::string bundleId = ValueOf(VxLoadPlistConfig::Parse(plist), "BUNDLE_ID");
    return bundleId.empty() ? VxNativeInterface::Instance().GetBundleId() : bundleId;
}

std::string VxLoadConfig::GetConfigByKey(std::string_view key, std::string_view bundleId) {
    // Each call reads and deciphers the file anew, so keep the result instead of asking
    // repeatedly.
    return ValueOf(ParseAndroidConfig(bundleId), key);
}

std::string VxLoadConfig::DecryptFileBody(std::string_view fileBody, bool sdkConfigFile) {
    // For text formats only, because bytes that are not UTF-8 are replaced on the way. The
    // property list loader deciphers by itself for that reason.
    return VxXXTEA::DecryptBase64StringToString(fileBody, FileKey(sdkConfigFile));
}

void VxLoadConfig::ParseConfigsInner(const ConfigPairs& pairs, bool sdkConfigFile) {
    VxDebugMenu& menu = VxDebugMenu::Instance();
    for (const auto& [key, value] : pairs) {
        (sdkConfigFile ? menu.SdkConfigDic : menu.SdkDic).Set(key, value);
        SetParam(key, value.Text());
    }
}

std::string VxLoadConfig::FileKey(bool sdkConfigFile) {
    // The file name comes from the caller's bundle id but the key from the bridge's, so the two
    // ids must agree for a file to decipher.
    return ConfigFile::Key(App<Deployment>(), VxNativeInterface::Instance().GetBundleId(), sdkConfigFile);
}

std::string VxLoadConfig::StreamingAssetsPath() {
    // With assets in "/data/a" this gives "/data/a/streaming/", to which the loaders append the
    // bare file name.
    return App<Folders>().assets + "/" + ConfigFile::folder;
}

}  // namespace ember
