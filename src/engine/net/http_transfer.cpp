#include "engine/net/http_transfer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"

namespace ember {

HttpTransfer::HttpTransfer(HttpRequest sent) : request(std::move(sent)) {
    CURL* curl = Handle();
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Truncate<long>(request.timeout * 1000));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    } else if (request.headers.empty()) {
        // Only a bare download follows a redirect: headers may hold what another host must not see.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
        if (request.url.starts_with("https:")) curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    SetHeaders();
}

bool HttpTransfer::IsWellFormed() const {
    return std::ranges::all_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    });
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (status != 0 && status / 100 != 2) {
        response.result = HttpResponse::Result::ProtocolError;
        response.error = fmt::format("HTTP status {}", status);
    } else if (result != CURLE_OK) {
        const CURLcode cause = result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result;
        response.error = cause == result && errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(cause);
    } else {
        response.result = HttpResponse::Result::Success;
    }
    handle.reset();
    done = true;
    done.notify_all();
}

size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.response.body.size() + count > self.request.maxReplySize) return 0;
    self.response.body.append(bytes, count);
    self.bytesReceived += count;
    return count;
}

void HttpTransfer::SetHeaders() {
    for (const auto& [name, value] : request.headers) {
        // To libcurl, "Name:" means to leave the header out.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers.get());
}

}  // namespace ember
