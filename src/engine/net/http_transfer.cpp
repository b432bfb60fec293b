#include "engine/net/http_transfer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/storage/files.h"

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
    // A reply that announces more than it may have is refused before its body.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplySize));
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
    if (!request.saveAs.empty()) {
        MakeParentFolders(request.saveAs);
        file.reset(OpenNewFile(request.saveAs));
        isFileOurs = file != nullptr;
    }
}

bool HttpTransfer::IsWellFormed() const {
    if (!request.saveAs.empty() && !file) return false;
    return std::ranges::all_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") == std::string::npos;
    });
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    const bool isSaved = CloseFile();
    if (status != 0 && status / 100 != 2) {
        response.result = HttpResponse::Result::ProtocolError;
        response.error = fmt::format("HTTP status {}", status);
    } else if (!isSaved) {
        response.error = "cannot write to " + request.saveAs;
    } else if (result != CURLE_OK) {
        const CURLcode cause = result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result;
        response.error = cause == result && errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(cause);
    } else {
        response.result = HttpResponse::Result::Success;
    }
    // What was in the way of a file that could not be made is not ours to remove.
    if (!response.Succeeded() && isFileOurs) RemoveFile(request.saveAs);
    handle.reset();
    done = true;
    done.notify_all();
}

size_t HttpTransfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.bytesReceived + count > self.request.maxReplySize) return 0;
    if (!self.file) {
        self.response.body.append(bytes, count);
    } else if (std::fwrite(bytes, 1, count, self.file.get()) != count) {
        self.cannotWrite = true;
        return 0;
    }
    self.bytesReceived += count;
    return count;
}

bool HttpTransfer::CloseFile() {
    if (request.saveAs.empty()) return true;
    // Closing writes what is still buffered, so a full disk may show only here.
    const bool isClosed = file && std::fclose(file.release()) == 0;
    return isClosed && !cannotWrite;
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
