#include "services/native/native_replies.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "platform/analytics/attribution.h"
#include "platform/json.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_tools.h"
#include "services_ads/analytics/vx_analytics_manager.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

constexpr auto standInIdKey = "android_gaid";

/// A phone whose owner has opted out of advertising reports zeros.
bool IsUsableId(std::string_view id) {
    return !id.empty() && !id.starts_with("0000");
}

std::string NewDeviceId() {
    Random random = App<Random>().Fork(static_cast<uint64_t>(App<Clock>().UnixMilliseconds()));
    const uint64_t high = random.Next();
    return "Vx" + fmt::format("{:016x}{:016x}", high, random.Next()).substr(2);
}

}  // namespace

RspLogin RspLogin::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {.channelName = json["channelName"].Text(),
            .code = json["code"].Int(),
            .msg = json["msg"].Text(),
            .email = json["email"].Text(),
            .displayName = json["displayName"].Text(),
            .id = json["id"].Text(),
            .familyName = json["familyName"].Text(),
            .givenName = json["givenName"].Text(),
            .idToken = json["idToken"].Text(),
            .photoUrl = json["photoUrl"].Text(),
            .serverAuthCode = json["serverAuthCode"].Text(),
            .accountName = json["accountName"].Text(),
            .accountType = json["accountType"].Text()};
}

RspGaid RspGaid::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {.gaid = json["gaid"].Text(), .code = json["code"].Int(), .msg = json["msg"].Text()};
}

std::string RspGaid::GetDeviceId() const {
    if (code == 0 && IsUsableId(gaid)) return gaid;
    std::string id = VxTools::GetPlayerPrefsString(standInIdKey);
    if (!id.empty()) return id;

    id = App<platform::Attribution>().DeviceId();
    if (gaid.empty() || !IsUsableId(id)) id = NewDeviceId();
    VxTools::SavePlayerPrefsString(standInIdKey, id);
    VxDebugger::LogError(fmt::format("[gaid] gaid {0} code {1} msg {2}", gaid, code, msg));
    return id;
}

NativeCallback NativeCallback::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {.code = json["code"].Int(),
            .revenue = json["revenue"].Number(),
            .ecpm = json["ecpm"].Number(),
            .currency = json["currency"].Text("USD"),
            .placement = json["placement"].Text(),
            .networkFirm = json["networkFirm"].Text(),
            .networkPlacementId = json["networkPlacementId"].Text(),
            .adUnitIdentifier = json["adUnitIdentifier"].Text(),
            .adFormat = json["adFormat"].Text(),
            .call = json["call"].Text(),
            .msg = json["msg"].Text()};
}

std::string NativeCallback::ToString() const {
    return fmt::format(
        "code:{}\n ecpm:{}\n currency:{}\n placement:{}\n networkFirm:{}\n networkPlacementId:{}\n"
        " adUnitIdentifier:{}\n adFormat:{}\n call:{}\n msg:{}",
        code, ecpm, currency, placement, networkFirm, networkPlacementId, adUnitIdentifier, adFormat, call, msg);
}

RspH5AdEvent RspH5AdEvent::Parse(std::string_view data) {
    return {.eventValue = Json::Parse(data)["eventValue"].Text()};
}

RspAccountMenu RspAccountMenu::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {.isSwitchAccount = json["isSwitchAccount"].Bool(),
            .isDelAccount = json["isDelAccount"].Bool(),
            .userId = json["userId"].Text()};
}

RspBindAccount RspBindAccount::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {
        .loginType = json["loginType"].Int(-1), .bindType = json["bindType"].Int(-1), .userId = json["userId"].Text()};
}

AdInfo AdInfo::Parse(std::string_view data) {
    const Json json = Json::Parse(data);
    return {.eventName = json["eventName"].Text(),
            .ad_ecpm = json["ad_ecpm"].Float(),
            .ad_id = json["ad_id"].Text(),
            .ad_platform = json["ad_platform"].Text(),
            .Time = json["Time"].Int()};
}

void AdInfo::Track() const {
    const EventParams params{{std::string(VxInnerStaticSting::VX_Time), Time},
                             {"ad_platform", ad_platform},
                             {"ad_ecpm", ad_ecpm},
                             {"ad_id", ad_id}};
    VxAnalyticsManager::Instance().TrackEvent(eventName, params);
}

}  // namespace ember
