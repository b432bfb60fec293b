#include "services/native/vx_native_interface.h"

#include "services/native/inert_native.h"
#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface_android.h"

namespace ember {
namespace {

/// Takes the place of a bridge that could not be made, so that the game plays on and nobody waits for a reply.
class MissingNative final : public InertNative {
public:
    void Login(VxLoginType loginType, LoginCallback loginResultCallback) override {
        Invoke(loginResultCallback,
               LoginInfo{VxLoginStatus::LOGIN_STATUS_FAILED, "The native layer is missing.", {.loginType = loginType}});
    }
    std::string GetDeviceID() override {
        VxNativeCallback::TellDeviceID({});
        return {};
    }
    std::string GetBundleId() override { return {}; }
};

}  // namespace

IVxNative& VxNativeInterface::Instance() {
    if (IVxNative* held = FindApp<IVxNative>()) return *held;
    try {
        return Provide<IVxNative>(std::make_unique<VxNativeInterfaceAndroid>());
    } catch (const platform::JavaError&) {
        Provide<IVxNative>(std::make_unique<MissingNative>());
        throw;
    }
}

}  // namespace ember
