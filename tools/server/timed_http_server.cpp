#include "server/timed_http_server.h"

#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <optional>

#include "engine/core/numbers.h"

namespace ember::server {
namespace {

using Clock = std::chrono::steady_clock;

/// A connection that reads the request by one deadline and writes the reply by another.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(int socket, const HttpTimeouts& timeouts)
        : connection(socket), timeouts(timeouts), readDeadline(Clock::now() + timeouts.read) {}

    bool is_readable() const override { return start < filled || Await(POLLIN, readDeadline); }
    bool is_writable() const override { return Await(POLLOUT, WriteDeadline()); }

    ssize_t read(char* to, size_t size) override {
        if (start == filled) {
            const ssize_t received =
                Retried(POLLIN, readDeadline, [&] { return recv(connection, buffer, sizeof buffer, 0); });
            if (received <= 0) return received;
            start = 0;
            filled = static_cast<size_t>(received);
        }
        const size_t count = std::min(size, filled - start);
        std::copy_n(buffer + start, count, to);
        start += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        // Without waiting, so that a large write cannot block past the deadline.
        return Retried(POLLOUT, WriteDeadline(),
                       [&] { return send(connection, from, size, MSG_DONTWAIT | MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return connection; }

private:
    /// The reply's time starts with its first byte.
    Clock::time_point WriteDeadline() const {
        if (!writeDeadline) writeDeadline = Clock::now() + timeouts.write;
        return *writeDeadline;
    }

    /// False once the deadline or the longest pause has passed.
    bool Await(short event, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::min<Clock::duration>(timeouts.idle, deadline - Clock::now());
            const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            if (milliseconds <= 0) return false;
            pollfd polled{connection, event, 0};
            const int ready = poll(&polled, 1, static_cast<int>(std::min<int64_t>(milliseconds, INT_MAX)));
            if (ready >= 0) return ready > 0;
            if (errno != EINTR) return false;
        }
    }

    /// `transfer` once the socket is ready, again when the wait was for nothing.
    ssize_t Retried(short event, Clock::time_point deadline, const auto& transfer) const {
        for (;;) {
            if (!Await(event, deadline)) return -1;
            const ssize_t moved = transfer();
            if (moved >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return moved;
        }
    }

    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        auto* named = reinterpret_cast<sockaddr*>(&address);
        if ((peer ? getpeername(connection, named, &length) : getsockname(connection, named, &length)) != 0) return;
        char host[NI_MAXHOST];
        char service[NI_MAXSERV];
        if (getnameinfo(named, length, host, sizeof host, service, sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) ==
            0) {
            ip = host;
            port = ParseNumber<int>(service).value_or(0);
        }
    }

    int connection;
    HttpTimeouts timeouts;
    Clock::time_point readDeadline;
    mutable std::optional<Clock::time_point> writeDeadline;
    char buffer[4096];
    size_t start = 0;
    size_t filled = 0;
};

class TimedHttpServer final : public httplib::Server {
public:
    explicit TimedHttpServer(const HttpTimeouts& timeouts) : timeouts(timeouts) {}

private:
    bool process_and_close_socket(socket_t socket) override {
        bool served = false;
        {
            TimedStream stream(socket, timeouts);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    HttpTimeouts timeouts;
};

}  // namespace

std::unique_ptr<httplib::Server> MakeTimedHttpServer(const HttpTimeouts& timeouts) {
    return std::make_unique<TimedHttpServer>(timeouts);
}

}  // namespace ember::server
