/*
 * Sends JSON posts through one handler that outlives scene changes, each in its own routine that
 * ends in a single callback.
 */
#include "services/server/vx_request_handler.h"

#include <fmt/core.h>

#include "engine/core/lifetime.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"

namespace ember {
namespace {

struct Stored {
    Ref<VxRequestHandler> handler;
};

}  // namespace

// Looks for the handler in the stored reference, then in the scene, and creates one only when both
// fail.
VxRequestHandler& VxRequestHandler::Instance() {
    Ref<VxRequestHandler>& handler = App<Stored>().handler;
    if (!handler.IsAlive()) handler = App<Scene>().Find<VxRequestHandler>();
    if (!handler.IsAlive()) handler = App<Scene>().Root().AddChild("VxRequestHandler").Add<VxRequestHandler>();
    return *handler;
}

void VxRequestHandler::OnCreate() {
    const Ref<VxRequestHandler> stored = App<Stored>().handler;
    // A second handler removes itself. One made by Instance finds nothing alive stored yet, as the
    // reference is assigned after Add returns, and so it stays.
    if (stored.IsAlive() && stored.Get() != this) {
        Destroy();
    } else {
        GetNode().KeepAcrossScenes();
    }
}

void VxRequestHandler::SendPostRequest(std::string url, std::string jsonRequestBody, const EventParams& headers,
                                       Callback callback) {
    HttpRequest request{.url = std::move(url),
                        .method = HttpRequest::Method::Post,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = std::move(jsonRequestBody),
                        .timeout = timeout};
    // Added after Content-Type without replacing it, so a caller should not pass that header
    // again.
    for (const auto& [name, value] : headers) request.headers.emplace_back(name, value.Text());
    StartRoutine(Run(std::move(request), std::move(callback)));
}

// Takes its parameters by value, so the routine owns them after SendPostRequest has returned.
Routine VxRequestHandler::Run(HttpRequest request, Callback callback) {
    HttpResponse response;
    co_await App<HttpClient>().Fetch(std::move(request), response);
    if (response.Succeeded()) {
        callback(0, response.body);
    } else if (response.error.empty()) {
        // Without an error text, the name of the result tells the caller what went wrong.
        callback(-1, fmt::format("request fail, result = {0}", EnumName(response.result)));
    } else {
        callback(-1, response.error);
    }
}

std::string VxRequestHandler::GetHeadersAsString(const EventParams& headers) {
    std::string text;
    for (const auto& [name, value] : headers) text += fmt::format("\t{}: {}\n", name, value.Text());
    return text.empty() ? "\tN/A" : text;
}

}  // namespace ember
