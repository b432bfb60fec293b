#include "server/publisher_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/numbers.h"
#include "server/endpoints.h"
#include "services/server/transport.h"

namespace ember::server {
namespace {

constexpr size_t maxBodySize = 64 << 10;
/// A signed request is taken only so long, so that one that was overheard cannot be sent again for ever.
constexpr int64_t freshSeconds = 5 * 60;

enum HttpStatus { Ok = 200, BadRequest = 400, Forbidden = 403, InternalError = 500 };

/// The library's default lets two servers share a port, and each would then get half of the requests.
void ClaimPortAlone(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

PublisherServer::PublisherServer(Deployment deployment, const Options& options)
    : deployment(std::move(deployment)),
      clock(options.clock),
      users(options.database),
      http(MakeTimedHttpServer(options.timeouts)) {
    for (const Endpoint& endpoint : Endpoints())
        http->Post(endpoint.path, std::bind_front(&PublisherServer::Serve, this, endpoint));
    if (!options.bundleFolder.empty() && !http->set_mount_point("/bundles", options.bundleFolder)) {
        throw std::runtime_error(options.bundleFolder + " is not a folder");
    }
    http->set_payload_max_length(maxBodySize).set_socket_options(ClaimPortAlone);

    const int port = options.port != 0 ? options.port : http->bind_to_any_port(options.host);
    if (options.port != 0 ? !http->bind_to_port(options.host, port) : port < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    }
    url = fmt::format("http://{}:{}", options.host, port);
    listener = std::jthread([this] { http->listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!http->is_running()) std::this_thread::yield();
}

bool PublisherServer::IsFresh(std::string_view ts) const {
    const int64_t now = clock();
    const std::optional<int64_t> sent = ParseNumber<int64_t>(ts);
    return sent && *sent >= now - freshSeconds && *sent <= now + freshSeconds;
}

PublisherServer::~PublisherServer() {
    http->stop();
}

void PublisherServer::Serve(const Endpoint& endpoint, const httplib::Request& request, httplib::Response& response) {
    const auto reply = [&](HttpStatus status, int code, const char* message, const Json& data = {}) {
        const Json envelope = Json::Object({{"code", code}, {"msg", message}, {"data", data}, {"ts", clock()}});
        response.status = status;
        response.set_content(Transport::Encipher(deployment, envelope.Dump()), "text/plain");
    };

    try {
        const Json params = Json::Parse(Transport::Decipher(deployment, request.get_header_value("params")));
        if (params["sign"].Text() !=
            Transport::Signature(deployment, [&](std::string_view key) { return params[key].Text(); })) {
            return reply(Forbidden, Forbidden, "the signature is wrong");
        }
        if (!IsFresh(params["ts"].Text())) {
            return reply(Forbidden, Forbidden, "ts is more than five minutes from the server's clock");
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
