/*
 * Builds and sends requests to the server and turns the replies into typed answers. `Post` hands
 * over to `Send`, which adds the common parameters, signs them, writes them as JSON and enciphers
 * that; each step works on the result of the one before, so the order matters. The reply comes
 * back to the lambda that `Post` made, where `Read` deciphers and parses it. A failed transfer or
 * an unreadable reply becomes code -1 with the error text as its message.
 */
#include "services/server/vx_server.h"

#include <fmt/core.h>

#include "platform/analytics/attribution.h"
#include "platform/analytics/product_analytics.h"
#include "platform/device/device.h"
#include "services/account/vx_account_manager.h"
#include "services/cipher/vx_convert_utils.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_easy_save_manager.h"
#include "services/core/vx_extensions.h"
#include "services/core/vx_time_tools.h"
#include "services/core/vx_tools.h"
#include "services/native/vx_native_interface.h"
#include "services/server/transport.h"
#include "services/server/vx_request_handler.h"
#include "services_ads/analytics/vx_inner_static_sting.h"

namespace ember {
namespace {

// A `LocalTime` goes out as its `Text()`, the same form that the signature is given; the other
// types are handed to `Json` as they are.
Json ToJson(const EventValue& value) {
    return std::visit(
        [&]<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, LocalTime>) {
                return value.Text();
            } else {
                return held;
            }
        },
        value.Get());
}

/// The server relies on these keys and on their order.
EventParams BaseParameters() {
    using Names = VxInnerStaticSting;
    const auto saved = [](std::string_view key) { return VxEasySaveManager::Instance().LoadSimpleData(key); };
    // These are read anew for each request, so a login or an attribution result that arrives late
    // shows up in the next one.
    const std::string deviceId = VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_DeviceID);
    const std::string userId = VxTools::GetPlayerPrefsString(VxAccountManager::staticSaveKey_UserID);
    const std::string attributionId = App<platform::Attribution>().DeviceId();
    // A parameter without a source is sent as empty text, so its key is still present. `deviceId`,
    // `attributionId` and `userId` each fill two keys, which therefore always agree unless the
    // caller overrides one.
    return {{"unity_sdk_version", VxNativeInterface::SDKVersion},
            {"package_name", App<VxStaticParams>().BundleID},
            {"platform", "android"},
            {"platform_os", "android"},
            {"channel", "googleplay"},
            {"device_type", "Android"},
            {"platform_channel", "gp"},
            {"app_version", App<Deployment>().appVersion},
            {"app_version_code", VxTools::GetVersionCode()},
            {"language", "ZH"},
            {"ip", ""},
            {"device_id", deviceId},
            {"adjust_adid", attributionId},
            {"app_u8id", ""},
            {"app_name", App<Deployment>().productName},
            {"model", ""},
            {"screen_size", ""},
            {"network_type", ""},
            {"ua", ""},
            {"idfa", ""},
            {"idfv", ""},
            {"gaid", deviceId},
            {"oaid", ""},
            {"android_id", ""},
            {"adid", attributionId},
            {"fire_adid", ""},
            {"ad_network", saved(Names::VX_ADJUST_NETWORK)},
            {"campaign", saved(Names::VX_ADJUST_CAMPAIGN)},
            {"adgroup", saved(Names::VX_ADJUST_ADGROUP)},
            {"creative", saved(Names::VX_ADJUST_CREATIVE)},
            {"referrer", ""},
            {"memory", ""},
            {"memory_usage", ""},
            {"country", ""},
            {"user_id", userId},
            {"user_type", VxTools::GetPlayerPrefsInt(VxAccountManager::staticSaveKey_UserType)},
            {"ss_distinct_id", App<platform::ProductAnalytics>().DistinctId()},
            {"ss_account_id", userId},
            {"ts", ToText(VxTimeTools::GetCurrentTimestamp())}};
}

}  // namespace

// After a failure the callback gets a default record, which reads as "nothing sensitive" with
// empty `content`, so it must look at the code before the data.
void VxServer::CheckSensitiveWords(EventParams args, Callback<SensitiveDataInfo> callback) {
    Post(Transport::censorPath, std::move(args), std::move(callback));
}

void VxServer::Send(std::string_view path, EventParams args, EventParams headers,
                    std::function<void(int, const std::string&)> done) {
    AddBaseParameters(args);
    // Signing follows the base parameters so that the signature can draw on them, `ts` included,
    // and precedes the JSON so that `sign` is part of what is enciphered.
    EncryptionParameters(args);
    std::string body = ConvertDictionaryToJson(args);
    // With a cipher, the whole JSON travels in the `params` header and the body is empty. An empty
    // cipher leaves the JSON in the body and sets neither header.
    if (const std::string cipher = EncryptRequestBody(body); !cipher.empty()) {
        headers.Set("params", cipher);
        headers.Set("encrypt", "true");
        body.clear();
    }
    VxExtensions::AddIfNotExists(headers, "Is-Dev", "0");
    VxExtensions::AddIfNotExists(headers, "unity-platform", EnumName(App<platform::Device>().Platform()));

    VxDebugger::LogDebug(fmt::format("[server] url=> {}", path));
    // The two parts are joined as they stand, so any slash between them must already be in one of
    // them.
    VxRequestHandler::Instance().SendPostRequest(App<Deployment>().serverUrl + std::string(path), std::move(body),
                                                 headers, std::move(done));
}

// `reply` is the text as received, before deciphering. The returned text becomes the `msg` that
// the caller's callback sees.
std::string VxServer::ReportUnreadable(const std::exception& error, const std::string& reply) {
    std::string text = fmt::format("[server] Data conversion exception。{} {}", error.what(), reply);
    VxDebugger::LogError(text);
    return text;
}

void VxServer::AddBaseParameters(EventParams& args) {
    for (const auto& [key, value] : BaseParameters()) VxExtensions::AddIfNotExists(args, key, value);
}

void VxServer::EncryptionParameters(EventParams& args) {
    args.Set("sign", Transport::Signature(App<Deployment>(), [&](std::string_view key) {
                 // A key that the signature asks for and `args` lacks counts as empty text.
                 const EventValue* value = args.Find(key);
                 return value ? value->Text() : "";
             }));
}

std::string VxServer::EncryptRequestBody(std::string_view text) {
    return Transport::Encipher(App<Deployment>(), text);
}
// `Read` calls this inside its `try`, so a standard exception thrown here ends as code -1 in the
// callback.
std::string VxServer::DecryptResponseBody(std::string_view text) {
    return Transport::Decipher(App<Deployment>(), text);
}

std::string VxServer::ConvertDictionaryToJson(const EventParams& dictionary) {
    std::vector<Json::Member> members;
    for (const auto& [key, value] : dictionary) members.emplace_back(key, ToJson(value));
    return Json::Object(members).Dump();
}

std::string VxServer::GetMD5Hash(std::string_view input) {
    return VxConvertUtils::AsciiMd5(input);
}

}  // namespace ember
