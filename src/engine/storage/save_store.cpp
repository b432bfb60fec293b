#include "engine/storage/save_store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/folders.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/run_mode.h"
#include "engine/storage/files.h"

namespace ember {
namespace {

bool MeansDamage(int result) {
    // The statements are fixed, so a plain error is about the file: a format or a table that is not ours.
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

/// Whether another program has locked any part of the file for writing, as SQLite does while it writes, and as a
/// program that takes the file for itself does.
bool IsHeldForWriting(const std::string& path) {
    const Descriptor file = OpenInFolder(path, O_RDONLY);
    struct flock reading {};
    reading.l_type = F_RDLCK;
    reading.l_whence = SEEK_SET;
    return file && fcntl(file.Get(), F_GETLK, &reading) == 0 && reading.l_type != F_UNLCK;
}

bool MeansBusy(int result) {
    // SQLite answers that its locking protocol failed when another program keeps it from the journal's index.
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_PROTOCOL;
}

/// SQLite gives its side files the permissions of the main one.
void CreateForOwnerOnly(const std::string& path) {
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    const Descriptor file = OpenInFolder(path, O_RDONLY | O_CREAT, ownerOnly);
    if (file) fchmod(file.Get(), ownerOnly);
}

/// The files that SQLite keeps beside the file: the journal, the journal's index, and the journal of a rollback.
constexpr const char* sideFileEnds[] = {"-wal", "-shm", "-journal"};

/// A link, or a file that another name also reaches: a write through it would change what lies at the other name.
bool IsLink(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return false;
    return S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink > 1);
}

/// SQLite would follow a link planted at the file's name, and make its side files beside whatever it leads to.
bool IsLinkInTheWay(const std::string& path) {
    return IsLink(path) || std::ranges::any_of(sideFileEnds, [&](const char* end) { return IsLink(path + end); });
}

/// Makes a new file at `path` that holds `bytes`, with the permissions of the file `like`: all of them, or no file.
void MakeCopy(const std::string& path, std::string_view bytes, const std::string& like) {
    struct stat status {};
    const mode_t mode = lstat(like.c_str(), &status) == 0 ? status.st_mode & 0777 : S_IRUSR | S_IWUSR;
    const Descriptor file = OpenInFolder(path, O_WRONLY | O_CREAT | O_EXCL, mode);
    if (!file) return;
    const bool isCopied = fchmod(file.Get(), mode) == 0 &&
                          write(file.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                          fsync(file.Get()) == 0;
    if (!isCopied) RemoveFile(path);
}

/// SQLite would read or write a side file through a link planted at its name. Whatever it leads to is not the file's,
/// so the link is moved aside, itself and not what it leads to, and the file is opened without it. A journal that
/// another name also reaches, as when a backup links the folder's files, may hold the file's last writes: they go on
/// in a copy of the file's own.
void SetAsideLinksBeside(const std::string& path) {
    for (const char* end : sideFileEnds) {
        const std::string side = path + end;
        if (!IsLink(side)) continue;
        const bool isJournal = end == sideFileEnds[0] && IsPlainFile(side);
        const std::optional<std::string> writes = isJournal ? ReadFile(side) : std::nullopt;
        const std::optional<std::string> aside = MoveAside(side, "linked");
        if (!aside) continue;
        Log::Warning(fmt::format("{} was a link, moved to {}", side, *aside));
        if (writes) MakeCopy(side, *writes, path);
    }
}

/// SQLite opens a file that cannot be written as if it could, and so the journal beside it, for good: the connection
/// then refuses every write, even once the journal is given back. Neither may be missing.
bool CanBeWritten(const std::string& path) {
    return std::ranges::all_of(std::initializer_list<std::string>{path, path + "-wal"}, [](const std::string& file) {
        return !PathExists(file) || ::access(file.c_str(), W_OK) == 0;
    });
}

/// The data folder is followed once, here, so that SQLite may refuse any link on the way to the file.
std::string DataFolder() {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(App<Folders>().data, error);
    return error ? App<Folders>().data : resolved.string();
}

/// No file, or an empty one, which the store may make or fill without taking anything from anyone.
bool HoldsNothing(const std::string& path) {
    if (IsLinkInTheWay(path)) return false;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode) && status.st_size == 0;
}

double Seconds() {
    if (const Clock* clock = FindApp<Clock>()) return clock->RealTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// SQLite's name for the file at `path`, with these options.
std::string FileUri(std::string_view path, std::string_view options) {
    std::string uri = "file:";
    for (const char c : path) {
        const bool isSpecial = c == '%' || c == '?' || c == '#';
        uri += isSpecial ? fmt::format("%{:02X}", c) : std::string(1, c);
    }
    return fmt::format("{}?{}", uri, options);
}

constexpr const char* setSql = "INSERT INTO entries VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = ?2";
constexpr const char* removeSql = "DELETE FROM entries WHERE key = ?";

std::string FirstColumn(sqlite3_stmt* row, int column = 0) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

void SaveStore::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveStore::SaveStore(std::string_view fileName, Access access)
    : path(fmt::format("{}/{}", DataFolder(), fileName)), access(access) {
    int result = OpenWhenFree();
    if (MeansDamage(result) && MoveAside()) {
        condition = Condition::Replaced;
        result = OpenWhenFree();
    }
    if (result == SQLITE_OK) return;
    condition = MeansBusy(result) ? Condition::InUse : Condition::Unavailable;
    isAwaitingFolder = condition == Condition::Unavailable && HoldsNothing(path);
    Log::Error(fmt::format("{} cannot be opened: {}", path, lastError));
}

std::optional<std::string> SaveStore::Get(std::string_view key) {
    std::optional<std::string> value;
    if (database && Run("SELECT value FROM entries WHERE key = ?", {key}, &value) != SQLITE_OK) {
        Log::Error(fmt::format("{} cannot be read: {}", path, lastError));
    }
    return value;
}

bool SaveStore::Set(std::string_view key, std::string_view value) {
    return Write(setSql, {key, value});
}

bool SaveStore::Remove(std::string_view key) {
    return Write(removeSql, {key});
}

std::vector<std::pair<std::string, std::string>> SaveStore::Entries(std::string_view prefix) {
    std::vector<std::pair<std::string, std::string>> entries;
    if (!database) return entries;
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database.get(),
                                    "SELECT key, value FROM entries WHERE substr(key, 1, length(?1)) = ?1 ORDER BY key",
                                    -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_bind_text64(statement, 1, prefix.empty() ? "" : prefix.data(), prefix.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            entries.emplace_back(key ? key : "", FirstColumn(statement, 1));
        }
        result = sqlite3_finalize(statement);
    }
    if (result != SQLITE_OK) {
        lastError = sqlite3_errmsg(database.get());
        Log::Error(fmt::format("{} cannot be read: {}", path, lastError));
    }
    return entries;
}

bool SaveStore::Apply(std::span<const Change> changes) {
    if (changes.empty()) return true;
    bool applied = CanStartWriting() && Run("BEGIN IMMEDIATE") == SQLITE_OK;
    for (auto change = changes.begin(); applied && change != changes.end(); ++change) {
        const auto& [key, value] = *change;
        applied = (value ? Run(setSql, {key, *value}) : Run(removeSql, {key})) == SQLITE_OK;
    }
    if (applied) applied = Run("COMMIT") == SQLITE_OK;
    if (!applied && database) {
        const std::string error = lastError;
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        lastError = error;
    }
    return Written(applied);
}

void SaveStore::EndWaits() {
    App<Wait>().isOver = true;
}

int SaveStore::OpenWhenFree() {
    int result = Open();
    Wait& wait = App<Wait>();
    if (!MeansBusy(result) || wait.isOver) return result;
    // By the wall clock: the other program lets go in the world's time, whatever the run's clock says.
    using std::chrono::steady_clock;
    if (!wait.end) wait.end = steady_clock::now() + std::chrono::milliseconds(static_cast<int>(lockWaitSeconds * 1000));
    for (; MeansBusy(result) && steady_clock::now() < *wait.end; result = Open()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return result;
}

int SaveStore::Open() {
    SetAsideLinksBeside(path);
    if (IsLinkInTheWay(path)) {
        lastError = "a link, or a file that another name also reaches, stands in its place";
        return SQLITE_CANTOPEN;
    }
    MakeParentFolders(path);
    if (access == Access::OwnerOnly) CreateForOwnerOnly(path);
    // SQLite would also make the side files of a file that cannot be written with its permissions, which would then
    // stay unwritable once the file is given back.
    int result = CanBeWritten(path) ? ConnectToWrite() : SQLITE_READONLY;
    // A file that another program holds is not read around its lock: what it holds may be newer than what is on the
    // disk.
    const bool mayRead = result != SQLITE_OK && !MeansDamage(result) && !MeansBusy(result);
    if (mayRead) result = ConnectToRead();
    isReadOnly = mayRead && result == SQLITE_OK;
    if (result == SQLITE_OK) {
        sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } else {
        database.reset();
    }
    nextWriteRetryTime = Seconds() + writeRetrySeconds;
    return result;
}

int SaveStore::Connect(const std::string& name, int flags, const char* lockingMode) {
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    lastError = sqlite3_errstr(result);
    if (result != SQLITE_OK) return result;
    // Until the file is known to be sound, closing it must leave it and its journal as they were found.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const char* synchronous = App<RunMode>().scripted ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = FULL";
    for (const char* sql : {lockingMode, synchronous, "PRAGMA journal_mode = WAL",
                            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                            "SELECT key, value FROM entries LIMIT 0"}) {
        if (result = Run(sql); result != SQLITE_OK) return result;
    }
    std::optional<std::string> verdict;
    if (result = Run("PRAGMA integrity_check(1)", {}, &verdict); result != SQLITE_OK) return result;
    lastError = verdict == "ok" ? "" : verdict.value_or("");
    return verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int SaveStore::ConnectToWrite() {
    // Taken for itself before the journal is entered, the file keeps the journal's index in memory. Shared, the index
    // is a file mapped into memory, and once the disk stops taking its writes, the next change to it kills the game.
    // A full disk or a folder that cannot be written also has no room to make one, and the save must still load.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
    return Connect(path, flags, "PRAGMA locking_mode = EXCLUSIVE");
}

bool SaveStore::ReconnectToWrite() {
    nextWriteRetryTime = Seconds() + writeRetrySeconds;
    SetAsideLinksBeside(path);
    if (IsLinkInTheWay(path) || !PathExists(path) || !CanBeWritten(path)) return false;
    // The connections of one process to a file share its locks and its journal's index: the one that reads would keep
    // the file from being taken, and an index that it could only read from being written.
    database.reset();
    readCopy.reset();
    if (ConnectToWrite() != SQLITE_OK) {
        if (ConnectToRead() != SQLITE_OK) database.reset();
        return false;
    }
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    isReadOnly = false;
    Log::Info(fmt::format("{} can be written again", path));
    return true;
}

bool SaveStore::MakeOnceFolderIsBack() {
    nextWriteRetryTime = Seconds() + writeRetrySeconds;
    // A file that has come meanwhile is not this run's to write over.
    if (!HoldsNothing(path)) {
        isAwaitingFolder = false;
        return false;
    }
    if (Open() != SQLITE_OK || isReadOnly) {
        database.reset();
        isReadOnly = false;
        return false;
    }
    isAwaitingFolder = false;
    condition = Condition::Sound;
    Log::Info(fmt::format("{} can be written now", path));
    return true;
}

int SaveStore::ConnectToRead() {
    // Read alone, with no index made beside it, the file must hold every write, and it does while it has no journal.
    const bool hasJournal = PathExists(path + "-wal");
    // Read as unchanging, the file is read past any lock: what another program holds of it may be newer than its bytes.
    if (!hasJournal && IsHeldForWriting(path)) {
        lastError = "another program holds it";
        return SQLITE_BUSY;
    }
    int result = ConnectToReadAt(path, hasJournal ? "mode=ro" : "immutable=1");
    // A journal needs an index, which SQLite cannot make in a folder that can only be read. A copy elsewhere can.
    if (result == SQLITE_CANTOPEN && hasJournal) result = ConnectToCopy();
    if (result == SQLITE_OK) Log::Warning(fmt::format("{} can only be read", path));
    return result;
}

int SaveStore::ConnectToReadAt(const std::string& file, const char* options) {
    // Only the copy, which lies in a folder of the system's choosing, may be reached through a link.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | (file == path ? SQLITE_OPEN_NOFOLLOW : 0);
    return Connect(FileUri(file, options), flags, "PRAGMA locking_mode = NORMAL");
}

int SaveStore::ConnectToCopy() {
    try {
        readCopy = std::make_unique<TemporaryFolder>();
    } catch (const std::system_error&) {
        return SQLITE_CANTOPEN;
    }
    const std::string copy = readCopy->Path() + "/copy.db";
    for (const char* end : {"", "-wal"}) {
        const std::optional<std::string> bytes = ReadFile(path + end);
        if (!bytes || !WriteFile(copy + end, *bytes)) return SQLITE_CANTOPEN;
    }
    return ConnectToReadAt(copy, "mode=ro");
}

int SaveStore::Run(const char* sql, std::initializer_list<std::string_view> arguments,
                   std::optional<std::string>* firstValue) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        int index = 0;
        for (const std::string_view text : arguments) {
            const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
            sqlite3_bind_text64(statement, ++index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        if (sqlite3_step(statement) == SQLITE_ROW && firstValue) *firstValue = FirstColumn(statement);
        result = sqlite3_finalize(statement);
    }
    if (result != SQLITE_OK) lastError = sqlite3_errmsg(database.get());
    return result;
}

bool SaveStore::MoveAside() const {
    const std::optional<std::string> aside = ember::MoveAside(path, "damaged");
    if (!aside) return false;
    std::rename((path + "-wal").c_str(), (*aside + "-wal").c_str());
    RemoveFile(path + "-shm");
    Log::Error(fmt::format("{} is damaged ({}) and was moved to {}", path, lastError, *aside));
    return true;
}

bool SaveStore::Write(const char* sql, std::initializer_list<std::string_view> arguments) {
    return Written(CanStartWriting() && Run(sql, arguments) == SQLITE_OK);
}

bool SaveStore::CanStartWriting() {
    // As a full disk is given room again, a folder may be given back: the writes then go on.
    if (Seconds() >= nextWriteRetryTime) {
        if (isReadOnly) ReconnectToWrite();
        // And a folder where the file could not even be made.
        if (isAwaitingFolder) MakeOnceFolderIsBack();
    }
    return database != nullptr;
}

bool SaveStore::Written(bool isWritten) {
    if (!isWritten && !writesAreFailing) Log::Error(fmt::format("{} cannot be written: {}", path, lastError));
    writesAreFailing = !isWritten;
    return isWritten;
}

void NumberedKeys::After(const std::vector<std::pair<std::string, std::string>>& stored) {
    for (const auto& [key, value] : stored) {
        if (!key.starts_with(prefix)) continue;
        const long long number = ParseNumber<long long>(std::string_view(key).substr(prefix.size())).value_or(0);
        next = std::max(next, number + 1);
    }
}

std::string NumberedKeys::Next() {
    return fmt::format("{}{:012}", prefix, next++);
}

}  // namespace ember
