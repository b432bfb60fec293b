#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

struct MHD_Connection;
struct MHD_Daemon;
struct MHD_Response;

namespace ember::server {

/// How long one connection may take, counted from its acceptance on, and the reply's from the end of its request.
struct HttpTimeouts {
    /// The longest pause, before the first byte of a request or between any two bytes. Kept in whole seconds, rounded
    /// up.
    std::chrono::milliseconds idle{5'000};
    /// For the whole request, from the connection's acceptance on.
    std::chrono::milliseconds read{10'000};
    /// For the whole reply, from the end of its request on. Bundles are large, so this is the longest.
    std::chrono::milliseconds write{60'000};
};

struct HttpServerSettings {
    std::string host = "127.0.0.1";
    /// 0 takes a free one.
    int port = 0;
    HttpTimeouts timeouts;
    /// A request whose body is longer is refused before it is held, whatever its transfer encoding. The publisher's
    /// requests carry their parameters in a header and no body.
    size_t maxBodySize = 64 << 10;
    /// Past this many open connections the oldest that is still sending its request is dropped, so that idle clients
    /// can neither use up the file descriptors nor keep anyone out. It is lowered to fit the process's limit of open
    /// files.
    size_t maxConnections = 4096;
};

/// One request, as its handler sees it.
class HttpRequest {
public:
    explicit HttpRequest(MHD_Connection* connection) : connection(connection) {}
    /// The value of the header of that name, in any case, or "".
    std::string Header(const char* name) const;

private:
    MHD_Connection* connection;
};

/// Always sent as text/plain.
struct HttpReply {
    int status = 200;
    std::string body;
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

/// A server that takes one request a connection and serves every connection from one thread, waiting on none of them.
/// An idle or slow client therefore costs a socket and nobody's turn, and the time-outs hold from its acceptance on.
/// Answers POST to its handlers and GET or HEAD of the files of one folder.
class TimedHttpServer {
public:
    /// The files of `folder` are served under `prefix` + "/", unless `folder` is empty. Throws `std::runtime_error`
    /// when the address cannot be had or `folder` is not a folder.
    TimedHttpServer(const HttpServerSettings& settings, std::map<std::string, HttpHandler, std::less<>> posts,
                    std::string prefix, std::string folder);
    ~TimedHttpServer();
    TimedHttpServer(const TimedHttpServer&) = delete;
    TimedHttpServer& operator=(const TimedHttpServer&) = delete;

    int Port() const { return port; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Stage { Reading, Replying, Closing };
    /// Of a connection in the stage of the queue that holds it.
    struct Deadline {
        Clock::time_point at;
        uint64_t connection;
    };
    /// A connection, from its acceptance to its close.
    struct Open {
        uint64_t id;
        int socket;
        Stage stage = Stage::Reading;
        /// Of the body received so far.
        size_t bodySize = 0;
    };
    /// The library's callbacks, which reach the members below.
    friend struct Callbacks;

    void Accepted(MHD_Connection* connection, void** context);
    void Closed(void** context);
    void HangUp(Open& client);
    bool Begin(MHD_Connection* connection, Open& client);
    bool Take(Open& client, size_t size);
    bool Serve(MHD_Connection* connection, Open& client, std::string_view url, std::string_view method);
    bool ServeFile(MHD_Connection* connection, Open& client, const std::string& path);
    bool Queue(MHD_Connection* connection, Open& client, unsigned status, MHD_Response* response);
    bool QueueText(MHD_Connection* connection, Open& client, const HttpReply& reply);
    void Loop(const std::stop_token& stop);
    int WaitMilliseconds() const;
    void HangUpOverdue();
    /// Hangs up on the first connection of `queue`, if it is still in that stage, and takes it off.
    void HangUpFirst(std::deque<Deadline>& queue, Stage stage);

    HttpServerSettings settings;
    std::map<std::string, HttpHandler, std::less<>> posts;
    /// The prefix of the files' paths, with its closing "/".
    std::string mount;
    std::string folder;
    int port = 0;
    /// Woken to stop the loop.
    int wake = -1;
    MHD_Daemon* daemon = nullptr;
    /// Connections held open at most.
    size_t limit = 0;
    /// Those not being closed.
    size_t held = 0;
    uint64_t lastConnection = 0;
    /// By the number of their acceptance.
    std::unordered_map<uint64_t, Open> clients;
    /// Each in the order of its deadlines, since every stage's time-out is the same for all. An entry of a
    /// connection that has closed or moved on is passed over.
    std::deque<Deadline> reading, replying;
    std::jthread loop;
};

}  // namespace ember::server
