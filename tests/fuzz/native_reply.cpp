// The input is the native layer's reply under every code, while something is waiting for each.

#include "fuzz/support/fuzz_run.h"
#include "fuzz/support/fuzz_target.h"
#include "platform/deployment.h"
#include "platform/device/vx_interactive_protocol.h"
#include "platform/sandbox/native/native_layer.h"
#include "services/account/vx_account_manager.h"
#include "services/core/vx_sdk_manager.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/ads/vx_h5_ad.h"

namespace ember {
namespace {

// Leaves callbacks waiting for replies. The ignore callback takes any arguments, so it fits each
// of these calls whatever they answer with.
void AwaitEverything(VxSDKManager& sdk) {
    const auto ignore = [](const auto&...) {};
    VxAccountManager::Instance().CurrUserInfo.emplace();
    sdk.OpenAccountMenu(VxLoginType::LOGIN_BY_GOOGLE, ignore);
    sdk.Review();
    sdk.Login(VxLoginType::LOGIN_BY_GUESTER, ignore);
    VxNativeInterface::Instance().Login(VxLoginType::LOGIN_BY_GOOGLE, ignore);
    VxNativeInterface::Instance().Logout(ignore);
    VxH5Ad::Instance().SetRewardActions(ignore, ignore);
}

}  // namespace

void Fuzz(const std::string& input) {
    FuzzRun& run = FuzzRun::Shared();
    // The run is shared between inputs, so the address is cleared and the waiting calls are made
    // anew for each one.
    App<Deployment>().serverUrl.clear();
    AwaitEverything(run.StartSdk());
    // The codes go from 0 up to and including the login event, among them any that have no
    // meaning. A code added above that one would need a new upper bound.
    for (int code = 0; code <= VxInteractiveProtocol::RESP_LOGIN_EVENT_CALLBACK; ++code) {
        App<sandbox::NativeLayer>().Reply(code, input);
    }
    // Plays on a little, so that work the replies put off until a later frame runs within the same
    // input.
    run.Play(0.2f);
}

}  // namespace ember
