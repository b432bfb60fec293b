#pragma once

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ember {

class HttpTransfer;

/// The thread that runs every transfer. Ending it breaks off those still under way.
class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    size_t PendingCount() const { return pendingCount; }

private:
    void Run(const std::stop_token& stop);
    void TakeNewcomers();
    void FinishCompleted();
    void DropAbandoned(bool all);
    void Finish(CURL* handle, CURLcode result);

    CURLM* multi = nullptr;
    std::mutex mutex;
    std::vector<std::shared_ptr<HttpTransfer>> newcomers;
    std::map<CURL*, std::shared_ptr<HttpTransfer>> running;
    std::atomic<size_t> pendingCount = 0;
    std::jthread thread;
};

}  // namespace ember
