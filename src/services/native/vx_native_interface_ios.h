#pragma once

#include "services/core/vx_singleton.h"
#include "services/native/inert_native.h"

namespace ember {

/// The iOS bridge: the entry points that its native layer calls. The calls into that layer come with an iOS port.
class VxNativeInterfaceiOS final : public VxSingleton<VxNativeInterfaceiOS>, public InertNative {
public:
    /// An analytics event as this native layer sends it, with the price as a text.
    struct AdInfo {
        std::string eventName, ad_ecpm, ad_id, ad_platform;
        int Time = 0;
    };

    /// What the native layer is to be handed with an H5 ad.
    struct H5Callbacks {
        void (*rewardClosed)(bool) = nullptr;
        void (*rewardShowFailed)() = nullptr;
        void (*interstitialClosed)() = nullptr;
        void (*interstitialStarted)(double) = nullptr;
        void (*rewardStarted)(double) = nullptr;
        void (*logEvent)(const char*, const char*) = nullptr;
    };

    H5Callbacks h5Callbacks;

    void Login(VxLoginType loginType, LoginCallback loginResultCallback) override;
    void Logout(Action logoutCallback) override;
    void ShowH5Ads(ADType type) override;
    std::string GetDeviceID() override { return {}; }
    std::string GetBundleId() override { return {}; }
    std::string GetBuildVersionCode() { return {}; }
    void RequestAtt() {}
    void Log(const std::string& /*message*/) {}

    static void h5LogEventHandle(const char* eventName, const char* para);
    static void interAdStartPlayHandle(double ecpm);
    static void rewardAdStartPlayHandle(double ecpm);
    static void interAdCloseHandle();
    static void rewardAdCloseHandle(bool isReward);
    static void rewardAdShowFailHandle();
    static void logEventHandle(const char* para);
    static void initSDKHandle() {}
};

}  // namespace ember
