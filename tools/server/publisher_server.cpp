#include "server/publisher_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <ctime>

#include "server/endpoints.h"
#include "services/server/transport.h"

namespace ember::server {
namespace {

constexpr size_t maxBodySize = 64 << 10;

enum HttpStatus { Ok = 200, BadRequest = 400, Forbidden = 403, InternalError = 500 };

/// The library's default lets two servers share a port, and each would then get half of the requests.
void ClaimPortAlone(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

PublisherServer::PublisherServer(Deployment deployment, const Options& options)
    : deployment(std::move(deployment)), users(options.database), http(std::make_unique<httplib::Server>()) {
    for (const Endpoint& endpoint : Endpoints())
        http->Post(endpoint.path, std::bind_front(&PublisherServer::Serve, this, endpoint));
    if (!options.bundleFolder.empty() && !http->set_mount_point("/bundles", options.bundleFolder)) {
        throw std::runtime_error(options.bundleFolder + " is not a folder");
    }
    // An idle connection would hold one of the few threads, and delay the server's end.
    http->set_keep_alive_max_count(1).set_payload_max_length(maxBodySize).set_socket_options(ClaimPortAlone);

    const int port = options.port != 0 ? options.port : http->bind_to_any_port(options.host);
    if (options.port != 0 ? !http->bind_to_port(options.host, port) : port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    url = fmt::format("http://{}:{}", options.host, port);
    listener = std::jthread([this] { http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

PublisherServer::~PublisherServer() {
    http->stop();
}

void PublisherServer::Serve(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response) {
    const auto reply = [&](HttpStatus status, int code, const char* message, const Json& data = {}) {
        const Json envelope =
            Json::Object({{"code", code}, {"msg", message}, {"data", data}, {"ts", int64_t{std::time(nullptr)}}});
        response.status = status;
        response.set_content(Transport::Encipher(deployment, envelope.Dump()), "text/plain");
    };

    try {
        const Json params = Json::Parse(Transport::Decipher(deployment, request.get_header_value("params")));
        if (params["sign"].Text() !=
            Transport::Signature(deployment, [&](std::string_view key) { return params[key].Text(); })) {
            return reply(Forbidden, Forbidden, "the signature is wrong");
        }
        const std::lock_guard lock(usersMutex);
        reply(Ok, 0, "success", endpoint.answer(users, params));
    } catch (const Refusal& refusal) {
        reply(Ok, refusal.code, refusal.what());
    } catch (const JsonError& error) {
        reply(BadRequest, BadRequest, error.what());
    } catch (const std::invalid_argument& error) {
        reply(BadRequest, BadRequest, error.what());
    } catch (const std::exception& error) {
        reply(InternalError, InternalError, error.what());
    }
}

}  // namespace ember::server
