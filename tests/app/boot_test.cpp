/*
 * Boots the game against a local server that offers a newer package, and checks what the first
 * screen shows, what is downloaded and which load time is reported. The fixture copies the shipped
 * assets to a temporary folder and adds a config that points at the server. A test picks a fault
 * before a start or a retry, and Serve acts on it at the next request. The first test starts
 * without that folder, so it has nothing to fetch.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>

#include "app/game_test.h"
#include "app/init_ui.h"
#include "engine/assets/content.h"
#include "engine/core/digest.h"
#include "engine/core/temporary_folder.h"
#include "engine/package/bundle.h"
#include "engine/storage/files.h"
#include "support/local_server.h"

namespace ember {
namespace {

/// A build that updates itself from a server, where a newer version with one more bundle waits.
class BootTest : public GameTest {
protected:
    enum class Fault { None, NoVersion, BrokenBundle };

    // The members are ready before this body runs, so the server's address can go into the config.
    // The config is written after the copies, so that it takes the place of a shipped one.
    BootTest() {
        const std::string shipped = DefaultAssetsFolder();
        for (const std::string& name : ListFiles(shipped)) Ship(name, *ReadFile(shipped + "/" + name));
        Ship("resources/YooConfig.xml",
             fmt::format("<YooConfig PackageName='GameData' PlayMode='2' AndroidNetPath='{}'/>", server.Url()));
    }

    // ASSERT_TRUE returns from the function it stands in, which a constructor does not allow, so
    // the check has its own void method.
    void Ship(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(WriteFile(assets.Path() + "/" + name, bytes));
    }

    static std::map<std::string, std::string> NewerPackage() {
        PackageManifest manifest = *PackageManifest::LoadCurrent(BuiltInPackageFolder(DefaultAssetsFolder()));
        const std::string bundle = Bundle::Pack({{"news/today.txt", "More swords"}});
        manifest.version = "2";
        // Size and checksum are taken from the very bytes that are served, so that an uncut
        // download matches them.
        manifest.bundles.push_back({"news.bundle", bundle.size(), Crc32(bundle), {"news/today.txt"}});
        return {{"/version", "2"}, {"/2.manifest", manifest.ToXml()}, {"/news.bundle", bundle}};
    }

    void Serve(const std::string& path, httplib::Response& response) const {
        if (!remote.contains(path) || (fault == Fault::NoVersion && path == "/version")) {
            response.status = 404;
        } else if (fault == Fault::BrokenBundle && path == "/news.bundle") {
            LocalServer::CutShort(response, remote.at(path));
        } else {
            response.body = remote.at(path);
        }
    }

    std::optional<float> ReportedLoadTime() {
        for (const Event& event : Events()) {
            if (event.name == "Loading_End") return event.params["Time"].Float();
        }
        return std::nullopt;
    }

    TemporaryFolder assets;
    const std::map<std::string, std::string> remote = NewerPackage();
    // Atomic, as the test sets it while the server's threads read it.
    std::atomic<Fault> fault = Fault::None;
    // Declared last, so that it is destroyed before the package and the fault that its handler
    // reads.
    LocalServer server{[this](const auto& request, auto& response) { Serve(request.path, response); }};
};

TEST_F(BootTest, GoesStraightOnWhenThereIsNothingToFetch) {
    Start({});
    EXPECT_FALSE(PlayUntil([&] { return Shown("InitUI.DownLoadNode") || Shown("InitUI.ErrorNode"); }, 0.9f));
    Until("GameUI", 1);
    EXPECT_LT(ReportedLoadTime().value(), 0.5f);
}

TEST_F(BootTest, ShowsEachFailureAndRetriesOnlyOnATap) {
    fault = Fault::NoVersion;
    Start({.assetsFolder = assets.Path()});
    Until("InitUI.ErrorNode");
    fault = Fault::BrokenBundle;
    // The version can be fetched by now, so a retry without a tap would get as far as the download
    // and log it.
    Wait(5);
    EXPECT_EQ(Logged("开始下载"), 0);

    Tap("InitUI.ErrorBtn");
    ASSERT_TRUE(PlayUntil([&] { return Logged("下载失败") > 0 && Shown("InitUI.ErrorNode"); }));
    EXPECT_FALSE(Shown("InitUI.DownLoadNode"));
    const float firstResult = Find<InitUI>("InitUI").loadTimer;
    // More than 5, since the wait before the tap counts as load time.
    EXPECT_GT(firstResult, 5);
    Wait(5);

    fault = Fault::None;
    Tap("InitUI.ErrorBtn");
    Until("InitUI.DownLoadNode");
    Wait(0.5f);
    EXPECT_FALSE(Shown("InitUI.ErrorNode"));
    EXPECT_EQ(TextOf("InitUI.DownLoadBarLab"), "100");

    Until("GameUI");
    EXPECT_EQ(App<Content>().Read("news/today.txt"), "More swords");
    // The report keeps the time of the first download's result: neither the second wait of 5
    // seconds nor the retry adds to it.
    EXPECT_EQ(ReportedLoadTime(), firstResult);
}

TEST_F(BootTest, StartsAndKeepsItsDownloadsWhenALinkStandsWhereTheyGo) {
    const TemporaryFolder data, elsewhere;
    MakeParentFolders(data.Path() + "/downloads/GameData");
    ASSERT_EQ(symlink(elsewhere.Path().c_str(), (data.Path() + "/downloads/GameData").c_str()), 0);
    Start({.dataFolder = data.Path(), .assetsFolder = assets.Path()});
    Until("GameUI");
    EXPECT_EQ(App<Content>().Read("news/today.txt"), "More swords");
    // The link must not be followed: the downloads go to a real folder that takes its place.
    EXPECT_TRUE(ListFiles(elsewhere.Path()).empty());
    EXPECT_TRUE(IsPlainFile(data.Path() + "/downloads/GameData/news.bundle"));
}

}  // namespace
}  // namespace ember
