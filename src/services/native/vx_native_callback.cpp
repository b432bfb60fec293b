/*
 * Keeps the handlers for each reply code in one shared object and runs them when a reply is
 * dispatched. Registrations add up, so a handler meant for one reply has to remove itself.
 * Device-id waiters are chained in a slot of their own.
 */
#include "services/native/vx_native_callback.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace ember {

void VxNativeCallback::RegisterAction(int code, Handler handler) {
    App<VxNativeCallback>().CallbackAction[code].push_back(std::move(handler));
}

void VxNativeCallback::UnRegisterAction(int code, Function handler) {
    std::vector<Handler>& handlers = App<VxNativeCallback>().CallbackAction[code];
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& registered) {
        // Only a plain function pointer can be found here; for a lambda or a bound method `target`
        // gives null.
        const Function* function = registered.target<Function>();
        return function && *function == handler;
    });
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void VxNativeCallback::Dispatch(int code, const std::string& data) {
    // The copy keeps the loop valid while handlers add or remove registrations; one removed
    // meanwhile still runs this time.
    const std::vector<Handler> handlers = App<VxNativeCallback>().CallbackAction[code];
    for (const Handler& handler : handlers) {
        try {
            handler(data);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("Native reply {} was not handled: {}", code, error.what()));
        }
    }
}

void VxNativeCallback::AwaitDeviceID(std::function<void(const RspGaid&)> action) {
    auto& pending = App<VxNativeCallback>().mGetDeviceIDCallback;
    if (!pending) {
        pending = std::move(action);
        return;
    }
    pending = [waiting = std::move(pending), action = std::move(action)](const RspGaid& reply) {
        waiting(reply);
        action(reply);
    };
}

void VxNativeCallback::TellDeviceID(const RspGaid& reply) {
    // It runs once, however many requests are open: twice, it would log a guest in twice.
    Invoke(std::exchange(App<VxNativeCallback>().mGetDeviceIDCallback, nullptr), reply);
}

}  // namespace ember
