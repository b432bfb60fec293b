#pragma once

#include "services/native/i_vx_native.h"

namespace ember {

/// Holds the run's one bridge. An object of this class is itself a bridge that forwards to that one.
class VxNativeInterface final : public IVxNative {
public:
    static constexpr auto SDKVersion = "2.3.5";

    /// The Android bridge, made on first use, unless another `IVxNative` was provided before. If it cannot be
    /// made, that first use throws `JavaError`, and later ones get a bridge that does nothing.
    static IVxNative& Instance();

    void OpenAccountMenu(VxLoginType type, UserInfo* user) override { Instance().OpenAccountMenu(type, user); }
    bool H5AdsReady() override { return Instance().H5AdsReady(); }
    double GetCurrentAdRevenue() override { return Instance().GetCurrentAdRevenue(); }
    void ShowH5Ads(ADType type) override { Instance().ShowH5Ads(type); }
    void ShowLoadingView(int time) override { Instance().ShowLoadingView(time); }
    void HideLoadingView() override { Instance().HideLoadingView(); }
    void Login(VxLoginType type, LoginCallback callback) override { Instance().Login(type, std::move(callback)); }
    void Logout(Action callback) override { Instance().Logout(std::move(callback)); }
    void sendUserInfo2Native(const LoginInfo& info) override { Instance().sendUserInfo2Native(info); }
    void NativeReview() override { Instance().NativeReview(); }
    std::string GetBundleId() override { return Instance().GetBundleId(); }
    void ShowDebugMenu(const std::string& basic, const std::string& online, const std::string& sdk,
                       const std::string& sdkConfig) override {
        Instance().ShowDebugMenu(basic, online, sdk, sdkConfig);
    }
    std::string GetDeviceID() override { return Instance().GetDeviceID(); }
    void Shake(int shakeType, float intensity) override { Instance().Shake(shakeType, intensity); }
    void ShowToast(const std::string& toast) override { Instance().ShowToast(toast); }
    void LoadNative(const std::string& adUnit) override { Instance().LoadNative(adUnit); }
    void RemoveNative() override { Instance().RemoveNative(); }
    bool IsNativeAdReady() override { return Instance().IsNativeAdReady(); }
    void ShowNative(const Node& area, const View& camera, const std::string& position) override {
        Instance().ShowNative(area, camera, position);
    }
};

}  // namespace ember
