#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/folders.h"
#include "engine/net/http_client.h"
#include "engine/package/package_manifest.h"
#include "engine/storage/files.h"
#include "foundation/assets/resource_manager.h"
#include "support/engine_test.h"
#include "support/local_server.h"

namespace ember {
namespace {

constexpr size_t bundleSize = 256 << 20;
constexpr int bundleCount = 16;
constexpr size_t peakLimitMegabytes = 300;

/// The largest that this process has been in memory, in megabytes.
size_t PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stoul(line.substr(6)) / 1024;
    }
    return 0;
}

/// Sends `size` bytes from one small block, so that the server holds next to nothing.
bool Stream(size_t offset, size_t size, httplib::DataSink& sink) {
    static const std::string block(64 << 10, 'x');
    if (offset >= size) {
        sink.done();
        return true;
    }
    return sink.write(block.data(), std::min(block.size(), size - offset));
}

/// A storage whose manifest promises the largest bundles there may be, and whose bundles are not what it promised: half
/// of them have other bytes, and half go on past their size.
class LyingHostTest : public EngineTest {
protected:
    LyingHostTest() {
        PackageManifest manifest{"GameData", "2"};
        for (int i = 0; i < bundleCount; ++i) {
            manifest.bundles.push_back(
                {fmt::format("lie-{}.bundle", i), bundleSize, 0, {fmt::format("data/Lie{}.xml", i)}});
        }
        remote = {{"version", "2"}, {"2.manifest", manifest.ToXml()}};
    }

    void Serve(const httplib::Request& request, httplib::Response& response) const {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        if (remote.contains(name)) {
            response.body = remote.at(name);
        } else if (name.starts_with("lie-")) {
            Lie(std::stoi(name.substr(4)) % 2 == 1, response);
        } else {
            response.status = 404;
        }
    }
    static void Lie(bool goesOn, httplib::Response& response) {
        if (!goesOn) {
            response.set_content_provider(
                bundleSize, "application/octet-stream",
                [](size_t offset, size_t, auto& sink) { return Stream(offset, bundleSize, sink); });
            return;
        }
        response.set_chunked_content_provider("application/octet-stream", [](size_t offset, auto& sink) {
            return Stream(offset, bundleSize + (64 << 20), sink);
        });
    }

    /// Boots on the storage, updates and downloads, as the boot screen does.
    void DownloadFromTheLiar() {
        App<Folders>().assets = assets.Path();
        ASSERT_TRUE(WriteFile(assets.Path() + "/resources/YooConfig.xml",
                              fmt::format("<YooConfig PlayMode='2' AndroidNetPath='{}'/>", server.Url())));
        ResourceManager& manager = ResourceManager::Instance();
        manager.failedTryAgain = 0;
        manager.Init({});
        Frames(3);

        std::vector<bool> results;
        const auto record = [&](bool succeeded) { results.push_back(succeeded); };
        manager.StartRoutine(manager.UpdatePackageVersion(record));
        Frames(5);
        manager.StartRoutine(manager.Download(record, {}));
        for (int i = 0; i < 600 && results.size() < 2; ++i) Frames(1);
        // Abandoned transfers end on the network's thread.
        for (int i = 0; i < 1000 && App<HttpClient>().PendingCount() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto left = ListFiles(dataFolder.Path() + "/downloads/GameData");
        fmt::print(stderr, "results {} {}; failures logged {}; files left {}; peak {} MB\n", results.at(0),
                   results.at(1), Logged("下载失败:lie-"), fmt::join(left, " "), PeakResidentMegabytes());
        std::_Exit(0);
    }

    TemporaryFolder assets;
    std::map<std::string, std::string> remote;
    LocalServer server{[this](const auto& request, auto& response) { Serve(request, response); }};
};

/// A fresh process, so that the peak is the download's alone. The address sanitizer would count up to 256 MB of what
/// the test's server has freed, which it keeps out of use for a while; it is told to keep less.
TEST_F(LyingHostTest, ADownloadHoldsLittleInMemoryAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const std::string usualOptions = sanitizerOptions ? sanitizerOptions : "";
    setenv("ASAN_OPTIONS", (usualOptions + ":quarantine_size_mb=8").c_str(), 1);

    size_t peak = peakLimitMegabytes;
    const auto peakIsBelowTheLimit = [&peak](const std::string& report) {
        const auto at = report.find("peak ");
        if (at != std::string::npos) peak = std::stoul(report.substr(at + 5));
        return peak < peakLimitMegabytes;
    };
    EXPECT_EXIT(DownloadFromTheLiar(), testing::ExitedWithCode(0),
                testing::AllOf(testing::ContainsRegex("results true false; failures logged [1-9][0-9]*; files left "
                                                      "2.manifest version;"),
                               testing::Truly(peakIsBelowTheLimit)));
    RecordProperty("PeakMegabytes", std::to_string(peak));
    setenv("ASAN_OPTIONS", usualOptions.c_str(), 1);
}

}  // namespace
}  // namespace ember
