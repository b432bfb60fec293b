#pragma once

#include "services/core/vx_singleton.h"
#include "services/native/inert_native.h"

namespace ember {

/// The bridge of a build that has no native layer at all. It answers at once.
class VxNativeInterfaceDefault final : public VxSingleton<VxNativeInterfaceDefault>, public InertNative {
public:
    void Login(VxLoginType loginType, LoginCallback loginResultCallback) override;
    std::string GetDeviceID() override;
    /// From the services file among the app's assets. Throws when that is missing or malformed.
    std::string GetBundleId() override;

private:
    std::string mPackageName;
};

}  // namespace ember
