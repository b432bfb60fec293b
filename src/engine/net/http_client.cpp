/*
 * Gives the main thread two ways to wait for an HTTP exchange that runs on the worker's thread: a
 * routine that polls, and a callback that is posted until the response is there. Both own an
 * HttpCall, and letting go of it is what abandons the request.
 */
#include "engine/net/http_client.h"

#include "engine/core/lifetime.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/run_mode.h"
#include "engine/net/http_transfer.h"
#include "engine/net/http_worker.h"

namespace ember {
namespace {

void DeliverWhenDone(Ref<Object> owner, std::shared_ptr<HttpCall> call, HttpClient::Completion completion) {
    App<MainThreadQueue>().Post([owner, call = std::move(call), completion = std::move(completion)] {
        // Returning without a new post lets go of the last hold on the call, which abandons the
        // request.
        if (!owner.IsAlive()) return;
        const HttpResponse* response = call->Poll();
        if (!response) return DeliverWhenDone(owner, call, completion);
        Invoke(completion, *response);
    });
}

}  // namespace

HttpCall::HttpCall(HttpRequest request) {
    HttpWorker& worker = *App<HttpClient>().worker;
    transfer = std::make_shared<HttpTransfer>(std::move(request));
    worker.Start(transfer);
}

HttpCall::~HttpCall() {
    // Just a flag: the worker shares the transfer and drops it on a later pass of its loop.
    transfer->abandoned = true;
}

const HttpResponse* HttpCall::Poll() const {
    if (App<RunMode>().scripted) transfer->done.wait(false);
    // The worker fills in the response before it sets `done`, so it may be read once `done` is
    // true.
    return transfer->done ? &transfer->response : nullptr;
}

size_t HttpCall::BytesReceived() const {
    return transfer->bytesReceived;
}

HttpClient::HttpClient() : worker(std::make_unique<HttpWorker>()) {}

HttpClient::~HttpClient() = default;

Routine HttpClient::Fetch(HttpRequest request, HttpResponse& response) {
    // Lives in the routine's frame, so destroying the routine destroys the call. `response` is a
    // reference and must outlive the routine.
    const HttpCall call(std::move(request));
    do {
        // Waits before the first poll, so even a request that is refused at once takes a frame.
        co_await NextFrame();
    } while (!call.Poll());
    response = *call.Poll();
}

void HttpClient::Send(Ref<Object> owner, HttpRequest request, Completion completion) {
    DeliverWhenDone(owner, std::make_shared<HttpCall>(std::move(request)), std::move(completion));
}

size_t HttpClient::PendingCount() const {
    return worker->PendingCount();
}

}  // namespace ember
