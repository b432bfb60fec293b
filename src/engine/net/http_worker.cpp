/*
 * Runs all transfers on one thread through a curl multi handle. Start leaves a transfer in
 * `newcomers` under the mutex and wakes the thread, which moves it to `running`; that map belongs
 * to the thread until it is joined. Completed, abandoned and shut down transfers all leave through
 * Finish.
 */
#include "engine/net/http_worker.h"

#include "engine/net/http_transfer.h"

namespace ember {

HttpWorker::HttpWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

HttpWorker::~HttpWorker() {
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    // After the join this thread may touch `running`. Late newcomers are taken in too, so that
    // they are finished and nobody waits for them forever.
    TakeNewcomers();
    DropAbandoned(true);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void HttpWorker::Start(std::shared_ptr<HttpTransfer> transfer) {
    if (!transfer->IsWellFormed()) return transfer->Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    // Counted before the worker can see the transfer, so the count cannot be lowered first.
    ++pendingCount;
    const std::lock_guard lock(mutex);
    newcomers.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
}

void HttpWorker::Run(const std::stop_token& stop) {
    // Abandoning a transfer does not wake the thread, so this bounds how long it goes unnoticed.
    // An idle thread can sleep longer, because Start and the destructor wake it.
    constexpr int busyWaitMilliseconds = 100;
    constexpr int idleWaitMilliseconds = 60'000;
    while (!stop.stop_requested()) {
        TakeNewcomers();
        int runningCount = 0;
        curl_multi_perform(multi, &runningCount);
        FinishCompleted();
        DropAbandoned(false);
        curl_multi_poll(multi, nullptr, 0, running.empty() ? idleWaitMilliseconds : busyWaitMilliseconds, nullptr);
    }
}

void HttpWorker::TakeNewcomers() {
    const std::lock_guard lock(mutex);
    for (const auto& transfer : newcomers) {
        curl_multi_add_handle(multi, transfer->Handle());
        running.emplace(transfer->Handle(), transfer);
    }
    newcomers.clear();
}

void HttpWorker::FinishCompleted() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
    }
}

void HttpWorker::DropAbandoned(bool all) {
    for (auto next = running.begin(); next != running.end();) {
        // Steps on before Finish takes the entry out of the map, which would invalidate an
        // iterator to it.
        const auto& [handle, transfer] = *next++;
        if (all || transfer->abandoned) Finish(handle, CURLE_ABORTED_BY_CALLBACK);
    }
}

void HttpWorker::Finish(CURL* handle, CURLcode result) {
    // The handle must leave the multi handle first, because the transfer's own Finish frees it.
    // The extracted node keeps the transfer alive through that call.
    curl_multi_remove_handle(multi, handle);
    --pendingCount;
    running.extract(handle).mapped()->Finish(result);
}

}  // namespace ember
