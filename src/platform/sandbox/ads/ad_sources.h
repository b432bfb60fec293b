#pragma once

namespace ember::sandbox {

/// Provides the mediation service.
void InstallAdMediation();
void InstallSecondAdNetwork();
/// Has the native layer answer the requests for H5 and native ads.
void InstallNativeAds();

}  // namespace ember::sandbox
