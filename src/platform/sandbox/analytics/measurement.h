#pragma once

namespace ember::sandbox {

/// Provides both analytics services, attribution and the social SDK, which write what they get to `Records`.
void InstallMeasurement(bool scripted);

}  // namespace ember::sandbox
