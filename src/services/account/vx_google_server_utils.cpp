/*
 * Asks Google Play services, through the Java bridge, whether the installed version meets a fixed
 * minimum, and turns a `JavaError` on the way into a logged "no".
 */
#include "services/account/vx_google_server_utils.h"

#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "platform/device/java_bridge.h"

namespace ember {

bool VxGoogleServerUtils::IsGooglePlayServicesAvailable() {
    using namespace platform;
    constexpr int minimumVersion = 213016046;
    try {
        JavaBridge& java = App<JavaBridge>();
        const JavaRef type = java.FindClass("com.google.android.gms.common.GoogleApiAvailability");
        const auto service = JavaCast<JavaRef>(type->Call("getInstance"));
        // The Java method answers 0 for success; other codes each name a reason why the services
        // cannot be used.
        return JavaCast<int>(
                   service->Call("isGooglePlayServicesAvailable", {java.CurrentActivity(), minimumVersion})) == 0;
    } catch (const JavaError& error) {
        Log::Error(std::string("The availability check failed: ") + error.what());
        return false;
    }
}

}  // namespace ember
