#pragma once

#include <string>

#include "engine/core/signal.h"
#include "services/account/account_types.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

class Node;
class View;

/// What the package asks of its native layer. No operation waits for a reply.
class IVxNative {
public:
    virtual ~IVxNative() = default;

    /// `userInfo` is null when nobody is signed in.
    virtual void OpenAccountMenu(VxLoginType loginType, UserInfo* userInfo) = 0;
    virtual bool H5AdsReady() = 0;
    virtual double GetCurrentAdRevenue() = 0;
    virtual void ShowH5Ads(ADType type) = 0;
    /// `time` is in seconds.
    virtual void ShowLoadingView(int time) = 0;
    virtual void HideLoadingView() = 0;
    virtual void Login(VxLoginType loginType, LoginCallback loginResultCallback) = 0;
    virtual void Logout(Action logoutCallback) = 0;
    virtual void sendUserInfo2Native(const LoginInfo& currUserInfo) = 0;
    virtual void NativeReview() = 0;
    virtual std::string GetBundleId() = 0;
    virtual void ShowDebugMenu(const std::string& basic, const std::string& online, const std::string& sdk,
                               const std::string& sdkConfig) = 0;
    /// The id itself comes to `VxNativeCallback::mGetDeviceIDCallback`.
    virtual std::string GetDeviceID() = 0;
    virtual void Shake(int shakeType, float intensity) = 0;
    virtual void ShowToast(const std::string& toast) = 0;
    virtual void LoadNative(const std::string& adUnit) = 0;
    virtual void RemoveNative() = 0;
    virtual bool IsNativeAdReady() = 0;
    virtual void ShowNative(const Node& area, const View& camera, const std::string& position) = 0;
};

}  // namespace ember
