#pragma once

#include "services/native/i_vx_native.h"

namespace ember {

/// A bridge that does nothing and has no ads: the base of the variants that lack a native layer.
class InertNative : public IVxNative {
public:
    void OpenAccountMenu(VxLoginType, UserInfo*) override {}
    bool H5AdsReady() override { return false; }
    double GetCurrentAdRevenue() override { return 0; }
    void ShowH5Ads(ADType) override {}
    void ShowLoadingView(int) override {}
    void HideLoadingView() override {}
    void Logout(Action) override {}
    void sendUserInfo2Native(const LoginInfo&) override {}
    void NativeReview() override {}
    void ShowDebugMenu(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void Shake(int, float) override {}
    void ShowToast(const std::string&) override {}
    void LoadNative(const std::string&) override {}
    void RemoveNative() override {}
    bool IsNativeAdReady() override { return false; }
    void ShowNative(const Node&, const View&, const std::string&) override {}
};

}  // namespace ember
