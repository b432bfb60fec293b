// The development server for accounts, the word check and bundles. See docs/services.md.

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

#include "engine/storage/files.h"
#include "server/publisher_server.h"

namespace ember::server {
namespace {

// Runs the server on its own thread while this one sleeps until a stop signal. The deployment is
// read first, so a wrong path fails before any folder is made.
void ServeUntilStopped(const std::string& deploymentFile, const PublisherServer::Options& options) {
    const std::optional<std::string> deployment = ReadFile(deploymentFile);
    if (!deployment) throw std::runtime_error(deploymentFile + " cannot be read");
    // SQLite creates a missing database file, but not the folders above it.
    MakeParentFolders(options.database);

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const PublisherServer server(Deployment(*deployment), options);
    // The server is already listening here, so the address shows the real port even when 0 was
    // asked for.
    fmt::print("Serving at {0}, with the bundles at {0}/bundles. Ctrl+C stops it.\n", server.Url());
    // Output to a pipe is buffered in full, and the wait below would otherwise hold this line back
    // until the end.
    std::fflush(stdout);
    int received = 0;
    // Takes the signal instead of letting it kill the process, so the function returns and the
    // server's destructor runs.
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace ember::server

int main(int argc, char** argv) try {
    using namespace ember;
    std::string deployment = DefaultAssetsFolder() + "/" + Deployment::path;
    server::PublisherServer::Options options{.port = 8787,
                                             .database = DefaultDataFolder() + "-server/users.db",
                                             .bundleFolder = DefaultAssetsFolder() + "/package"};

    CLI::App app("Stands in for the publisher's server and the bundle host during development.");
    // Applies only to options added after it, so it must come first. The defaults set above then
    // show in the help.
    app.option_defaults()->always_capture_default();
    app.add_option("--host", options.host, "The address to listen on");
    app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--database", options.database, "The SQLite file of users");
    app.add_option("--bundles", options.bundleFolder, "The folder to serve under /bundles");
    app.add_option("--deployment", deployment, "The settings that hold the transport key and the salt");
    // Returns from main by itself on --help or a bad option, with CLI11's own exit code, so the
    // catch below sees only later failures.
    CLI11_PARSE(app, argc, argv);

    server::ServeUntilStopped(deployment, options);
} catch (const std::exception& error) {
    fmt::print(stderr, "server: {}\n", error.what());
    return 1;
}
