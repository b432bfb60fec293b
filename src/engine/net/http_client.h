#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/net/http_message.h"
#include "engine/scene/routine.h"

namespace ember {

class HttpTransfer;
class HttpWorker;

/// A request under way. Destroying it abandons the request.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    ~HttpCall();
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    /// The response, or null while there is none yet. Ask once a frame; a scripted run waits here for it.
    const HttpResponse* Poll() const;
    size_t BytesReceived() const;

private:
    std::shared_ptr<HttpTransfer> transfer;
};

/// Speaks HTTP on a thread of its own, so that no frame waits for the network: `App<HttpClient>()`.
/// A scripted run does wait, so there every response comes exactly one frame after its request.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// For a routine: `co_await App<HttpClient>().Fetch(request, response)`. Stopping the routine abandons the request.
    Routine Fetch(HttpRequest request, HttpResponse& response);
    /// Calls `completion` from the main-thread queue, unless `owner` has gone by then.
    void Send(Ref<Object> owner, HttpRequest request, Completion completion);
    /// Requests that are still on the network.
    size_t PendingCount() const;

private:
    friend class HttpCall;
    std::unique_ptr<HttpWorker> worker;
};

}  // namespace ember
