#include "foundation/adapter/sdk_manager.h"

#include "foundation/debug/sr_options.h"
#include "foundation/foundation.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {
namespace {

struct AdapterState {
    /// Stays false: the facade itself ignores every request but the first.
    bool IsInit = false;
    /// The remote switch has opened the console.
    bool DebugMode = false;
};

VxSDKManager& Sdk() {
    return VxSDKManager::Instance();
}

/// A reward is saved as soon as it is given, since the next save may come only after a kill.
void Reward(const Action& yesCall) {
    Invoke(yesCall);
    GameSet::instance().SaveUserData();
}

}  // namespace

void SDKManager::CheckInit() {
    if (!App<AdapterState>().IsInit) Sdk().InitializeSdk();
}

void SDKManager::DebugModeCheck() try {
    bool& debugMode = App<AdapterState>().DebugMode;
    if (debugMode) return;
    CheckInit();
    const int isDebug = Sdk().GetRemoteConfigInt("IsDebug", 0);
    if (isDebug != 1) return _QelLog::Print(isDebug, "DEBUG模式检查:未开启");
    SROptions::OpenConsole();
    Presentation::Show(PanelKind::Notice, "DEBUG MODE OPEN");
    _QelLog::Print(isDebug, "DEBUG模式已开启!");
    debugMode = true;
} catch (const std::exception& error) {
    _QelLog::Error(error.what(), "DEBUG模式检查失败");
}

void SDKManager::PlayVideo(VxRVPositionName positionName, Action yesCall) {
    if (GameSet::instance().IsSkilAD) return Reward(yesCall);
    if (User().TryUseRemoveAD()) {
        Reward(yesCall);
        return _EventCenter::Broadcast(EventCode::OnUpdateNoADNum);
    }
    CheckInit();
    // Until the last video has paid, its button still shows an allowance that is about to be used up.
    if (Sdk().IsRewardPending()) return;
    if (!Sdk().IsRewardedAdReady()) return _QelLog::Warning(positionName, "激励视频没有准备好");
    Sdk().ShowRewardedAd(positionName, [yesCall = std::move(yesCall)](bool isRewarded) {
        if (isRewarded) Reward(yesCall);
    });
}

void SDKManager::ConfirmPurchases(std::span<const std::string> orderIDs) {
    Sdk().ConfirmPurchases(orderIDs);
}

void SDKManager::SendEvent(Text eventName) {
    Sdk().LogEvent(eventName);
}

void SDKManager::SendEvent(Text eventName, Text eventKey, EventValue eventValue) {
    Sdk().LogEvent(eventName, eventKey, std::move(eventValue));
}

void SDKManager::SendEvent(Text eventName, Text eventKey_1, EventValue eventValue_1, Text eventKey_2,
                           EventValue eventValue_2) {
    Sdk().LogEvent(eventName, eventKey_1, std::move(eventValue_1), eventKey_2, std::move(eventValue_2));
}

void SDKManager::SendEvent(Text eventName, const EventParams& eventDic) {
    Sdk().LogEvent(eventName, eventDic);
}

void SDKManager::ReportProperty(Text name, const EventValue& value) {
    ReportSuperProperty(name, value);
    Sdk().SetUserProperties({{std::string(name), value}}, false);
}

void SDKManager::ReportSuperProperty(Text name, const EventValue& value) {
    Sdk().SetSuperProperties({{std::string(name), value}});
}

void SDKManager::PassStart(int passLevel) {
    Sdk().LevelEnter(passLevel);
}

void SDKManager::PassFinish(int passLevel, bool isWin) {
    Sdk().LevelEnd(passLevel, isWin ? StageResult::Level_Success : StageResult::Level_Fail);
}

}  // namespace ember
