#pragma once

#include <chrono>
#include <memory>

namespace httplib {
class Server;
}

namespace ember::server {

/// How long one connection may hold a worker of the server.
struct HttpTimeouts {
    /// The longest pause, before the first byte of a request or between any two bytes.
    std::chrono::milliseconds idle{5'000};
    /// For the whole request, from the connection's turn on.
    std::chrono::milliseconds read{10'000};
    /// For the whole reply. Bundles are large, so this is the longest.
    std::chrono::milliseconds write{60'000};
};

/// A server that takes one request a connection, and gives up on a client that is slower than the time-outs. The
/// library's own time-outs only bound each pause, so a client that sends a byte now and then would keep its worker for
/// as long as it likes, and a few such clients would stall everyone else.
std::unique_ptr<httplib::Server> MakeTimedHttpServer(const HttpTimeouts& timeouts);

}  // namespace ember::server
