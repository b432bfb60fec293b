#pragma once

#include <map>
#include <string>

#include "engine/core/signal.h"

namespace ember::platform {

struct PushMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
};

/// The push messaging service.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Begins to deliver the two events, on the main thread.
    virtual void Listen() = 0;

    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;
};

}  // namespace ember::platform
