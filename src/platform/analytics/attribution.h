#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

/// Where an install came from. A part that is not known is empty.
struct AttributionInfo {
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
};

/// What one partner may do with the player's data.
struct SharingOption {
    std::string partner;
    std::string key;
    std::string value;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class Verbosity { Verbose, Errors };

    std::string appToken;
    Environment environment = Environment::Production;
    Verbosity logLevel = Verbosity::Errors;
    /// Told of each new attribution, on the main thread. It may be empty.
    std::function<void(const AttributionInfo&)> attributionChanged;
};

/// The attribution service.
class Attribution {
public:
    virtual ~Attribution() = default;

    /// A pair that goes with everything that the service sends on.
    virtual void AddCallbackParameter(std::string_view key, std::string_view value) = 0;
    virtual void TrackPartnerSharing(const std::vector<SharingOption>& options) = 0;
    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(std::string_view token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

    virtual AttributionInfo Current() const = 0;
    /// The service's own id of this device; empty while it has none.
    virtual std::string DeviceId() const = 0;
};

}  // namespace ember::platform
