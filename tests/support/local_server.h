#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"

namespace ember {

/// A real HTTP server on loopback that gives every request to one handler, on threads of its own.
class LocalServer {
public:
    explicit LocalServer(const httplib::Server::Handler& handler) {
        server.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LocalServer() {
        server.stop();
        thread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    /// Promises all of `body`, sends half of it and hangs up.
    static void CutShort(httplib::Response& response, const std::string& body) {
        response.set_content_provider(body.size(), "text/plain", [body](size_t, size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        });
    }

    /// The run's present moment, standing still, for a server that must agree with the game's simulated clock but runs
    /// on threads of its own.
    static std::function<int64_t()> StoppedGameClock() {
        return [now = App<Clock>().UnixSeconds()] { return now; };
    }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

}  // namespace ember
