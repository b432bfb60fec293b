/*
 * Puts the stores, the capped file, the folder lock and the file helpers to work in a real data
 * folder and spoils that folder on purpose: with damaged bytes, a full disk, read-only files,
 * locks, links and killed writers. A test either goes through App<...>() and calls Restart() to
 * stand for a new run, or builds a SaveStore itself and lets it go out of scope before it looks at
 * the files. The program's own fsync reports to a shared watch, which SyncsWhile arms around one
 * action, so that the order of syncs and renames can be checked.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/run_mode.h"
#include "engine/storage/capped_file.h"
#include "engine/storage/files.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/log_file.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/held_file.h"
#include "support/killed_writer.h"
#include "support/read_only.h"

namespace ember {
namespace {
// Declared ahead because fsync below calls it, while its definition needs the types that follow.
void NoteSync(int file);
}  // namespace
}  // namespace ember

// Every fsync of this program passes here first, so that a test can tell what reached the disk, and when.
extern "C" int fsync(int file) {
    // RTLD_NEXT looks past this definition to the next one in load order; a plain call to fsync
    // here would call itself without end.
    static const auto passOn = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    // Noted before the real sync, so the record shows what stood at the watched path when the sync
    // was asked for.
    ember::NoteSync(file);
    return passOn(file);
}

namespace ember {
namespace {

using Condition = SaveStore::Condition;

class StorageTest : public EngineTest {
protected:
    // An empty name gives the folder itself with a slash at the end.
    std::string PathOf(const std::string& name) const { return dataFolder.Path() + "/" + name; }
};

// The inode number shows whether a name still leads to the same file: a rename over the name
// changes it, writing in place does not. lstat gives a link's own number instead of its target's,
// and 0 stands for nothing there.
ino_t FileNumberAt(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// One fsync of this program: the file or folder that it synced, and the file that stood at the watched path then.
struct Sync {
    ino_t synced = 0;
    ino_t atPath = 0;
    bool operator==(const Sync&) const = default;
};

// Shared by fsync, which any thread may call, and SyncsWhile; the mutex guards both path and seen.
// An empty path means that nothing is being watched.
struct SyncWatch {
    std::mutex mutex;
    std::string path;
    std::vector<Sync> seen;
};

// Built at the first call, so even an fsync made while other statics are still being set up finds
// a finished watch.
SyncWatch& Watch() {
    static SyncWatch watch;
    return watch;
}

void NoteSync(int file) {
    SyncWatch& watch = Watch();
    const std::lock_guard lock(watch.mutex);
    struct stat status {};
    if (!watch.path.empty() && fstat(file, &status) == 0)
        watch.seen.push_back({status.st_ino, FileNumberAt(watch.path)});
}

/// The syncs that `act` makes, each with what stood at `path` at that moment.
std::vector<Sync> SyncsWhile(const std::string& path, const std::function<void()>& act) {
    SyncWatch& watch = Watch();
    {
        // Held for the setup alone: the syncs that `act` makes lock the same mutex in NoteSync, so
        // keeping it during act() would block them forever.
        const std::lock_guard lock(watch.mutex);
        watch.path = path;
        watch.seen.clear();
    }
    act();
    const std::lock_guard lock(watch.mutex);
    // Ends the recording. The returned copy of seen is made before the lock is released.
    watch.path.clear();
    return watch.seen;
}

TEST_F(StorageTest, ValuesOutliveTheRunAndEachStoreIsItsOwn) {
    // The length is given because the text holds a zero byte, where a plain conversion would stop:
    // 26 ordinary characters, the zero, the byte 0xff, which is never valid UTF-8, and three bytes
    // for the last character make 31.
    const std::string awkward("'); DROP TABLE entries; --\0\xff剑", 31);
    EXPECT_TRUE(App<SaveStore>().Set(awkward, awkward));
    // A stored empty text must come back as "" and not as nullopt, which stands for an absent key.
    EXPECT_TRUE(App<SaveStore>().Set("empty", {}));
    App<SaveStore>().Set("gone", "1");
    App<SaveStore>().Remove("gone");
    App<Preferences>().SetInt("int", INT_MIN);
    // The quotient is about 5084004.5, which takes eight digits. Kept with only six it would come
    // back as 5084000 and fail the exact comparison below.
    App<Preferences>().SetFloat("float", 16777215.0f / 3.3f);
    App<Preferences>().SetString("text", "words");
    Restart();

    EXPECT_EQ(App<SaveStore>().Get(awkward), awkward);
    EXPECT_EQ(App<SaveStore>().Get("empty"), "");
    EXPECT_EQ(App<SaveStore>().Get("gone"), std::nullopt);
    EXPECT_EQ(App<SaveStore>().Get("text"), std::nullopt);
    EXPECT_EQ(App<Preferences>().GetInt("int"), INT_MIN);
    EXPECT_EQ(App<Preferences>().GetFloat("float"), 16777215.0f / 3.3f);
    // The key exists but holds "words", which is no number, so the fallback is returned.
    EXPECT_EQ(App<Preferences>().GetInt("text", 7), 7);
    EXPECT_EQ(App<Preferences>().GetString("absent", "fallback"), "fallback");
}

TEST_F(StorageTest, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    // Long enough to spread over many pages of the file, so that the cut and the overwritten
    // stretch below fall within the data. The temporary store is closed by the end of the
    // statement, before the bytes are read.
    SaveStore().Set("GameData", std::string(50'000, 'x'));
    const std::string sound = *ReadFile(PathOf("save.db"));
    // Bytes that were never a store, the sound file cut short, and the sound file with bytes 4096
    // to 12287 overwritten, whose beginning still looks right.
    const std::string damaged[] = {std::string(5000, '?'), sound.substr(0, 20'000),
                                   std::string(sound).replace(4096, 8192, 8192, '\xff')};
    int count = 0;
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(WriteFile(PathOf("save.db"), bytes));
        SaveStore store;
        EXPECT_EQ(store.GetCondition(), Condition::Replaced);
        EXPECT_EQ(store.Get("GameData"), std::nullopt);
        EXPECT_TRUE(store.Set("GameData", "new"));
        // Each round adds one message, so after the loop count is also the number of files moved
        // aside.
        EXPECT_EQ(Logged("is damaged"), ++count);
    }
    // The first damaged file must still be whole at damaged-1 after two more were moved aside.
    // EXPECT_TRUE keeps a failure from printing thousands of bytes.
    for (int n = 1; n <= count; ++n) EXPECT_TRUE(ReadFile(PathOf("save.db.damaged-" + ToText(n))) == damaged[n - 1]);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldTextReadableAndALaterWriteWorks) {
    SaveStore().Set("GameData", "old");
    // Optional, so that reset() can give the disk its room back while the same store stays open.
    std::optional<FullDisk> fullDisk(std::in_place);
    SaveStore store;
    // The second write runs only if the first failed, so false means that both did; yet the log
    // below may hold just one message for the two.
    const bool written = store.Set("GameData", "new") || store.Set("GameData", "newer");
    const auto meanwhile = store.Get("GameData");
    fullDisk.reset();

    EXPECT_FALSE(written);
    EXPECT_EQ(meanwhile, "old");
    EXPECT_EQ(Logged("cannot be written"), 1);
    EXPECT_TRUE(store.Set("GameData", "new"));
    EXPECT_EQ(store.Get("GameData"), "new");
}

TEST_F(StorageTest, AFileThatCannotBeOpenedIsLeftAlone) {
    // The slash at the end makes save.db itself one of the parent folders, so a folder stands
    // where the store wants its file.
    MakeParentFolders(PathOf("save.db/"));
    SaveStore store;
    EXPECT_EQ(store.GetCondition(), Condition::Unavailable);
    EXPECT_FALSE(store.Set("GameData", "new"));
    EXPECT_FALSE(PathExists(PathOf("save.db.damaged-1")));
}

/// Each store of the folder is read whenever it can be, and written only where that leaves it whole.
TEST_F(StorageTest, WhatCannotBeWrittenIsStillRead) {
    struct Case {
        const char* name;
        // Names within the data folder; an empty one is the folder itself.
        std::vector<std::string> readOnly;
        /// Whether a kill has left the newest text in the journal beside the file, with the journal's index.
        bool isKilled = false;
        // Taken away after the kill and before anything turns read-only.
        std::vector<std::string> removed;
        /// Files already there may still be written.
        bool canWrite = false;
    };
    const Case cases[] = {
        {"the folder, with no room for a journal", {""}},
        {"the folder and the files", {"", "save.db", "preferences.db"}},
        {"the files", {"save.db", "preferences.db"}},
        {"the folder after a kill", {""}, true, {}, true},
        {"the folder after a kill, with no room for the index", {""}, true, {"save.db-shm"}, true},
        {"every file after a kill", {"", "save.db", "save.db-wal", "save.db-shm", "preferences.db"}, true},
        {"every file after a kill, with no room for the index",
         {"", "save.db", "save.db-wal", "preferences.db"},
         true,
         {"save.db-shm"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Clears what the round before left, so that no old journal is played into this one.
        for (const std::string& file : ListFiles(dataFolder.Path())) RemoveFile(PathOf(file));
        App<SaveStore>().Set("GameData", "old");
        App<Preferences>().SetInt("Volume", 7);
        Restart();
        if (test.isKilled) SetAndDie(PathOf("save.db"), "GameData", "new");
        for (const std::string& file : test.removed) RemoveFile(PathOf(file));
        // After a kill the newest text lies in the journal, so "the folder after a kill" must read
        // "new", and, as its files can be written, ends with "newer". "the files" reads "old"
        // throughout.
        const std::string stored = test.isKilled ? "new" : "old";
        const std::string kept = test.canWrite ? "newer" : stored;
        {
            const ReadOnly readOnly(dataFolder.Path(), test.readOnly);
            // Where the protection has no effect the writes below would succeed, and the checks
            // would fail for a reason that has nothing to do with the store.
            if (!readOnly.Binds()) GTEST_SKIP() << "nothing here can make a file read-only";
            StartLogFile();
            Log::Warning("a line with nowhere to go");
            EXPECT_EQ(App<SaveStore>().GetCondition(), Condition::Sound);
            EXPECT_EQ(App<SaveStore>().Get("GameData"), stored);
            EXPECT_EQ(App<SaveStore>().Set("GameData", "newer"), test.canWrite);
            EXPECT_EQ(App<SaveStore>().Get("GameData"), kept);
            EXPECT_EQ(App<Preferences>().GetInt("Volume"), 7);
            App<Preferences>().SetInt("Volume", 8);
            // Inside the block, so that the stores also close while the files are still read-only.
            Restart();
        }
        EXPECT_EQ(App<SaveStore>().Get("GameData"), kept);
        // The 8 was never stored, not even where save.db could be written, because the kill leaves
        // a journal beside save.db alone.
        EXPECT_EQ(App<Preferences>().GetInt("Volume"), 7);
        EXPECT_EQ(Logged("is damaged"), 0);
        EXPECT_TRUE(App<SaveStore>().Set("GameData", "newest"));
        Restart();
    }
}

/// As a file system that turns read-only under the running game: what the store had open refuses its writes.
TEST_F(StorageTest, FilesThatTurnReadOnlyWhileTheyAreOpenFailTheWritesAndTheRunGoesOn) {
    SaveStore().Set("GameData", "old");
    SetAndDie(PathOf("save.db"), "GameData", "new");
    // The store works in a child process, so that a signal raised by a refused write ends the
    // child and shows up as a failed check, not as the end of the whole test program.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveStore store;
        const bool before = store.Set("GameData", "newer");
        // The empty name is the folder. The files are listed after the store has opened and
        // written, so those it keeps beside save.db are included.
        std::vector<std::string> names{""};
        for (const std::string& file : ListFiles(dataFolder.Path())) names.push_back(file);
        std::optional<ReadOnly> readOnly(std::in_place, dataFolder.Path(), names);
        // Exit codes: 3 asks the parent to skip, 0 is success, 1 a failed check. _exit leaves
        // without running the exit handlers and destructors copied from the parent, which still
        // needs its folder.
        if (!readOnly->Binds()) _exit(3);
        const bool meanwhile = store.Set("GameData", "lost") || store.Set("GameData", "lost");
        const bool read = store.Get("GameData") == "newer";
        readOnly.reset();
        // The last write goes through the store that was refused before, with no reopening, and
        // its text is what the parent reads at the end.
        _exit(before && !meanwhile && read && store.Set("GameData", "newest") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "nothing here can make a file read-only";
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SaveStore().Get("GameData"), "newest");
}

TEST_F(StorageTest, AFileThatCouldOnlyBeReadIsWrittenAgainSoonAfterItCanBe) {
    struct Case {
        std::vector<std::string> readOnly;
        /// Whether the last text lies in a journal that a killed run left beside the file.
        bool isKilled = false;
    };
    // The journal save.db-wal is named only in killed cases, since otherwise no run has left one.
    const Case cases[] = {
        {{""}}, {{"save.db"}}, {{"", "save.db"}}, {{"save.db-wal"}, true}, {{"", "save.db-wal"}, true},
    };
    for (const auto& [names, isKilled] : cases) {
        SCOPED_TRACE(
            fmt::format("{} read-only, the last {}{}", names.size(), names.back(), isKilled ? ", killed" : ""));
        App<SaveStore>().Set("GameData", "old");
        Restart();
        if (isKilled) SetAndDie(PathOf("save.db"), "GameData", "killed");
        std::optional<ReadOnly> readOnly(std::in_place, dataFolder.Path(), names);
        if (!readOnly->Binds()) GTEST_SKIP() << "nothing here can make a file read-only";
        EXPECT_EQ(App<SaveStore>().Get("GameData"), isKilled ? "killed" : "old");
        EXPECT_FALSE(App<SaveStore>().Set("GameData", "new"));
        readOnly.reset();

        int writes = 0;
        // Counts the failed tries, with Play(1) after each. A store that works at once leaves
        // writes at 0; the bound of 60 ends the loop for one that never recovers.
        while (!App<SaveStore>().Set("GameData", "new") && writes < 60) {
            Play(1);
            ++writes;
        }
        // One more than the retry time, for a try that falls just short of it.
        EXPECT_LE(writes, SaveStore::writeRetrySeconds + 1);
        EXPECT_EQ(App<SaveStore>().Get("GameData"), "new");
        Restart();
        EXPECT_EQ(App<SaveStore>().Get("GameData"), "new");
    }
}

TEST_F(StorageTest, AFileThatAnotherProgramHoldsIsWaitedForAndElseLeftAlone) {
    SaveStore().Set("GameData", "old");
    {
        // A hold of 1 ends while the store waits, so opening takes longer but works. The hold of
        // 60 further down outlasts the wait, and the store gives up.
        const HeldFile held(PathOf("save.db"), 1);
        ASSERT_TRUE(held.IsHeld());
        SaveStore store;
        EXPECT_EQ(store.GetCondition(), Condition::Sound);
        EXPECT_EQ(store.Get("GameData"), "old");
        EXPECT_TRUE(store.Set("GameData", "new"));
    }
    const std::optional<std::string> stored = ReadFile(PathOf("save.db"));
    {
        const HeldFile held(PathOf("save.db"), 60);
        ASSERT_TRUE(held.IsHeld());
        SaveStore store;
        EXPECT_EQ(store.GetCondition(), Condition::InUse);
        EXPECT_EQ(store.Get("GameData"), std::nullopt);
        EXPECT_FALSE(store.Set("GameData", "newer"));
    }
    EXPECT_EQ(ReadFile(PathOf("save.db")), stored);
    EXPECT_EQ(Logged("is damaged"), 0);
    EXPECT_EQ(SaveStore().Get("GameData"), "new");
}

/// Whatever another program holds of the file, the store takes it for in use, neither reads past the hold nor calls the
/// file damaged.
TEST_F(StorageTest, WhatAnotherProgramHoldsOfTheFileIsInUse) {
    struct Case {
        const char* name;
        // The file that the other program locks: the journal's index or the store itself.
        std::string held;
        std::vector<std::string> readOnly;
        /// Whether the last text lies in a journal beside the file, with the journal's index.
        bool isKilled = true;
    };
    const Case cases[] = {
        {"the index of a file that can only be read, locked whole", "save.db-shm", {"save.db"}},
        {"a file with no journal that can only be read, locked whole", "save.db", {"save.db"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The second round begins with the first one's file, which holds "new"; this brings it
        // back to "old".
        SaveStore().Set("GameData", "old");
        if (test.isKilled) SetAndDie(PathOf("save.db"), "GameData", "new");
        const std::optional<std::string> stored = ReadFile(PathOf("save.db"));
        {
            // Declared before the store, so destroyed after it: the store opens and closes
            // entirely under the hold.
            const HeldFile held(PathOf(test.held), 60, HeldFile::Way::Whole);
            ASSERT_TRUE(held.IsHeld());
            const ReadOnly readOnly(dataFolder.Path(), test.readOnly);
            if (!readOnly.Binds()) GTEST_SKIP() << "nothing here can make a file read-only";
            SaveStore store;
            EXPECT_EQ(store.GetCondition(), Condition::InUse);
            EXPECT_EQ(store.Get("GameData"), std::nullopt);
            EXPECT_FALSE(store.Set("GameData", "newer"));
        }
        EXPECT_TRUE(ReadFile(PathOf("save.db")) == stored);
        EXPECT_EQ(Logged("is damaged"), 0);
        EXPECT_EQ(SaveStore().Get("GameData"), test.isKilled ? "new" : "old");
    }
}

TEST_F(StorageTest, AFileIsNeverWrittenThroughALinkPlantedInItsWay) {
    const std::string elsewhere = PathOf("elsewhere"), mine = elsewhere + "/mine";
    ASSERT_TRUE(WriteFile(mine, "mine"));
    // The name at which WriteFile prepares its text before it takes the final name. It holds the
    // thread's number, so the test has to work it out on the thread that writes.
    const std::string draft = fmt::format("{}.{}.part", PathOf("version"), gettid());
    // Four ways to be led astray: a draft name that leads to an existing file, one that leads to a
    // file not there yet, which a plain open would create, a linked folder directly above the
    // file, and one higher up.
    const std::pair<std::string, std::string> links[] = {
        {draft, mine},
        {fmt::format("{}.{}.part", PathOf("manifest"), gettid()), elsewhere + "/new"},
        {PathOf("linked"), elsewhere},
        {PathOf("linked above"), PathOf("")},
    };
    for (const auto& [link, target] : links) ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;

    for (const char* name : {"version", "manifest", "linked/file", "linked above/elsewhere/file"}) {
        EXPECT_FALSE(WriteFile(PathOf(name), "planted")) << name;
    }
    EXPECT_EQ(ListFiles(elsewhere), std::vector<std::string>{"mine"});
    EXPECT_EQ(ReadFile(mine), "mine");
    EXPECT_FALSE(PathExists(PathOf("version")));
    EXPECT_TRUE(std::filesystem::is_symlink(draft)) << "what is in the way is not ours to remove";

    // A draft that a kill left behind is ours, and is replaced.
    RemoveFile(draft);
    ASSERT_TRUE(WriteFile(draft, "left by a kill"));
    EXPECT_TRUE(WriteFile(PathOf("version"), "1.0.1"));
    EXPECT_EQ(ReadFile(PathOf("version")), "1.0.1");
    EXPECT_FALSE(PathExists(draft));
}

TEST_F(StorageTest, AFileThatAnotherNameAlsoReachesIsNeverWrittenThroughIt) {
    const std::string outside = PathOf("elsewhere/theirs"), linked = PathOf("folder/file");
    // Each writer gets a name that is a hard link to a file outside. The first four must leave the
    // file alone, as they would write into it; the last two succeed, because they put a new file
    // at the name.
    const std::pair<const char*, std::function<void()>> writers[] = {
        {"appended", [&] { EXPECT_FALSE(OpenInFolder(linked, O_WRONLY | O_APPEND)); }},
        {"cut", [&] { EXPECT_FALSE(OpenInFolder(linked, O_RDWR | O_TRUNC)); }},
        {"made for its owner",
         [&] {
             const Descriptor file = OpenInFolder(linked, O_RDONLY | O_CREAT, 0600);
             // Runs only if the open wrongly succeeds; the changed mode would then show at the
             // outside file in the check below.
             if (file) fchmod(file.Get(), 0600);
             EXPECT_FALSE(file);
             EXPECT_EQ(errno, ELOOP);
         }},
        {"capped", [&] { CappedFile(linked, 100).AppendLine("a line"); }},
        {"replaced whole", [&] { EXPECT_TRUE(WriteFile(linked, "ours")); }},
        {"made anew",
         [&] {
             std::FILE* file = OpenNewFile(linked);
             ASSERT_TRUE(file);
             std::fputs("ours", file);
             std::fclose(file);
         }},
    };
    for (const auto& [how, write] : writers) {
        SCOPED_TRACE(how);
        // Written anew each round, so that a change by one writer cannot be mistaken for the next
        // one's.
        ASSERT_TRUE(WriteFile(outside, "theirs"));
        chmod(outside.c_str(), 0644);
        MakeParentFolders(linked);
        // link() refuses a name that is taken, and the round before left a file here.
        RemoveFile(linked);
        ASSERT_EQ(link(outside.c_str(), linked.c_str()), 0);
        write();
        EXPECT_EQ(ReadFile(outside), "theirs");
        struct stat status {};
        stat(outside.c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0644U);
    }
    // Reading it changes nothing.
    EXPECT_TRUE(OpenInFolder(outside, O_RDONLY));
}

TEST_F(StorageTest, ACappedFileStaysUnderItsCapWhenAFolderStandsAtItsFullName) {
    // A full file is moved to lines.1.txt. A folder with something in it cannot be replaced by a
    // rename, so that step fails every time.
    MakeParentFolders(PathOf("records/lines.1.txt/planted/file"));
    CappedFile file(PathOf("records/lines.txt"), 100);
    // The lines take 7 to 9 bytes with their ends, 8890 in all, so the cap of 100 is reached again
    // and again.
    for (int i = 0; i < 1000; ++i) file.AppendLine("line " + ToText(i));
    EXPECT_LE(ReadFile(PathOf("records/lines.txt"))->size(), 100U);
    EXPECT_TRUE(ReadFile(PathOf("records/lines.txt"))->ends_with("line 999\n"));
    EXPECT_TRUE(IsPlainFolder(PathOf("records/lines.1.txt/planted")));
}

TEST_F(StorageTest, ACappedFileWritesNothingMoreToANameThatItGainsWhileItIsOpen) {
    // As a backup that links every file of the folder while the game runs would give it.
    const std::string path = PathOf("records/lines.txt"), backup = PathOf("backup");
    for (const std::string before : {"", "before\n"}) {
        SCOPED_TRACE(before);
        RemoveFile(path);
        RemoveFile(backup);
        // The file exists as soon as the object does; the round without an earlier line links it
        // right away.
        CappedFile file(path, 100);
        if (!before.empty()) file.AppendLine("before");
        ASSERT_EQ(link(path.c_str(), backup.c_str()), 0);
        file.AppendLine("after");
        EXPECT_EQ(ReadFile(backup), before);
        // The later line goes to a new file at the name. In the second round path holds only
        // "after\n", while the backup keeps "before\n".
        EXPECT_EQ(ReadFile(path), "after\n");
    }
}

TEST_F(StorageTest, AReplacedFileReachesTheDiskBeforeItTakesItsNameAndItsFolderAfter) {
    // Else a power cut may leave the name to an empty file, or to none at all.
    const std::string path = PathOf("GameData.good.json");
    ASSERT_TRUE(WriteFile(path, "old"));
    const ino_t old = FileNumberAt(path);
    const std::vector<Sync> syncs = SyncsWhile(path, [&] { ASSERT_TRUE(WriteFile(path, "new")); });
    const ino_t written = FileNumberAt(path);
    // With inode 10 for the old file, 11 for the new and 5 for the folder, the pairs sought are
    // {11, 10}, the new file synced while the old one still has the name, and {5, 11}, the folder
    // synced after the rename.
    EXPECT_THAT(syncs, testing::Contains(Sync{written, old}));
    EXPECT_THAT(syncs, testing::Contains(Sync{FileNumberAt(dataFolder.Path()), written}));
}

/// A symbolic link, or another name of a file elsewhere, at the name of a file beside the store.
TEST_F(StorageTest, ALinkAtTheNameOfAFileBesideTheStoreIsMovedAsideAndTheStoreIsPlayed) {
    const std::string elsewhere = PathOf("elsewhere");
    ASSERT_TRUE(WriteFile(elsewhere, "elsewhere"));
    for (const bool isHard : {false, true}) {
        // The names SQLite uses beside a database: the write-ahead log, its shared index and the
        // rollback journal.
        for (const char* end : {"-wal", "-shm", "-journal"}) {
            SCOPED_TRACE(fmt::format("{}{}", isHard ? "hard " : "", end));
            // The text is the ending itself, so a value left by another round would be noticed.
            // The store closes at once, which frees the side name for the link.
            SaveStore().Set("GameData", end);
            const std::string side = PathOf("save.db") + end;
            ASSERT_EQ(isHard ? link(elsewhere.c_str(), side.c_str()) : symlink(elsewhere.c_str(), side.c_str()), 0);
            {
                SaveStore store;
                EXPECT_EQ(store.GetCondition(), Condition::Sound);
                EXPECT_EQ(store.Get("GameData"), end);
                EXPECT_TRUE(store.Set("GameData", "new"));
            }
            EXPECT_EQ(std::filesystem::is_symlink(side + ".linked-1"), !isHard);
            // Follows a symbolic link, so for both kinds it shows that the link was moved and not
            // copied.
            EXPECT_TRUE(std::filesystem::equivalent(side + ".linked-1", elsewhere));
            // The hard links come later at the same three names and expect the number 1 again.
            RemoveFile(side + ".linked-1");
            EXPECT_EQ(SaveStore().Get("GameData"), "new");
            EXPECT_EQ(ReadFile(elsewhere), "elsewhere");
        }
    }
    EXPECT_EQ(Logged("is damaged"), 0);
}

/// A journal that a killed run left, and that another name also reaches, as when a backup links the folder's files: its
/// last writes are kept, and nothing is written through the other name.
TEST_F(StorageTest, AJournalThatAnotherNameAlsoReachesKeepsItsWritesAndIsNotWrittenThrough) {
    for (const SaveStore::Access access : {SaveStore::Access::Usual, SaveStore::Access::OwnerOnly}) {
        const bool isOwners = access == SaveStore::Access::OwnerOnly;
        SCOPED_TRACE(isOwners ? "owner only" : "usual");
        const std::string name = isOwners ? "protected.db" : "save.db", backup = PathOf(name + " backup");
        SaveStore(name, access).Set("GameData", "old");
        SetAndDie(PathOf(name), "GameData", "killed");
        ASSERT_EQ(link(PathOf(name + "-wal").c_str(), backup.c_str()), 0);
        // Taken before the store opens; any write through the shared journal would change these
        // bytes.
        const std::optional<std::string> linked = ReadFile(backup);
        {
            SaveStore store(name, access);
            EXPECT_EQ(store.Get("GameData"), "killed");
            EXPECT_TRUE(store.Set("GameData", "new"));
            struct stat status {};
            // Looked at while the store is open, since SQLite removes the journal when the last
            // connection closes.
            ASSERT_EQ(lstat(PathOf(name + "-wal").c_str(), &status), 0);
            // One name only: the journal in use is a separate file, yet "killed" was read from it,
            // so the writes were carried over.
            EXPECT_EQ(status.st_nlink, 1U);
            if (isOwners) {
                EXPECT_EQ(status.st_mode & 077, 0U);
            }
        }
        EXPECT_TRUE(ReadFile(backup) == linked);
        EXPECT_EQ(SaveStore(name, access).Get("GameData"), "new");
    }
    EXPECT_EQ(Logged("is damaged"), 0);
}

/// Another name that reaches a store's own file, as a hard link does: the file is not used, so never written.
TEST_F(StorageTest, AFileThatAnotherNameAlsoReachesIsLeftAlone) {
    App<SaveStore>().Set("GameData", "old");
    App<ProtectedStore>().Set("Token", "old");
    Restart();
    for (const char* name : {"save.db", "protected.db"}) {
        SCOPED_TRACE(name);
        // Looser than the protected store's usual 0600, so that a mode changed through the shared
        // file shows at the end.
        chmod(PathOf(name).c_str(), 0644);
        ASSERT_EQ(link(PathOf(name).c_str(), PathOf(std::string(name) + " elsewhere").c_str()), 0);
    }
    const std::optional<std::string> stored = ReadFile(PathOf("save.db")), token = ReadFile(PathOf("protected.db"));
    EXPECT_EQ(App<SaveStore>().GetCondition(), Condition::Unavailable);
    EXPECT_FALSE(App<SaveStore>().Set("GameData", "new"));
    EXPECT_EQ(App<ProtectedStore>().GetCondition(), Condition::Unavailable);
    EXPECT_FALSE(App<ProtectedStore>().Set("Token", "new"));
    Restart();
    EXPECT_TRUE(ReadFile(PathOf("save.db")) == stored);
    EXPECT_TRUE(ReadFile(PathOf("protected.db")) == token);
    struct stat status {};
    stat(PathOf("protected.db").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0644U);
    EXPECT_EQ(Logged("is damaged"), 0);
}

TEST_F(StorageTest, AFolderThatThePlayerLinkedElsewhereIsWrittenWhereTheLinkLeads) {
    const std::string moved = PathOf("other disk");
    MakeParentFolders(moved + "/file");
    ASSERT_EQ(symlink(moved.c_str(), PathOf("emberloft").c_str()), 0);
    const char* usual = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the text that getenv points to.
    const std::string usualValue = usual ? usual : "";
    setenv("XDG_DATA_HOME", dataFolder.Path().c_str(), 1);
    const std::string folder = DefaultDataFolder();
    // Restored before the checks. A variable that was not set is removed again, as an empty value
    // is not the same as none.
    usual ? setenv("XDG_DATA_HOME", usualValue.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    // The link here is the data folder itself, which may lead elsewhere, unlike the links planted
    // below it in the earlier test.
    EXPECT_TRUE(WriteFile(folder + "/GameData.good.json", "state"));
    EXPECT_EQ(ReadFile(moved + "/GameData.good.json"), "state");
}

TEST_F(StorageTest, AKillAtAnyMomentLeavesOneWholeText) {
    constexpr size_t size = 100'000;
    App<RunMode>().scripted = false;
    SaveStore().Set("GameData", std::string(size, 'a'));
    for (int round = 1; round <= 15; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveStore store;
            // Never ends by itself, so the child cannot run on into the parent's part of the test.
            // Each text is one repeated letter, which makes a mixture of two easy to tell.
            for (int i = 0;; ++i) store.Set("GameData", std::string(size, static_cast<char>('a' + i % 26)));
        }
        // From 1.7 ms in the first round to 25.5 ms in the fifteenth, so the kills fall at
        // different moments of opening and writing.
        usleep(round * 1700);
        kill(child, SIGKILL);
        // Waits until the child is gone, and its locks with it, before the file is opened here.
        waitpid(child, nullptr, 0);
        // A lost text becomes "?", which is not empty, so front() is valid, and which fails the
        // comparison by its length.
        const std::string text = SaveStore().Get("GameData").value_or("?");
        ASSERT_TRUE(text == std::string(size, text.front())) << "round " << round;
    }
}

TEST_F(StorageTest, OnlyItsOwnerCanReadAnyFileOfTheProtectedStore) {
    App<ProtectedStore>().Set("Token", "secret");
    const std::vector<std::string> files = ListFiles(dataFolder.Path());
    // The store is still open, so the files beside the database must be in the list too; a single
    // file would leave them unchecked.
    EXPECT_GT(files.size(), 1U);
    for (const std::string& file : files) {
        struct stat status {};
        stat(PathOf(file).c_str(), &status);
        EXPECT_EQ(status.st_mode & 0777, 0600U) << file;
    }
}

TEST_F(StorageTest, AFolderHasOneHolderAtATime) {
    std::optional<FolderLock> first(PathOf("new/folder"));
    // The second lock comes from the same process and must be refused all the same.
    EXPECT_THROW(FolderLock(PathOf("new/folder")), FolderTaken);
    first.reset();
    EXPECT_NO_THROW(FolderLock(PathOf("new/folder")));
}

TEST_F(StorageTest, ACappedFileKeepsItsNewestLines) {
    CappedFile file(PathOf("records/lines.txt"), 100);
    for (int i = 0; i < 1000; ++i) file.AppendLine("line " + ToText(i));
    // Just two files after many refills: each full file takes the place of the one moved aside
    // before it.
    EXPECT_EQ(ListFiles(PathOf("records")), (std::vector<std::string>{"lines.1.txt", "lines.txt"}));
    EXPECT_LE(ReadFile(PathOf("records/lines.1.txt"))->size(), 100U);
    EXPECT_TRUE(ReadFile(PathOf("records/lines.txt"))->ends_with("line 999\n"));

    StartLogFile();
    // Braces, a percent sign and tags must reach the log as they are, and not be taken for a
    // format.
    Log::Warning("<color=#FF0000>{} 100%v</color>");
    EXPECT_TRUE(ReadFile(PathOf("logs/emberloft.log"))->ends_with("Warning <color=#FF0000>{} 100%v</color>\n"));
}

}  // namespace
}  // namespace ember
