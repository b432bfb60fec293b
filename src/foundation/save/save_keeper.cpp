#include "foundation/save/save_keeper.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>

#include "engine/core/digest.h"
#include "engine/core/folders.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

/// A state becomes the good copy only once the game has played on it this long without a fault, since a state that
/// ends the game would otherwise replace the one that could bring the player back.
constexpr double trialSeconds = 60;
constexpr double goodCopySeconds = 600;
/// Long enough for the loading cover to lift.
constexpr double noticeSeconds = 3;

std::string DataPath(std::string_view name) {
    return fmt::format("{}/{}", App<Folders>().data, name);
}

double Now() {
    return App<Clock>().RealTime();
}

/// The tutorial takes a new player through the first level to two swords of the first weapon level, and nothing
/// else moves on until it is finished. Currencies, keys and outfits tell nothing, since the store sells them from the
/// first minute. A state beyond this, with a margin, has been played after the tutorial.
bool ShowsPlay(const UserData& user) {
    constexpr int mostLevelsWon = 3;
    constexpr int mostWeaponLevel = 2;
    constexpr size_t mostSwords = 3;
    const auto isForgedBeyond = [](const auto& sword) { return sword && sword->weaponLevel > mostWeaponLevel; };
    return user.MaxPassLevel > mostLevelsWon || user.NowPassLevel > mostLevelsWon + 1 ||
           user.UnlockedWeaponLevel > mostWeaponLevel || user.PlayerSwordList.size() > mostSwords ||
           std::ranges::any_of(user.PlayerSwordList, isForgedBeyond);
}

/// A saved state ends with a digest of the bytes before it, as a member that the reader does not know. Damage that
/// leaves the JSON whole, as one flipped bit in a name or a digit does, would otherwise be read as it stands. The
/// digest lies within the text so that it is written with it in one step, and a state written by a version that adds
/// none, older or newer, carries none and is read as it stands.
constexpr std::string_view digestStart = R"(,"Digest":")";
constexpr std::string_view digestEnd = R"("})";
constexpr size_t digestSize = 64;

std::string Sealed(std::string_view text) {
    const std::string_view members = text.substr(0, text.size() - 1);  // Up to its closing brace.
    return fmt::format("{}{}{}{}", members, digestStart, Sha256Hex(members), digestEnd);
}

/// False only for a text whose digest does not match it. One that does not end with a digest has none.
bool IsIntact(std::string_view text) {
    constexpr size_t tailSize = digestStart.size() + digestSize + digestEnd.size();
    if (text.size() <= tailSize || !text.ends_with(digestEnd)) return true;
    const size_t start = text.size() - tailSize;
    if (text.substr(start, digestStart.size()) != digestStart) return true;
    return Sha256Hex(text.substr(0, start)) == text.substr(start + digestStart.size(), digestSize);
}

/// A state whose tutorial reads as unfinished is dropped at the start. When it shows play, the flag has been lost to
/// damage, as a flipped bit in its name does without breaking the JSON, and dropping it would end the game. A state
/// saved without a digest has nothing else to show it.
LoadedState ReadState(std::string_view text) {
    if (!IsIntact(text)) throw UnreadableState("its digest does not match it");
    LoadedState loaded = StateFromJson(text);
    if (!loaded.user->isTeachCom && ShowsPlay(*loaded.user)) {
        throw UnreadableState("it shows play, but no finished tutorial");
    }
    return loaded;
}

/// As every file of the data folder is read: never through a link, nor from a pipe that would hold the start.
std::optional<std::string> ReadGoodCopy() {
    std::optional<std::string> text = ReadInFolder(DataPath(SaveKeeper::goodCopyName));
    if (!text && errno == ELOOP) _QelLog::Warning(SaveKeeper::goodCopyName, "is a link, and is not followed");
    if (!text && errno == EINVAL) _QelLog::Warning(SaveKeeper::goodCopyName, "is not a file, and is not read");
    return text;
}

/// No state when the text is not one.
LoadedState TryRead(std::string_view source, std::string_view text) {
    try {
        return ReadState(text);
    } catch (const UnreadableState& error) {
        _QelLog::Error(source, fmt::format("cannot be read: {}", error.what()));
        return {};
    }
}

bool SetAside(std::string_view text) {
    std::string path;
    for (int n = 1; path.empty() || PathExists(path); ++n)
        path = DataPath(fmt::format("GameData.unreadable-{}.json", n));
    if (!WriteFile(path, text)) return false;
    _QelLog::Warning(path, "holds a save that cannot be read");
    return true;
}

}  // namespace

/// Within the limits that the repair keeps, since a copy read as it is would otherwise stay ahead of every state. A
/// state whose tutorial is unfinished has none: the start drops it.
SaveKeeper::Progress SaveKeeper::Progress::Of(const UserData& user) {
    if (!user.isTeachCom) return {};
    return {true, std::clamp(user.MaxPassLevel, 0, UserData::highestPassLevel),
            std::clamp(user.UnlockedWeaponLevel, 0, static_cast<int>(Tables().SwordList.size()) - 1)};
}

bool SaveKeeper::Progress::IsBehind(const Progress& other) const {
    return isTutorialDone < other.isTutorialDone || bestLevel < other.bestLevel || weaponLevel < other.weaponLevel;
}

LoadedState SaveKeeper::Load() {
    nextGoodCopyTime = Now() + trialSeconds;
    nextNoticeTime = Now() + noticeSeconds;

    SaveStore& store = App<SaveStore>();
    std::optional<std::string> stored = store.Get(key);
    if (stored) {
        if (LoadedState loaded = TryRead(key, *stored); loaded.user) {
            goodCopyProgress = ProgressOfGoodCopy();
            return loaded;
        }
        unreadable = std::move(stored);
    }

    // Also when the store is merely empty: an earlier run may have replaced a damaged one and ended before it saved.
    bool wasCopyUnreadable = false;
    LoadedState copy = LoadGoodCopy(wasCopyUnreadable);
    if (copy.user) goodCopyProgress = Progress::Of(*copy.user);
    // A copy taken during the tutorial, as earlier versions took them, is dropped at the start as its state would be,
    // and the player starts anew.
    if (goodCopyProgress.isTutorialDone) {
        Tell("Save_Restored");
    } else if (unreadable || wasCopyUnreadable || copy.user || store.GetCondition() == SaveStore::Condition::Replaced) {
        Tell("Save_StartedAnew");
    }
    return copy;
}

bool SaveKeeper::Save(UserData& user) {
    const std::string text = Sealed(StateToJson(user));
    const bool isSaved = SetUnreadableAside() && App<SaveStore>().Set(key, text);
    if (isSaved && IsGoodCopyWanted(user)) RefreshGoodCopy(user, text);
    isFailing = !isSaved;
    // Once in a run: the mark of the game's interface stays while saves fail.
    if (!isSaved && !std::exchange(hasToldOfFailure, true)) Tell("Save_WriteFailed");
    ShowNotices();
    if (isSaved) AnnounceIfKept(user);
    return isSaved;
}

void SaveKeeper::AnnounceIfKept(const UserData& user) const {
    if (!user.isTeachCom || isGoodCopyDue) return;
    for (const Action& listener : keptListeners) listener();
}

/// A state whose tutorial is unfinished is dropped at the next start, and so would a good copy of it be: the good copy,
/// asked for or due by the clock, waits for the end of the tutorial, and is then taken at once.
bool SaveKeeper::IsGoodCopyWanted(const UserData& user) const {
    return user.isTeachCom && (isGoodCopyDue || Now() >= nextGoodCopyTime);
}

LoadedState SaveKeeper::LoadGoodCopy(bool& isUnreadable) {
    const std::optional<std::string> text = ReadGoodCopy();
    if (!text) return {};
    LoadedState copy = TryRead(goodCopyName, *text);
    isUnreadable = !copy.user;
    if (isUnreadable && SetAside(*text)) RemoveFile(DataPath(goodCopyName));
    return copy;
}

bool SaveKeeper::SetUnreadableAside() {
    if (unreadable && SetAside(*unreadable)) unreadable.reset();
    return !unreadable;
}

SaveKeeper::Progress SaveKeeper::ProgressOfGoodCopy() {
    const std::optional<std::string> text = ReadGoodCopy();
    if (!text) return {};
    try {
        return Progress::Of(*ReadState(*text).user);
    } catch (const UnreadableState&) {
        return {};  // The state that can be read replaces it.
    }
}

void SaveKeeper::RefreshGoodCopy(const UserData& user, std::string_view text) {
    nextGoodCopyTime = Now() + goodCopySeconds;
    const Progress progress = Progress::Of(user);
    if (progress.IsBehind(goodCopyProgress)) {
        if (!std::exchange(hasToldOfLess, true)) _QelLog::Warning(goodCopyName, "holds more progress, and is kept");
        return;
    }
    if (WriteFile(DataPath(goodCopyName), text)) {
        isGoodCopyDue = false;
        goodCopyProgress = progress;
    } else {
        _QelLog::Warning(goodCopyName, "cannot be written");
    }
}

void SaveKeeper::Tell(std::string_view term) {
    _QelLog::Warning(key, term);
    notices.push_back(term);
}

/// Each waits for the player to read it, behind the one before.
void SaveKeeper::ShowNotices() {
    if (Now() < nextNoticeTime) return;
    for (const std::string_view term : std::exchange(notices, {})) {
        Presentation::Show(PanelKind::Message, Translate(term));
    }
}

}  // namespace ember
