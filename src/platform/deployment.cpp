/*
 * Fills the deployment record from a JSON settings text, either one handed in or the shipped file,
 * which the default constructor reads and passes on.
 */
#include "platform/deployment.h"

#include "platform/json.h"
#include "platform/shipped_file.h"

namespace ember {

Deployment::Deployment() : Deployment(ReadShippedFile(path)) {}

Deployment::Deployment(std::string_view json) {
    // A missing or null member leaves an empty text or 0, while a member of another type, like a
    // text that is not JSON, throws JsonError.
    const Json settings = Json::ParseSettings(json);
    bundleId = settings["bundleId"].Text();
    productName = settings["productName"].Text();
    appVersion = settings["appVersion"].Text();
    versionCode = settings["versionCode"].Int();
    firstScene = settings["firstScene"].Text();
    privacyUrl = settings["privacyUrl"].Text();
    analyticsUrl = settings["analyticsUrl"].Text();
    serverUrl = settings["serverUrl"].Text();
    gameKeyPrefix = settings["gameKeyPrefix"].Text();
    sdkKeyPrefix = settings["sdkKeyPrefix"].Text();
    transportKey = settings["transportKey"].Text();
    signingSalt = settings["signingSalt"].Text();
}

}  // namespace ember
