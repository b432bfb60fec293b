/*
 * Gives the config files of the package as a map from path to text: each JSON file parsed and
 * dumped again, and two properties files encrypted under names and keys that come from the
 * deployment. A file that fails is noted as a mistake, and the other JSON files are still tried.
 */
#include "content_build/steps.h"
#include "engine/core/content_error.h"
#include "platform/json.h"
#include "services/cipher/vx_xxtea.h"
#include "services/config/config_file.h"

namespace ember::content_build {

std::map<std::string, std::string> BuildConfig(BuildContext& build) {
    std::map<std::string, std::string> files;
    const auto attempt = [&](const std::string& path, const auto& step) {
        build.Attempt([&] {
            try {
                step(build.ReadSource(path));
            } catch (const JsonError& error) {
                throw ContentError("content/" + path, 1, error.what());
            }
        });
    };

    for (const std::string& path : build.Sources("config/", ".json")) {
        // The right side runs before `files[path]` makes an entry, so a file that fails to parse
        // leaves none, and a bad deployment ends the work at the test below.
        attempt(path, [&](const std::string& text) { files[path] = Json::ParseSettings(text).Dump(); });
    }
    if (!files.contains(Deployment::path)) return files;

    attempt(Deployment::path, [&](const std::string& text) {
        const Deployment deployment(text);
        for (const bool isSdk : {false, true}) {
            const std::string plain = build.ReadSource(isSdk ? "config/sdk.properties" : "config/game.properties");
            files[ConfigFile::folder + ConfigFile::Name(deployment.bundleId, isSdk)] =
                VxXXTEA::EncryptToBase64String(plain, ConfigFile::Key(deployment, deployment.bundleId, isSdk));
        }
    });
    return files;
}

}  // namespace ember::content_build
