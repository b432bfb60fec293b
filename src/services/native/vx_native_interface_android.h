#pragma once

#include "platform/device/java_bridge.h"
#include "services/core/vx_singleton.h"
#include "services/native/i_vx_native.h"

namespace ember {

/// Receives the native layer's replies on that layer's thread, and has them handled on the main one.
class VxUnityCallback final : public platform::JavaObject {
public:
    std::string_view ClassName() const override { return "com.vx.sdk.VxUnityCallback"; }
    platform::JavaValue Call(std::string_view method, const platform::JavaArguments& arguments) override;
    static void callback(int code, std::string data);
};

/// The bridge to the Android native layer: numbered requests with a JSON payload.
class VxNativeInterfaceAndroid final : public VxSingleton<VxNativeInterfaceAndroid>, public IVxNative {
public:
    /// Throws `JavaError` when the native layer is not there.
    VxNativeInterfaceAndroid();

    void OpenAccountMenu(VxLoginType loginType, UserInfo* userInfo) override;
    bool H5AdsReady() override;
    double GetCurrentAdRevenue() override;
    void ShowH5Ads(ADType type) override;
    void ShowLoadingView(int time) override;
    void HideLoadingView() override;
    void Login(VxLoginType loginType, LoginCallback loginResultCallback) override;
    void Logout(Action logoutCallback) override;
    void sendUserInfo2Native(const LoginInfo& currUserInfo) override;
    void NativeReview() override;
    std::string GetBundleId() override;
    void ShowDebugMenu(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    std::string GetDeviceID() override;
    void Shake(int shakeType, float intensity) override;
    void ShowToast(const std::string& toast) override;
    void LoadNative(const std::string& adUnit) override;
    void RemoveNative() override;
    bool IsNativeAdReady() override;
    void ShowNative(const Node& area, const View& camera, const std::string& position) override;

    /// Sends a request and gives its immediate result, which is empty after a Java error.
    std::string unityCallAndroid(int code, const std::string& data = {});

private:
    void RegisterAccountMenuReplies();
    void OnAccountMenuDelAcc(const std::string& data);
    void OnAccountMenuSwitchAcc(const std::string& data);
    void OnBindAccount(const std::string& data);

    platform::JavaRef jo;
    bool isRegisterLoginAction = false;
    std::string mNativeAdUnit;
};

}  // namespace ember
