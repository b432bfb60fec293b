#pragma once

#include "platform/analytics/attribution.h"
#include "platform/analytics/event_params.h"

namespace ember {

/// The install's attribution as the save file holds it; empty until it is known.
platform::AttributionInfo LoadAttribution();
void SaveAttribution(const platform::AttributionInfo& attribution);
/// Its four parts under the names that product analytics gives them.
EventParams AttributionProperties(const platform::AttributionInfo& attribution);

}  // namespace ember
