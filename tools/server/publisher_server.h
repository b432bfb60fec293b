#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "platform/deployment.h"
#include "server/timed_http_server.h"
#include "server/user_database.h"

namespace ember::server {

struct Endpoint;

/// Stands in for the publisher's server and the bundle host during development. It serves on a thread of its own for as
/// long as it exists.
class PublisherServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        std::string database = ":memory:";
        /// Served under /bundles; empty for none.
        std::string bundleFolder;
        HttpTimeouts timeouts;
        /// Unix seconds, against which a request's "ts" is checked.
        std::function<int64_t()> clock = [] { return int64_t{std::time(nullptr)}; };
        /// Open connections held at most; past it the oldest that has not sent its request is dropped.
        size_t maxConnections = HttpServerSettings{}.maxConnections;
    };

    /// Throws `std::runtime_error` when the port, the database or the folder cannot be had.
    PublisherServer(Deployment deployment, const Options& options);
    ~PublisherServer();

    const std::string& Url() const { return url; }

private:
    bool IsFresh(std::string_view ts) const;
    HttpReply Serve(const Endpoint& endpoint, const HttpRequest& request);

    Deployment deployment;
    std::function<int64_t()> clock;
    UserDatabase users;
    /// Last, since its handlers use the rest.
    std::unique_ptr<TimedHttpServer> http;
    std::string url;
};

}  // namespace ember::server
