#pragma once

#include <curl/curl.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>

#include "engine/net/http_message.h"

namespace ember {

/// One exchange, shared by the main thread and the worker. `response` is the worker's until `done` is set.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    CURL* Handle() const { return handle.get(); }
    /// False for a request that must not be sent, such as one whose header holds a line break, or whose file for the
    /// body cannot be made.
    bool IsWellFormed() const;
    void Finish(CURLcode result);

    HttpResponse response;
    std::atomic<size_t> bytesReceived = 0;
    std::atomic<bool> done = false;
    std::atomic<bool> abandoned = false;

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);
    void SetHeaders();
    /// False when the body was to go to a file and not all of it got there.
    bool CloseFile();

    HttpRequest request;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<FILE, decltype(&fclose)> file{nullptr, fclose};
    bool cannotWrite = false;
    bool isFileOurs = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace ember
