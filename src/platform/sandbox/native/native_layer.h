#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/java_bridge.h"

namespace ember::sandbox {

class ReplyThread;

/// Stands in for the package's native library: `App<NativeLayer>()`. It carries requests and replies; what each
/// request does is added with `Handle`.
class NativeLayer {
public:
    /// Takes a request's payload, and gives its immediate result.
    using Handler = std::function<std::string(const std::string& data)>;

    struct Request {
        int code = 0;
        std::string data;
    };

    explicit NativeLayer(bool scripted);
    ~NativeLayer();

    void Handle(int code, Handler handler);
    /// Sends a reply from the layer's own thread. Replies arrive in the order in which they were sent.
    void Reply(int code, std::string data);
    /// The same after the delay that the settings give.
    void ReplyLater(int code, std::string data);

    // The package's side.
    void Init(platform::JavaRef callback);
    std::string Call(int code, const std::string& data);

    /// Told of every request.
    std::function<void(const Request&)> onRequest;

private:
    std::map<int, Handler> handlers;
    platform::JavaRef receiver;
    /// None in a scripted run.
    std::unique_ptr<ReplyThread> thread;
};

}  // namespace ember::sandbox
