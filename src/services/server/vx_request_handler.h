#pragma once

#include <functional>
#include <string>

#include "engine/net/http_message.h"
#include "engine/scene/component.h"
#include "platform/analytics/event_params.h"

namespace ember {

/// Runs the package's web requests, side by side and without retries.
class VxRequestHandler : public Component {
public:
    /// 0 and the reply, or -1 and the error.
    using Callback = std::function<void(int code, const std::string& text)>;

    /// In real seconds.
    float timeout = 15;

    static VxRequestHandler& Instance();

    void SendPostRequest(std::string url, std::string jsonRequestBody, const EventParams& headers, Callback callback);
    static std::string GetHeadersAsString(const EventParams& headers);

private:
    void OnCreate() override;
    static Routine Run(HttpRequest request, Callback callback);
};

}  // namespace ember
