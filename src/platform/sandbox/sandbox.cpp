/*
 * Puts the sandbox together at the start of a run: settings first, then the native layer and its
 * handlers, then the device, store, ad and analytics services.
 */
#include "platform/sandbox/sandbox.h"

#include "engine/core/lifetime.h"
#include "engine/scene/component_types.h"
#include "platform/sandbox/ads/ad_sources.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/analytics/measurement.h"
#include "platform/sandbox/analytics/remote_services.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/native/account_menu.h"
#include "platform/sandbox/native/native_layer.h"
#include "platform/sandbox/native/native_requests.h"
#include "platform/sandbox/native/notices.h"
#include "platform/sandbox/settings.h"
#include "platform/sandbox/store/desktop_store.h"
#include "platform/sandbox/store/sandbox_store.h"

namespace ember::sandbox {

void Install(const Options& options) {
    // The settings go first, so that a text that is not JSON throws before anything is provided.
    if (!options.settings.empty()) App<Settings>().Apply(options.settings);
    // InstallNativeRequests registers its handlers with App<NativeLayer>(), so the layer has to be
    // provided before it runs.
    Provide(std::make_unique<NativeLayer>(options.scripted));
    InstallNativeRequests();
    InstallDevice();
    InstallJavaBridge();
    InstallGamesSignIn();
    Provide<platform::Store>(std::make_unique<DesktopStore>());

    InstallAdMediation();
    InstallSecondAdNetwork();
    InstallNativeAds();
    InstallRemoteServices();
    InstallMeasurement(options.scripted);
}

void AddSandboxComponents(ComponentTypes& types) {
    types.Add<SandboxStore, SandboxAccountMenu, Toast, LoadingView, SandboxAd>();
}

}  // namespace ember::sandbox
