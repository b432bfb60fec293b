#pragma once

namespace ember::sandbox {

/// Provides remote configuration and push messaging, which hand out what the settings hold.
void InstallRemoteServices();

}  // namespace ember::sandbox
