#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "platform/device/vx_interactive_protocol.h"
#include "services/account/account_types.h"
#include "services/native/native_replies.h"

namespace ember {

/// Who is waiting for which reply of the native layer: `App<VxNativeCallback>()`. Main thread only.
class VxNativeCallback {
public:
    using Handler = std::function<void(const std::string& data)>;
    using Function = void (*)(const std::string& data);

    static void RegisterAction(int code, Handler handler);
    /// Removes the last registration of `handler` for the code.
    static void UnRegisterAction(int code, Function handler);
    /// Runs the code's handlers as they stand now. An error in one is logged, and ends only that handler.
    static void Dispatch(int code, const std::string& data);
    /// Adds an action to the pending device-id callback: one reply answers every action that waits for it, in
    /// the order in which they came, and each once.
    static void AwaitDeviceID(std::function<void(const RspGaid&)> action);
    /// Runs the pending device-id callback, if there is one, and forgets it.
    static void TellDeviceID(const RspGaid& reply);

    std::map<int, std::vector<Handler>> CallbackAction;
    AccountMenuCallback mAccountMenuCloseCallback;
    LoginCallback mLoginCallback;
    Action mLogoutCallback;
    std::function<void(const RspGaid&)> mGetDeviceIDCallback;
    Action mLogevnet;
};

}  // namespace ember
