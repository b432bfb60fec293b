/*
 * Stands in for the native layer with answers made on the spot: a fixed user for a login, an empty
 * reply for those who wait for a device id, and a package name read from a shipped file.
 */
#include "services/native/vx_native_interface_default.h"

#include <stdexcept>

#include "platform/device/device.h"
#include "platform/json.h"
#include "platform/shipped_file.h"
#include "services/native/vx_native_callback.h"

namespace ember {
namespace {

constexpr auto illegalFile = "Illegal google-services.json";

// Hands the object back, so that checks can be nested along a path.
Json RequireMembers(Json object) {
    if (!object.IsObject() || object.Members().empty()) throw std::runtime_error(illegalFile);
    return object;
}

}  // namespace

void VxNativeInterfaceDefault::Login(VxLoginType /*loginType*/, LoginCallback loginResultCallback) {
    Invoke(loginResultCallback, LoginInfo{.userInfo = {.loginType = VxLoginType::LOGIN_BY_GOOGLE, .userID = "qwe456"}});
}

std::string VxNativeInterfaceDefault::GetDeviceID() {
    VxNativeCallback::TellDeviceID({});
    return App<platform::Device>().UniqueIdentifier();
}

std::string VxNativeInterfaceDefault::GetBundleId() {
    const std::optional<std::string> text = ReadLastShippedFile("google-services.json", ".json");
    if (!text) throw std::runtime_error("google-services.json not exists.");
    const Json clients = Json::Parse(*text)["client"];
    if (!clients.IsArray() || clients.Items().empty()) throw std::runtime_error(illegalFile);

    for (const Json& client : clients.Items()) {
        // An entry that is not an object is skipped, but an object without the expected members
        // throws.
        if (!client.IsObject()) continue;
        const Json android = RequireMembers(RequireMembers(client["client_info"])["android_client_info"]);
        // The first name that is not empty wins. If there is none, the result is the name kept
        // from an earlier call.
        if (const std::string name = android["package_name"].Text(); !name.empty()) return mPackageName = name;
    }
    return mPackageName;
}

}  // namespace ember
