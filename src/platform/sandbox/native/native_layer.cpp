/*
 * Carries requests from the package to the handlers, and replies back to the receiver that the
 * package gave to `Init`. The settings can make chosen codes fail or go unanswered. Replies run on
 * a thread of their own, or within the call to `Reply` in a scripted run.
 */
#include "platform/sandbox/native/native_layer.h"

#include <algorithm>

#include "engine/core/lifetime.h"
#include "platform/sandbox/native/reply_thread.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

bool IsListed(std::string_view setting, int code) {
    return std::ranges::any_of(App<Settings>()["native"][setting].Items(),
                               [&](const Json& item) { return item.Int() == code; });
}

}  // namespace

NativeLayer::NativeLayer(bool scripted) : thread(scripted ? nullptr : std::make_unique<ReplyThread>()) {}

// Defined here because destroying the `unique_ptr` needs the full `ReplyThread`, which the header
// only declares.
NativeLayer::~NativeLayer() = default;

void NativeLayer::Handle(int code, Handler handler) {
    handlers[code] = std::move(handler);
}

void NativeLayer::Init(platform::JavaRef callback) {
    receiver = std::move(callback);
}

std::string NativeLayer::Call(int code, const std::string& data) {
    // Told first, so that requests about to fail are seen too.
    Invoke(onRequest, Request{code, data});
    const auto handler = handlers.find(code);
    if (handler == handlers.end() || IsListed("failing", code))
        throw platform::JavaError("IllegalStateException: request " + std::to_string(code));
    // An unanswered request does not reach its handler, so nothing the handler would do or send
    // happens.
    return IsListed("unanswered", code) ? "" : handler->second(data);
}

void NativeLayer::Reply(int code, std::string data) {
    if (!receiver) return;
    // Holds the receiver itself, so a waiting reply keeps its target even if `Init` sets another.
    Action send = [to = receiver, code, data = std::move(data)] { to->Call("callback", {code, data}); };
    if (thread) {
        thread->Post(std::move(send));
    } else {
        send();
    }
}

void NativeLayer::ReplyLater(int code, std::string data) {
    // The receiver is looked up when the delay ends, so it may be set in the meantime.
    After(App<Settings>()["native"]["delay"].Float(), [this, code, data = std::move(data)] { Reply(code, data); });
}

}  // namespace ember::sandbox
