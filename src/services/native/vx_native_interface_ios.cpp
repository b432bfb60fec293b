/*
 * Receives ad and analytics events from the iOS native layer through static functions with plain C
 * arguments, and passes them to the H5 ad object, the SDK manager or the analytics record. Login
 * and logout only store their callbacks in the shared `VxNativeCallback` object. `ShowH5Ads` fills
 * the table of functions meant for the native layer.
 */
#include "services/native/vx_native_interface_ios.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/json.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_sdk_manager.h"
#include "services/core/vx_tools.h"
#include "services/native/vx_native_callback.h"
#include "services_ads/ads/vx_h5_ad.h"

namespace ember {
namespace {

/// An exception must not reach the native caller.
void HandleJson(const Action& handler) {
    try {
        handler();
    } catch (const JsonError& error) {
        Log::Error(std::string("A native event was not handled: ") + error.what());
    }
}

}  // namespace

void VxNativeInterfaceiOS::Login(VxLoginType loginType, LoginCallback loginResultCallback) {
    VxDebugger::LogDebug("Call VxNativeInterfaceiOS Login：" + NameOf(loginType));
    App<VxNativeCallback>().mLoginCallback = std::move(loginResultCallback);
}

void VxNativeInterfaceiOS::Logout(Action logoutCallback) {
    VxDebugger::LogDebug("Call VxNativeInterfaceiOS Logout");
    App<VxNativeCallback>().mLogoutCallback = std::move(logoutCallback);
}

void VxNativeInterfaceiOS::ShowH5Ads(ADType /*type*/) {
    // The order must follow the fields of `H5Callbacks`. Two of them take nothing and two take a
    // double, so a swap within either pair would still compile and report the wrong event.
    h5Callbacks = {rewardAdCloseHandle,    rewardAdShowFailHandle,  interAdCloseHandle,
                   interAdStartPlayHandle, rewardAdStartPlayHandle, h5LogEventHandle};
}

void VxNativeInterfaceiOS::h5LogEventHandle(const char* eventName, const char* para) {
    HandleJson([&] { VxSDKManager::Instance().LogEvent(eventName, VxTools::JsonToDictionary(para)); });
}

void VxNativeInterfaceiOS::interAdStartPlayHandle(double ecpm) {
    VxH5Ad::Instance().OnInterStartPlay(ecpm);
}
void VxNativeInterfaceiOS::rewardAdStartPlayHandle(double ecpm) {
    VxH5Ad::Instance().OnRewardStartPlay(ecpm);
}
void VxNativeInterfaceiOS::interAdCloseHandle() {
    VxH5Ad::Instance().OnInterAdClose();
}
void VxNativeInterfaceiOS::rewardAdCloseHandle(bool isReward) {
    VxH5Ad::Instance().OnRewardAdClose(isReward);
}
void VxNativeInterfaceiOS::rewardAdShowFailHandle() {
    VxH5Ad::Instance().OnRewardPlayFail();
}

void VxNativeInterfaceiOS::logEventHandle(const char* para) {
    HandleJson([&] {
        const Json json = Json::Parse(para);
        // This is the nested `AdInfo`, whose price is a text; `ember::AdInfo` below holds it as a
        // number.
        const AdInfo info{json["eventName"].Text(), json["ad_ecpm"].Text(), json["ad_id"].Text(),
                          json["ad_platform"].Text(), json["Time"].Int()};
        // A price that cannot be read counts as 0, so the event is still tracked: "1.25" gives
        // 1.25 and "abc" gives 0. The log line shows both forms.
        const float ecpm = ParseNumber<float>(info.ad_ecpm).value_or(0);
        ember::AdInfo{info.eventName, ecpm, info.ad_id, info.ad_platform, info.Time}.Track();
        VxDebugger::LogDebug(fmt::format("Native Event {} time:{} ad_platform:{} adid:{} ecpm:{} sdk ecpm:{}",
                                         info.eventName, info.Time, info.ad_platform, info.ad_id, ecpm, info.ad_ecpm));
    });
}

}  // namespace ember
