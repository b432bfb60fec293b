#pragma once

namespace ember::sandbox {

/// Has the native layer answer every request that is not about an ad.
void InstallNativeRequests();

}  // namespace ember::sandbox
