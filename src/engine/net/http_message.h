#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ember {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Only http and https are spoken.
    std::string url;
    Method method = Method::Get;
    /// Names and values, sent in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Real seconds for the whole exchange.
    float timeout = 60;
    /// A longer reply is a failure, and is broken off at its first byte too many.
    size_t maxReplySize = 16 << 20;
    /// When set, the body goes to this file as it arrives, and the response's `body` stays empty. The file is made
    /// anew, never through a link (`OpenNewFile`), and removed again when the exchange fails.
    std::string saveAs;
};

struct HttpResponse {
    enum class Result {
        Success,
        /// No whole reply came: the server is down, too slow, or broke off.
        ConnectionError,
        /// The server answered with a status other than 2xx.
        ProtocolError,
    };

    bool Succeeded() const { return result == Result::Success; }

    Result result = Result::ConnectionError;
    int status = 0;
    std::string body;
    std::string error;
};

}  // namespace ember
