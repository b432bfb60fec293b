/*
 * Runs the resource manager through whole sessions against a local HTTP server and folders on
 * disk: start, version update, download, and loading of what results. A test calls `Boot`, then
 * `Update`, then `Download`; the last two run the manager's routines to their end and return what
 * these reported. The server answers from `remote` and can spoil one file, so that tests can watch
 * refusals and retries. Notes with a line of text show which version's content is in use, and the
 * requests and files left behind show how it got there.
 */
#include "foundation/assets/resource_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/core/digest.h"
#include "engine/core/temporary_folder.h"
#include "engine/package/simulated_build.h"
#include "engine/storage/files.h"
#include "foundation/assets/resource_hooks.h"
#include "foundation/assets/yoo_config.h"
#include "support/engine_test.h"
#include "support/local_server.h"

namespace ember {
namespace {

using Files = std::map<std::string, std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

struct Note : DataAsset {
    void Read(const XmlElement& root) override { text = root.Require("text"); }
    std::string text;
};

/// A package's folder, with a bundle for each note. A bundle is named for its note's text.
Files PackageOf(const std::string& version, const Files& notes) {
    // The version file ends with a line break, yet the manager must report plain "1".
    Files files{{"version", version + "\n"}};
    PackageManifest manifest{"GameData", version};
    for (const auto& [name, text] : notes) {
        const std::string path = "data/" + name + ".xml";
        const std::string bytes = Bundle::Pack({{path, "<Note text='" + text + "'/>"}});
        // Name, size and checksum all follow from the text. So "Kept" has the same bundle in both
        // versions and need not be fetched, while "Changed" goes from old.bundle to new.bundle.
        manifest.bundles.push_back({text + ".bundle", bytes.size(), Crc32(bytes), {path}});
        files[text + ".bundle"] = bytes;
    }
    files[version + ".manifest"] = manifest.ToXml();
    return files;
}

/// The program ships version 1; the server has version 2, which keeps one note, changes, adds and drops others.
class ResourceManagerTest : public EngineTest {
protected:
    using Fault = std::function<void(httplib::Response&)>;

    ResourceManagerTest() { Ship("1"); }

    // Writes over the installed package without clearing it: after `Ship("3")` the version file
    // says 3, while version 1's manifest still lies beside the new one.
    void Ship(const std::string& version) {
        for (const auto& [name, bytes] : PackageOf(version, {{"Kept", "kept"}, {"Changed", "old"}, {"Dropped", "x"}})) {
            Put(assets + "/package/" + name, bytes);
        }
        std::string list = "<BuildinFileManifest>";
        for (const char* name : {"kept", "old", "x"}) {
            // The checksum here is a made-up 1, not that of the bundle; the test of the built-in
            // query relies on it. The names must match the texts of the notes above.
            list += fmt::format("<Element PackageName='GameData' FileName='{}.bundle' FileCRC32='1'/>", name);
        }
        Put(assets + "/resources/BuildinFileManifest.xml", list + "</BuildinFileManifest>");
    }
    // Returns nothing because a fatal assertion can only stand in a void function. On failure it
    // ends this call, and the test goes on.
    static void Put(const std::string& path, const std::string& bytes) { ASSERT_TRUE(WriteFile(path, bytes)); }

    // Runs on the server's side while the test runs its frames, hence the lock. Requests are
    // recorded with their query and even when the answer is 404, so the counts include failed
    // tries.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.path.substr(request.path.rfind('/') + 1);
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        response.status = remote.contains(name) ? 200 : 404;
        if (remote.contains(name)) response.body = remote.at(name);
        // Copied under the lock and called after it is released: a fault may block, as in the slow
        // server's test, and would otherwise stall `Spoil` and `Requests`. It comes last so that
        // it can alter the finished answer.
        const Fault spoil = name == faultyFile ? fault : nullptr;
        lock.unlock();
        Invoke(spoil, response);
    }
    void Spoil(const std::string& file, Fault how) {
        const std::lock_guard lock(mutex);
        faultyFile = file;
        fault = std::move(how);
        // Counting starts anew with each call, so `Spoil("", nullptr)` both ends a fault and
        // resets the count.
        requests.clear();
    }
    int Requests(const std::string& part) {
        const std::lock_guard lock(mutex);
        // Matches any part of the target: ".bundle" counts all bundles together, "/Web/" all that
        // went to that address.
        return std::ranges::count_if(requests, [&](const auto& target) { return target.find(part) != target.npos; });
    }

    /// A new run, up to the end of `Init`.
    void Boot(PlayMode mode, const std::string& url = {}) {
        Restart();
        logLines.clear();
        App<Folders>().assets = assets;
        Put(assets + "/resources/YooConfig.xml",
            fmt::format("<YooConfig PlayMode='{0}' AndroidNetPath='{1}/Android' WebNetPath='{1}/Web'/>",
                        static_cast<int>(mode), url.empty() ? server.Url() : url));
        int calls = 0;
        Manager().Init([&] { ++calls; });
        // The callback must not come from within `Init`, but within three frames and just once.
        EXPECT_EQ(calls, 0);
        Frames(3);
        EXPECT_EQ(calls, 1);
    }
    bool Update() { return Finish(Manager().UpdatePackageVersion(Record())); }
    bool Download() {
        progress.clear();
        return Finish(Manager().Download(Record(), [this](float share) { progress.push_back(share); }));
    }
    ResourceManager::ResultCall Record() {
        return [this](bool succeeded) { results.push_back(succeeded); };
    }
    bool Finish(Routine routine) {
        results.clear();
        Manager().StartRoutine(std::move(routine));
        // A routine must report exactly once within these frames. If it reported nothing, `at`
        // below throws and ends the test.
        Frames(20);
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    static ResourceManager& Manager() { return ResourceManager::Instance(); }
    // Goes round the manager's own loaders, which remember a miss, and so shows what the content
    // holds now.
    static std::string TextOf(const std::string& name) {
        const auto note = LoadDataAsset<Note>(name);
        return note ? note->text : "(none)";
    }

    std::string assets = dataFolder.Path() + "/assets";
    std::string downloads = dataFolder.Path() + "/downloads/GameData";
    std::vector<bool> results;
    std::vector<float> progress;

    std::mutex mutex;
    // Against the shipped version, "Changed" has new text, "Added" is new and "Dropped" is
    // missing, so an update has two bundles to fetch.
    Files remote = PackageOf("2", {{"Kept", "kept"}, {"Changed", "new"}, {"Added", "added"}});
    std::string faultyFile;
    Fault fault;
    std::vector<std::string> requests;
    // Declared last, so that it starts after the members that `Serve` uses are made and is
    // destroyed before them.
    LocalServer server{[this](const auto& request, auto& response) { Serve(request, response); }};
};

TEST_F(ResourceManagerTest, OfflineNeedsNoServerAndReportsNoProgress) {
    Boot(PlayMode::Offline);
    EXPECT_TRUE(Update());
    EXPECT_TRUE(Download());
    EXPECT_EQ(Manager().packageVersion, "1");
    EXPECT_EQ(TextOf("Changed"), "old");
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(logLines, ElementsAre("获取到了线上版本号：1", "没有资源要下载"));
    EXPECT_EQ(Requests("/"), 0);

    AddFile("scenes/Game.xml", "<scene/>");
    // The manager must outlive the change of scene: the reference taken before still has to lead
    // to its node afterwards.
    const Ref<ResourceManager> before = Manager();
    const SceneHandle scene = Manager().LoadScene("Game");
    EXPECT_FALSE(scene.IsDone());
    Frames(2);
    EXPECT_TRUE(scene.IsDone());
    ASSERT_TRUE(before);
    EXPECT_EQ(before->GetNode().id, "MonoSingleton:ResourceManager");
}

TEST_F(ResourceManagerTest, ADamagedInstallationIsReportedAndNeverUsed) {
    std::string bytes = *ReadFile(assets + "/package/old.bundle");
    // One flipped bit leaves the size as it was, so a check of the size alone would miss it.
    bytes[40] ^= 1;
    Put(assets + "/package/old.bundle", bytes);
    Boot(PlayMode::Offline);
    EXPECT_EQ(TextOf("Changed"), "(none)");
    EXPECT_EQ(Logged("old.bundle is missing or damaged"), 1);

    // Without its manifest the start still completes, as `Boot` checks, and it is the update that
    // fails.
    RemoveFile(assets + "/package/1.manifest");
    Boot(PlayMode::Offline);
    EXPECT_FALSE(Update());
}

TEST_F(ResourceManagerTest, TheSimulatedBuildReadsLooseFiles) {
    const std::string file = dataFolder.Path() + "/a note.xml";
    // The file itself is written only after update and download have succeeded, so its text can
    // only have been read on loading.
    Put(SimulatedBuild::ManifestPath(assets, "GameData"), SimulatedBuild::ToManifest({{"data/Loose.xml", file}}));
    Boot(PlayMode::EditorSimulate);
    EXPECT_TRUE(Update() && Download());
    Put(file, "<Note text='edited'/>");
    EXPECT_EQ(TextOf("Loose"), "edited");
}

TEST_F(ResourceManagerTest, HostFetchesOnlyWhatIsMissingAndKeepsItForTheNextRun) {
    Put(downloads + "/stale.bundle", "from long ago");
    Boot(PlayMode::Host);
    EXPECT_EQ(Logged("资源包初始化成功！"), 1);
    EXPECT_TRUE(Update());
    // The update alone changes nothing for loaders; the new version takes over once its bundles
    // are there.
    EXPECT_EQ(TextOf("Changed"), "old");
    EXPECT_TRUE(Download());

    EXPECT_EQ(Requests("/Android/version?"), 1);
    EXPECT_EQ(Requests(".bundle"), 2);
    EXPECT_EQ(TextOf("Kept") + TextOf("Changed") + TextOf("Added") + TextOf("Dropped"), "keptnewadded(none)");
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(Logged(fmt::format("开始下载：new.bundle 文件大小：{}", remote["new.bundle"].size())), 1);
    // The stale bundle is gone, and kept.bundle is not here because it is used from the installed
    // package.
    EXPECT_THAT(ListFiles(downloads), ElementsAre("2.manifest", "added.bundle", "new.bundle", "version"));

    Boot(PlayMode::Host);
    EXPECT_EQ(TextOf("Changed"), "new");
    EXPECT_TRUE(Update() && Download());
    // The count runs on across starts: still 2, so the second run fetched nothing and had the new
    // content even before its update.
    EXPECT_EQ(Requests(".bundle"), 2);

    // The right size with the wrong bytes: only the checksum can tell, and this one bundle is
    // fetched again, which makes 3.
    Put(downloads + "/new.bundle", std::string(remote["new.bundle"].size(), 'x'));
    Boot(PlayMode::Host);
    EXPECT_TRUE(Update() && Download());
    EXPECT_EQ(Requests(".bundle"), 3);
    EXPECT_EQ(TextOf("Changed"), "new");

    // The server still offers version 2 and its files are on disk, but a newly installed program
    // must not start on downloads made for an earlier one.
    Ship("3");
    Boot(PlayMode::Host);
    EXPECT_EQ(TextOf("Changed"), "old") << "a new program starts on its own content";
}

TEST_F(ResourceManagerTest, WebKeepsNoFiles) {
    Boot(PlayMode::Web);
    Manager().downloadingMaxNum = 1;
    EXPECT_TRUE(Update() && Download());
    EXPECT_EQ(TextOf("Kept") + TextOf("Changed"), "keptnew");
    // The version, the manifest and two bundles, one at a time.
    EXPECT_EQ(Requests("/Web/"), 4);
    EXPECT_FALSE(PathExists(downloads));
}

TEST_F(ResourceManagerTest, ABadVersionOrManifestIsRefusedAndARetryWorks) {
    Boot(PlayMode::Host, "http://127.0.0.1:1");
    EXPECT_FALSE(Update());
    EXPECT_EQ(Logged("版本号更新失败，可能是找不到服务器"), 1);

    const std::string good = remote["2.manifest"];
    // Each body replaces one file and must be refused before anything is written. Among them are
    // names that climb out of the folder or are absolute, a bundle called like the version file,
    // two bundles of one name, a path with markup in it, sizes with eight nines put before their
    // digits, and a manifest of another package or version.
    const std::pair<std::string, std::string> cases[] = {
        {"version", "../../2"},
        {"version", ""},
        {"version", "<html>Sign in to this network</html>"},
        {"2.manifest", good.substr(0, good.size() / 2)},
        {"2.manifest", Replace(good, "new.bundle", "../../save.bundle")},
        {"2.manifest", Replace(good, "new.bundle", "/tmp/new.bundle")},
        {"2.manifest", Replace(good, "new.bundle", "version")},
        {"2.manifest", Replace(good, "added.bundle", "new.bundle")},
        {"2.manifest", Replace(good, "data/Kept.xml", "&quot;/&gt;")},
        {"2.manifest", Replace(good, "size=\"", "size=\"99999999")},
        {"2.manifest", Replace(good, "GameData", "Other")},
        {"2.manifest", Replace(good, "version=\"2", "version=\"../2")},
    };
    // One start serves all cases, so each refusal must leave the manager able to try again.
    Boot(PlayMode::Host);
    for (const auto& [file, body] : cases) {
        logLines.clear();
        Spoil(file, [body = body](httplib::Response& response) { response.body = body; });
        EXPECT_FALSE(Update()) << body;
        EXPECT_EQ(Logged(file == "version" ? "版本号更新失败" : "Mainfest更新失败！"), 1) << body;
        EXPECT_THAT(ListFiles(downloads), IsEmpty());
    }
    Spoil("", nullptr);
    EXPECT_TRUE(Update() && Download());
}

TEST_F(ResourceManagerTest, ABadBundleIsTriedFourTimesAndNeverPutInPlace) {
    // In turn: an error status, a connection cut in the middle, one byte too few, some too many,
    // and the right length with one bit changed.
    const Fault faults[] = {
        [](httplib::Response& response) { response.status = 503; },
        [](httplib::Response& response) { LocalServer::CutShort(response, std::exchange(response.body, {})); },
        [](httplib::Response& response) { response.body.pop_back(); },
        [](httplib::Response& response) { response.body += "more"; },
        [](httplib::Response& response) { response.body[50] ^= 1; },
    };
    Boot(PlayMode::Host);
    for (const Fault& spoil : faults) {
        logLines.clear();
        Spoil("new.bundle", spoil);
        EXPECT_TRUE(Update());
        // This is the name of a first draft. A leftover there must neither stop the download nor
        // remain after it.
        Put(downloads + "/new.bundle.1.part", "left by a run that was stopped");
        EXPECT_FALSE(Download());
        // The first try and three more.
        EXPECT_EQ(Requests("new.bundle"), 4);
        EXPECT_EQ(Logged("下载失败:new.bundle错误信息:"), 1);
        EXPECT_EQ(Logged("下载结束：False"), 1);
        EXPECT_TRUE(std::ranges::is_sorted(progress));
        // The good bundle stays although the download as a whole failed, so the retry below has
        // only new.bundle to fetch.
        EXPECT_THAT(ListFiles(downloads), ElementsAre("2.manifest", "added.bundle", "version"));
        // A half-complete version is not used; the old content stays in force.
        EXPECT_EQ(TextOf("Changed"), "old");
    }
    Spoil("", nullptr);
    EXPECT_TRUE(Update() && Download());
    EXPECT_EQ(Requests(".bundle"), 1);
    EXPECT_EQ(TextOf("Changed"), "new");
}

TEST_F(ResourceManagerTest, ADownloadNeverGoesThroughALinkPlantedInItsFolder) {
    const std::string elsewhere = dataFolder.Path() + "/elsewhere", mine = elsewhere + "/mine";
    Put(mine, "mine");
    Boot(PlayMode::Host);
    // The links are planted after the update, so that it is the download itself that meets them.
    EXPECT_TRUE(Update());
    // At the names of the first drafts: links to a file, and to where none is yet.
    for (const std::string draft : {"added.bundle.1.part", "new.bundle.1.part"})
        ASSERT_EQ(symlink(mine.c_str(), (downloads + "/" + draft).c_str()), 0);
    // These lead to nothing yet: a write through one would create a file in the other folder,
    // which the listing below would show.
    for (const std::string draft : {"added.bundle.2.part", "new.bundle.2.part"})
        ASSERT_EQ(symlink((elsewhere + "/" + draft).c_str(), (downloads + "/" + draft).c_str()), 0);
    EXPECT_TRUE(Download());
    EXPECT_THAT(ListFiles(elsewhere), ElementsAre("mine"));
    EXPECT_EQ(ReadFile(mine), "mine");
    // `symlink_status` does not follow links, so a link moved into the bundle's place would show
    // here.
    for (const char* bundle : {"/added.bundle", "/new.bundle"})
        EXPECT_TRUE(std::filesystem::symlink_status(downloads + bundle).type() == std::filesystem::file_type::regular);
    EXPECT_EQ(TextOf("Changed") + TextOf("Added"), "newadded");
}

TEST_F(ResourceManagerTest, WhatStandsInTheWayOfTheDownloadsIsPassedByOrMovedAsideAndTheyAreKeptAgain) {
    const std::string outer = dataFolder.Path() + "/downloads", elsewhere = dataFolder.Path() + "/elsewhere";
    const std::string theirs = elsewhere + "/theirs";
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link at the package's folder", [&] { ASSERT_EQ(symlink(elsewhere.c_str(), downloads.c_str()), 0); }},
        {"a file at the package's folder", [&] { Put(downloads, "a file"); }},
        {"a folder at a bundle's name", [&] { MakeParentFolders(downloads + "/added.bundle/planted/file"); }},
        {"a link at the downloads",
         [&] {
             // `remove` takes away a folder only if it is empty, which this one still is at that
             // point.
             std::filesystem::remove(outer);
             ASSERT_EQ(symlink(elsewhere.c_str(), outer.c_str()), 0);
         }},
        {"links at the names of all drafts, and other names of a file at those of a bundle and the version",
         [&] {
             MakeParentFolders(downloads + "/file");
             for (const char* bundle : {"added.bundle", "new.bundle"}) {
                 for (int n = 1; n <= 8; ++n) {
                     const std::string draft = fmt::format("{}.{}.part", bundle, n);
                     ASSERT_EQ(symlink((elsewhere + "/" + draft).c_str(), (downloads + "/" + draft).c_str()), 0);
                 }
             }
             // Hard links look like ordinary files, so a check for symbolic links does not find
             // them. Writing into one in place would change the other file too; the name has to be
             // given to a new file instead.
             for (const char* name : {"/added.bundle", "/version"})
                 ASSERT_EQ(link(theirs.c_str(), (downloads + name).c_str()), 0);
         }},
    };
    for (const auto& [planted, plant] : plants) {
        SCOPED_TRACE(planted);
        std::filesystem::remove_all(outer);
        std::filesystem::remove_all(elsewhere);
        Put(theirs, "theirs");
        // Makes the downloads folder but not the package's folder in it, so that a plant can take
        // that name.
        MakeParentFolders(downloads);
        plant();

        Boot(PlayMode::Host);
        EXPECT_TRUE(Update() && Download());
        EXPECT_EQ(TextOf("Changed") + TextOf("Added"), "newadded");
        EXPECT_THAT(ListFiles(elsewhere), ElementsAre("theirs"));
        EXPECT_EQ(ReadFile(theirs), "theirs");
        // Nothing was spoiled; this only resets the count, so that the second run can be seen to
        // fetch no bundle. The downloads must have been kept despite what was planted.
        Spoil("", nullptr);
        Boot(PlayMode::Host);
        EXPECT_TRUE(Update() && Download());
        EXPECT_EQ(Requests(".bundle"), 0);
    }
}

TEST_F(ResourceManagerTest, TheCleanUpNeverGoesThroughALinkPlantedOnTheWayToItsFolder) {
    const std::string outer = dataFolder.Path() + "/downloads";
    for (const std::string& linked : {downloads, outer}) {
        SCOPED_TRACE(linked);
        // Clears what the round before left, its link included; `remove_all` does not follow
        // links.
        std::filesystem::remove_all(outer);
        Boot(PlayMode::Host);
        ASSERT_TRUE(Update());
        ASSERT_TRUE(Download());
        // What the link leads to holds the whole package, as a copy of the folder would, and files of its own.
        const TemporaryFolder elsewhere;
        // The moved folder keeps its own name. When the outer folder is the one linked, the
        // package lies one level deeper, in GameData.
        const std::string target = elsewhere.Path() + "/" + std::filesystem::path(linked).filename().string();
        std::filesystem::rename(linked, target);
        const std::string package = linked == outer ? target + "/GameData" : target;
        Put(package + "/mine.txt", "mine");
        Put(package + "/deeper/mine.txt", "mine");
        ASSERT_EQ(symlink(target.c_str(), linked.c_str()), 0);
        const std::vector<std::string> before = ListFiles(elsewhere.Path());

        Boot(PlayMode::Host);
        // Whether these succeed is left open; what counts is that nothing behind the link is
        // deleted or added.
        Update();
        Download();
        EXPECT_EQ(ListFiles(elsewhere.Path()), before);
        EXPECT_EQ(ReadFile(package + "/mine.txt"), "mine");
    }
}

TEST_F(ResourceManagerTest, ASlowServerTimesOutAndARetryWorks) {
    Boot(PlayMode::Host);
    // The server's handler waits on this flag. It is shared because the handler may still be using
    // it after the manager has given up on the request.
    const auto released = std::make_shared<std::atomic<bool>>(false);
    Spoil("new.bundle", [released](httplib::Response&) { released->wait(false); });
    Manager().timeout = 1;
    Manager().failedTryAgain = 0;
    EXPECT_TRUE(Update());
    EXPECT_FALSE(Download());

    *released = true;
    // Wakes the handler that is still waiting. The flag stays true, so the fault, though still
    // set, lets the retry pass at once.
    released->notify_all();
    Manager().timeout = 60;
    EXPECT_TRUE(Update() && Download());
}

TEST_F(ResourceManagerTest, TheCacheKnowsNamesAloneAndKeepsMisses) {
    Boot(PlayMode::Offline);
    std::vector<std::shared_ptr<Note>> loaded;
    const auto keep = [&](std::shared_ptr<Note> note) { loaded.push_back(std::move(note)); };
    Manager().LoadScriptableAsync<Note>("Kept", keep);
    EXPECT_THAT(loaded, IsEmpty());
    Frames(4);
    // Already in the cache, so the callback runs within the call: no frame passes before both
    // entries are checked.
    Manager().LoadScriptableAsync<Note>("Kept", keep);
    const auto note = Manager().LoadScriptableSync<Note>("Kept");
    EXPECT_EQ(note->text, "kept");
    EXPECT_THAT(loaded, ElementsAre(note, note));
    // The cached note is found by its name, but as it is not of the type asked for the answer is
    // null.
    EXPECT_FALSE(Manager().LoadScriptableSync<YooConfig>("Kept"));
    EXPECT_FALSE(Manager().LoadResSync<Sprite>("Kept"));

    EXPECT_FALSE(Manager().LoadScriptableSync<Note>("Late"));
    AddFile("data/Late.xml", "<Note text='late'/>");
    // The file exists by now, but the earlier miss is remembered until `Release` empties the
    // cache.
    EXPECT_FALSE(Manager().LoadScriptableSync<Note>("Late"));
    Manager().Release();
    EXPECT_TRUE(Manager().LoadScriptableSync<Note>("Late"));
    EXPECT_EQ(Manager().LoadScriptableSync<Note>("Kept")->text, "kept");
}

TEST_F(ResourceManagerTest, TheTemplateLoadersGiveTheComponentOrNothing) {
    AddFile("templates/a.xml", "<templates><template name='radio'><audio volume='0.5'/></template></templates>");
    std::vector<Ref<AudioSource>> loaded;
    for (const char* name : {"radio", "absent"}) {
        Manager().LoadTemplateAsync<AudioSource>(name, [&](Ref<AudioSource> source) { loaded.push_back(source); });
    }
    Frames(2);
    const Ref<AudioSource> radio = Manager().LoadTemplateSync<AudioSource>("radio");
    EXPECT_EQ(radio->volume, 0.5f);
    // The callback comes for a missing template too, with a null reference. The other result
    // equals the one loaded synchronously, so both calls give the same component.
    EXPECT_THAT(loaded, ElementsAre(radio, nullptr));
    EXPECT_FALSE(Manager().LoadTemplateSync<AudioSource>("absent"));
}

TEST_F(ResourceManagerTest, TheBuiltInQueryComparesTheCrcOnlyWhenAsked) {
    Boot(PlayMode::Offline);
    const ResourceManager::GameQueryServices query;
    EXPECT_TRUE(query.Query("GameData", "old.bundle", "2"));
    EXPECT_FALSE(query.Query("Other", "old.bundle", "1"));
    // The switch belongs to the class, not to one object, so it also affects the query made
    // before. Until then "2" passes although the list says 1.
    ResourceManager::GameQueryServices::CompareFileCRC() = true;
    EXPECT_TRUE(query.Query("GameData", "old.bundle", "1"));
    EXPECT_FALSE(query.Query("GameData", "old.bundle", "2"));
}

}  // namespace
}  // namespace ember
