/*
 * Carries each request from its enciphered header to an enciphered JSON envelope. The constructor
 * binds one POST handler per endpoint to Serve, which deciphers the parameters, checks the
 * signature and then the time, and only then lets the endpoint touch the database. Exceptions from
 * any of these steps become replies there. The handlers hold `this` and run on the HTTP server's
 * thread, so the object must stay in place while that server exists.
 */
#include "server/publisher_server.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "server/endpoints.h"
#include "services/server/transport.h"

namespace ember::server {
namespace {

/// A signed request is taken only so long, so that one that was overheard cannot be sent again for ever.
constexpr int64_t freshSeconds = 5 * 60;

enum HttpStatus { Ok = 200, BadRequest = 400, Forbidden = 403, InternalError = 500 };

}  // namespace

PublisherServer::PublisherServer(Deployment deployment, const Options& options)
    : deployment(std::move(deployment)), clock(options.clock), users(options.database) {
    std::map<std::string, HttpHandler, std::less<>> posts;
    // The endpoint is copied into the handler, while `this` is kept as a bare pointer.
    for (const Endpoint& endpoint : Endpoints())
        posts.emplace(endpoint.path, std::bind_front(&PublisherServer::Serve, this, endpoint));
    const HttpServerSettings settings{.host = options.host,
                                      .port = options.port,
                                      .timeouts = options.timeouts,
                                      .maxConnections = options.maxConnections};
    // Requests may arrive as soon as this exists, so whatever Serve uses must be ready before it.
    http = std::make_unique<TimedHttpServer>(settings, std::move(posts), "/bundles", options.bundleFolder);
    url = fmt::format("http://{}:{}", options.host, http->Port());
}

bool PublisherServer::IsFresh(std::string_view ts) const {
    const int64_t now = clock();
    const std::optional<int64_t> sent = ParseNumber<int64_t>(ts);
    // Both ends count: with the clock at 1000, a ts from 700 to 1300 passes and 699 does not. Text
    // that is no number is never fresh.
    return sent && *sent >= now - freshSeconds && *sent <= now + freshSeconds;
}

PublisherServer::~PublisherServer() = default;

HttpReply PublisherServer::Serve(const Endpoint& endpoint, const HttpRequest& request) {
    // The HTTP status and the envelope's code are separate: an unknown user gives status 200 with
    // code 1002. Errors are enciphered like any other reply.
    const auto reply = [&](HttpStatus status, int code, const char* message, const Json& data = {}) {
        const Json envelope = Json::Object({{"code", code}, {"msg", message}, {"data", data}, {"ts", clock()}});
        return HttpReply{status, Transport::Encipher(deployment, envelope.Dump())};
    };

    try {
        const Json params = Json::Parse(Transport::Decipher(deployment, request.Header("params")));
        if (params["sign"].Text() !=
            Transport::Signature(deployment, [&](std::string_view key) { return params[key].Text(); })) {
            return reply(Forbidden, Forbidden, "the signature is wrong");
        }
        if (!IsFresh(params["ts"].Text())) {
            return reply(Forbidden, Forbidden, "ts is more than five minutes from the server's clock");
        }
        return reply(Ok, 0, "success", endpoint.answer(users, params));
    } catch (const Refusal& refusal) {
        // Refusal is a std::exception too, so this must stand before the last catch, or a refusal
        // would go out as a 500.
        return reply(Ok, refusal.code, refusal.what());
    } catch (const JsonError& error) {
        return reply(BadRequest, BadRequest, error.what());
    } catch (const std::invalid_argument& error) {
        return reply(BadRequest, BadRequest, error.what());
    } catch (const std::exception& error) {
        return reply(InternalError, InternalError, error.what());
    }
}

}  // namespace ember::server
