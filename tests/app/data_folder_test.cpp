// The game's files in the data folder, when something other than the game stands in their way.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "app/game.h"
#include "app/game_test.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "engine/language/language.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "foundation/save/save_keeper.h"
#include "foundation/state/game_set.h"
#include "platform/json.h"
#include "platform/sandbox/analytics/records.h"
#include "platform/sandbox/device/phone.h"
#include "support/held_file.h"
#include "support/killed_writer.h"
#include "support/read_only.h"

namespace ember {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Helpers to reach the data folder's files and the player's money, the value by which these tests
// tell which save was read.
class DataFolderTest : public GameTest {
protected:
    std::string PathOf(const std::string& name) const { return DataFolder() + "/" + name; }
    // Parsed out of the state that the driver hands over, and not taken from the field that
    // SetMoney writes.
    int Money() const { return Json::Parse(State())["Money"].Int(); }
    // Changes the running game's data and asks for no save, so it reaches the disk only through
    // the game's own saving.
    static void SetMoney(int money) { GameSet::instance().userData->Money = money; }
};

/// What the file or folder at a name of the data folder is written by.
struct Writer {
    // A bare pointer, so it has to point at text that outlives the table, as a string literal
    // does.
    const char* name;
    // Called between Start and Stop, since the writers go through the running game's services.
    std::function<void()> write;
    /// A link beside a store is moved aside, to this name, and not used.
    const char* asideName = nullptr;
};

void WriteAnalytics(sandbox::Service service) {
    App<sandbox::Records>().Write(service, "event", "Planted");
}

// The last two rows plant the link at a folder's name instead of a file's. Only the two files
// beside save.db have an aside name; for the other rows the link has to stay where it was planted.
const Writer writers[] = {
    {"logs/emberloft.log", [] { Log::Warning("a line"); }},
    {"analytics/mobile.jsonl", [] { WriteAnalytics(sandbox::Service::Mobile); }},
    {"analytics/product.jsonl", [] { WriteAnalytics(sandbox::Service::Product); }},
    {"analytics/attribution.jsonl", [] { WriteAnalytics(sandbox::Service::Attribution); }},
    {"analytics/social.jsonl", [] { WriteAnalytics(sandbox::Service::Social); }},
    {"save.db", [] { GameSet::instance().SaveUserData(); }},
    {"save.db-wal", [] { GameSet::instance().SaveUserData(); }, "save.db-wal.linked-1"},
    {"save.db-shm", [] { GameSet::instance().SaveUserData(); }, "save.db-shm.linked-1"},
    {"sandbox.db", [] { App<sandbox::PhoneStorage>().Set("planted", "1"); }},
    {"preferences.db", [] { App<Preferences>().SetInt("planted", 1); }},
    {"protected.db", [] { App<ProtectedStore>().Set("planted", "1"); }},
    {"logs", [] { Log::Warning("a line"); }},
    {"analytics", [] { WriteAnalytics(sandbox::Service::Product); }},
};

TEST_F(DataFolderTest, NothingIsWrittenMadeOrChangedThroughALinkPlantedAtTheNameOfAnyOfItsFilesOrFolders) {
    // Each writer gets a fresh pair of folders, so that what one leaves behind cannot affect the
    // next.
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const TemporaryFolder folder, outside;
        const std::string target = outside.Path() + "/target";
        ASSERT_TRUE(WriteFile(target, "outside"));
        // Sets a known mode whatever the umask is, so that a change of rights through the link
        // shows as well as a change of bytes.
        chmod(target.c_str(), 0644);
        // Tells a folder by its missing extension: logs has none, while save.db-wal has .db-wal.
        const bool isFolder = !std::filesystem::path(writer.name).has_extension();
        MakeParentFolders(folder.Path() + "/" + writer.name);
        // A folder's name links to the whole outside folder, a file's name to the one file in it.
        ASSERT_EQ(symlink((isFolder ? outside.Path() : target).c_str(), (folder.Path() + "/" + writer.name).c_str()),
                  0);

        Start({.dataFolder = folder.Path(), .scene = "Game"});
        Wait(2);
        writer.write();
        Stop();

        // A file made through a folder link would show up in this list beside the target.
        EXPECT_EQ(ListFiles(outside.Path()), std::vector<std::string>{"target"});
        EXPECT_EQ(ReadFile(target), "outside");
        struct stat status {};
        stat(target.c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0644U);
        // For save.db-wal the link is looked for at save.db-wal.linked-1, for save.db at save.db
        // itself.
        EXPECT_TRUE(
            std::filesystem::is_symlink(folder.Path() + "/" + (writer.asideName ? writer.asideName : writer.name)));
    }
}

TEST_F(DataFolderTest, NoPlainFileIsWrittenThroughAnotherNameThatAlsoReachesIt) {
    // The databases are held to the same by their store.
    std::vector<Writer> files;
    // Leaves the log and the four jsonl files: logs and analytics have no extension, and .db,
    // .db-wal and .db-shm all start with .db.
    std::ranges::copy_if(writers, std::back_inserter(files), [](const Writer& writer) {
        const std::filesystem::path name(writer.name);
        return name.has_extension() && !name.extension().string().starts_with(".db");
    });
    files.push_back({SaveKeeper::goodCopyName.data(), [this] { Wait(61); }});  // A run's first good copy.
    for (const Writer& writer : files) {
        SCOPED_TRACE(writer.name);
        const TemporaryFolder folder;
        // Both names lie in one temporary folder, since a hard link cannot cross file systems. The
        // target is outside data, so the game reaches it only by the linked name.
        const std::string target = folder.Path() + "/target", linked = folder.Path() + "/data/" + writer.name;
        ASSERT_TRUE(WriteFile(target, "outside"));
        chmod(target.c_str(), 0644);
        MakeParentFolders(linked);
        // A hard link looks like a plain file, so a check for symbolic links would not notice it.
        // Writing in place would change the target too, so the game has to give the name a file of
        // its own.
        ASSERT_EQ(link(target.c_str(), linked.c_str()), 0);

        // With a save, so that the good copy is not read at the start and set aside as unreadable.
        Start({.dataFolder = folder.Path() + "/data", .state = R"({"isTeachCom": true})", .scene = "Game"});
        Wait(2);
        writer.write();
        Stop();

        EXPECT_EQ(ReadFile(target), "outside");
        struct stat status {};
        stat(target.c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0644U);
    }
}

TEST_F(DataFolderTest, ASaveThatAnotherProgramHoldsIsWaitedForAndElseTheGameTellsWhyAndDoesNotStart) {
    StartGame(R"({"isTeachCom": true, "Money": 70})");
    // The same save with 50 in place of 70, so that the money after the last start tells which of
    // the two was read.
    const std::string goodCopy = Json::Parse(State()).Patched(Json::Object({{"Money", 50}})).Dump();
    Stop();
    // Written after the stop, so that the running game cannot replace it with a good copy of its
    // own.
    ASSERT_TRUE(WriteFile(PathOf(std::string(SaveKeeper::goodCopyName)), goodCopy));
    const std::optional<std::string> stored = ReadFile(PathOf("save.db"));
    std::string told;
    {
        // Held for longer than the start is willing to wait, so Restart has to throw.
        const HeldFile held(PathOf("save.db"), 60);
        ASSERT_TRUE(held.IsHeld());
        try {
            Restart();
            ADD_FAILURE() << "the game started";
        } catch (const CannotStart& error) {
            EXPECT_THAT(error.what(), HasSubstr("another program"));
            told = error.forPlayer;
        }
    }
    EXPECT_EQ(ReadFile(PathOf("save.db")), stored);
    EXPECT_EQ(ReadFile(PathOf(std::string(SaveKeeper::goodCopyName))), goodCopy);
    // A save in use must not be taken for a broken one, so no file may have been set aside under
    // such a name.
    EXPECT_THAT(ListFiles(DataFolder()), Not(Contains(HasSubstr("unreadable"))));
    EXPECT_THAT(ListFiles(DataFolder()), Not(Contains(HasSubstr("damaged"))));

    // A program that lets go within the wait is waited for.
    {
        // Let go after a second, which is within the start's wait, so this Restart must not throw.
        const HeldFile held(PathOf("save.db"), 1);
        ASSERT_TRUE(held.IsHeld());
        Restart();
    }
    EXPECT_EQ(Money(), 70);
    EXPECT_EQ(told, Translate("Boot_SaveInUse"));
    Wait(5);
    EXPECT_EQ(Logged("Save_"), 0);
}

TEST_F(DataFolderTest, TheStartWaitsOnceForEveryStoreThatAnotherProgramHoldsAndTheGamePlays) {
    StartGame(R"({"isTeachCom": true, "Money": 70})");
    App<ProtectedStore>().Set("Token", "t");
    Stop();
    std::vector<std::unique_ptr<HeldFile>> held;
    // The save itself is left out, since a hold on save.db stops the start, as the test above
    // shows.
    for (const char* name : {"sandbox.db", "preferences.db", "protected.db"}) {
        held.push_back(std::make_unique<HeldFile>(PathOf(name), 60));
        ASSERT_TRUE(held.back()->IsHeld()) << name;
    }
    const auto start = std::chrono::steady_clock::now();
    Restart();
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    // Waiting for the three stores in turn would take three times the lock wait, which is over
    // this limit.
    EXPECT_LT(waited.count(), 2 * SaveStore::lockWaitSeconds);
    EXPECT_EQ(App<ProtectedStore>().GetCondition(), SaveStore::Condition::InUse);
    Wait(2);
    EXPECT_EQ(Money(), 70);
}

/// Whatever lies beside the stores' files.
TEST_F(DataFolderTest, ASaveInAFolderThatCouldOnlyBeReadIsKeptAgainWithinAMinuteOfItsBeingGivenBack) {
    // In the second round SetAndDie leaves files beside the databases, and the read-only start has
    // to cope with them.
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "journals and indexes left by a kill" : "nothing beside");
        const TemporaryFolder folder;
        Start({.dataFolder = folder.Path(), .state = R"({"isTeachCom": true, "Money": 70})", .scene = "Game"});
        Wait(1);
        Stop();
        for (const char* name : {"save.db", "sandbox.db"}) {
            if (isKilled) SetAndDie(folder.Path() + "/" + name, "left by a kill", "1");
        }
        {
            // As on a disk that can only be read: the folder and every file in it.
            std::vector<std::string> names{""};
            for (const std::string& file : ListFiles(folder.Path())) names.push_back(file);
            const ReadOnly readOnly(folder.Path(), names);
            // File modes do not bind a process that runs as root, for example, and then the case
            // cannot be set up.
            if (!readOnly.Binds()) GTEST_SKIP() << "nothing here can make a file read-only";
            Start({.dataFolder = folder.Path(), .scene = "Game"});
            Wait(1);
            EXPECT_EQ(Money(), 70);
            // Changed while the folder refuses writes, so at first the 80 is in memory alone.
            SetMoney(80);
            Wait(5);
        }
        // The end of the block has given the folder back while the game runs on. These 60 seconds
        // are the minute in the test's name.
        Wait(60);
        EXPECT_FALSE(GameSet::instance().IsSaveFailing());
        EXPECT_TRUE(App<sandbox::PhoneStorage>().Set("written", "1"));
        Stop();
        // A new start on the same folder, so that the 80 and the written key have to come from the
        // disk.
        Start({.dataFolder = folder.Path(), .scene = "Game"});
        Wait(1);
        EXPECT_EQ(Money(), 80);
        EXPECT_EQ(App<sandbox::PhoneStorage>().Get("written"), "1");
        Stop();
    }
}

TEST_F(DataFolderTest, ANewGameInAFolderThatCouldOnlyBeReadIsKeptWithinAMinuteOfItsBeingGivenBack) {
    // No save is there yet to be opened read-only: the store has nothing at all to write to until the folder is given
    // back.
    const TemporaryFolder folder;
    {
        const ReadOnly readOnly(folder.Path(), {""});
        if (!readOnly.Binds()) GTEST_SKIP() << "nothing here can make a folder read-only";
        Start({.dataFolder = folder.Path(), .scene = "Game"});
        Wait(2);
        GameSet::instance().userData->isTeachCom = true;
        SetMoney(80);
        Wait(5);
        // The failure is reported while the folder refuses writes. It has to clear after the wait
        // below without any call from the test, which shows that the game keeps trying.
        EXPECT_TRUE(GameSet::instance().IsSaveFailing());
    }
    Wait(60);
    EXPECT_FALSE(GameSet::instance().IsSaveFailing());
    Restart();
    EXPECT_EQ(Money(), 80);
}

}  // namespace
}  // namespace ember
