#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/temporary_folder.h"

struct sqlite3;

namespace ember {

/// Texts by key, in one SQLite file of the data folder. `App<SaveStore>()` is save.db. Main thread only.
///
/// A write is whole and on the disk when it returns: a crash at any moment leaves the old text or the new one.
class SaveStore {
public:
    enum class Access { Usual, OwnerOnly };
    enum class Condition {
        Sound,
        /// The file was damaged. It has been moved aside, and the store starts empty.
        Replaced,
        /// The file could not be opened, or a link stands in its place. It may be sound, so this run reads nothing from
        /// it and writes nothing to it.
        Unavailable,
        /// Another program held the file longer than the store waits. It may be sound, and newer than anything else:
        /// likewise left alone.
        InUse,
    };

    /// How long the stores wait at their opening for other programs to let go of their files: once, together, from
    /// the first of them that waits.
    static constexpr double lockWaitSeconds = 5;
    /// From now on a store that another program holds is answered at once, as in use: the start is over, and no frame
    /// may wait.
    static void EndWaits();
    /// While the file can only be read, how often a write tries to open it for writing again.
    static constexpr double writeRetrySeconds = 15;

    explicit SaveStore(std::string_view fileName = "save.db", Access access = Access::Usual);

    std::optional<std::string> Get(std::string_view key);
    /// False when the write failed, as on a full disk or in a folder that can only be read; the old text then stays.
    bool Set(std::string_view key, std::string_view value);
    bool Remove(std::string_view key);

    /// A key with the text to set, or with none to remove it.
    using Change = std::pair<std::string, std::optional<std::string>>;
    /// The entries whose keys begin with `prefix`, in the order of their keys.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view prefix);
    /// Makes every change in one write: all of them, or, when it fails, none. A list that keeps an entry for each of
    /// its items thus costs one small write for each change instead of a rewrite of the whole list.
    bool Apply(std::span<const Change> changes);

    Condition GetCondition() const { return condition; }
    /// Why the last failed call failed.
    const std::string& LastError() const { return lastError; }

private:
    /// The one wait of the stores of a run.
    struct Wait {
        std::optional<std::chrono::steady_clock::time_point> end;
        bool isOver = false;
    };
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// These give SQLite's result code.
    int Open();
    /// Tries again while another program holds the file, for as long as the stores wait.
    int OpenWhenFree();
    /// `name` is the path, or a URI when `flags` say so.
    int Connect(const std::string& name, int flags, const char* lockingMode);
    int ConnectToWrite();
    /// Once the file that could only be read can be written again. False leaves the store reading it, as it was.
    bool ReconnectToWrite();
    /// Once the folder where the file could not be made lets it be made. False leaves the store as it was.
    bool MakeOnceFolderIsBack();
    /// For a file that cannot be written, or that lies in a folder that cannot be.
    int ConnectToRead();
    int ConnectToReadAt(const std::string& file, const char* options);
    /// Reads a copy of the file and its journal.
    int ConnectToCopy();
    int Run(const char* sql, std::initializer_list<std::string_view> arguments = {},
            std::optional<std::string>* firstValue = nullptr);

    bool MoveAside() const;
    bool Write(const char* sql, std::initializer_list<std::string_view> arguments);
    /// False when there is nothing to write to. A file that could only be read is tried again for writing now and then.
    bool CanStartWriting();
    /// Logs the first of a run of failures.
    bool Written(bool isWritten);

    std::string path;
    Access access;
    /// Where the file is read when it cannot be where it lies; it outlives the connection to it.
    std::unique_ptr<TemporaryFolder> readCopy;
    std::unique_ptr<sqlite3, Close> database;
    Condition condition = Condition::Sound;
    std::string lastError;
    bool writesAreFailing = false;
    bool isReadOnly = false;
    /// There was no file, and none could be made: one is tried for again now and then.
    bool isAwaitingFolder = false;
    double nextWriteRetryTime = 0;
};

/// The keys of a list that keeps an entry for each of its items: a prefix, and a number that grows with each item, so
/// that the keys' order is the items'.
class NumberedKeys {
public:
    explicit NumberedKeys(std::string_view prefix) : prefix(prefix) {}

    const std::string& Prefix() const { return prefix; }
    /// Goes on after the highest number of these stored entries.
    void After(const std::vector<std::pair<std::string, std::string>>& stored);
    std::string Next();

private:
    std::string prefix;
    long long next = 0;
};

/// Credentials, in a file that only its owner can read: `App<ProtectedStore>()`.
class ProtectedStore : public SaveStore {
public:
    ProtectedStore() : SaveStore("protected.db", Access::OwnerOnly) {}
};

}  // namespace ember
