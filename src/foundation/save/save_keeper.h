#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "foundation/save/state_json.h"

namespace ember {

/// Keeps the player's state safe: in the save store, with a copy known to be good in a file beside it.
class SaveKeeper {
public:
    static constexpr std::string_view key = "GameData";
    static constexpr std::string_view goodCopyName = "GameData.good.json";

    /// The stored state, or else the good copy; no state at all for a new player. The player is told whenever a save
    /// or a good copy was there and the game cannot go on from it.
    LoadedState Load();
    /// False when the write failed, which leaves the previous state.
    bool Save(UserData& user);
    /// The last save failed, and the state held now is not kept.
    bool IsFailing() const { return isFailing; }
    /// The next save that is written also becomes the good copy, so that a damaged save cannot take back what it holds;
    /// during the tutorial, the first save after it.
    void KeepNextAsGoodCopy() { isGoodCopyDue = true; }
    /// `listener` is called after each save that is kept: of a state whose tutorial is finished, held by the save store
    /// and by the good copy alike. No save is kept while one asked to become the good copy has not become it, as while
    /// the state has less progress than the good copy, which it never replaces.
    void ListenForKept(Action listener) { keptListeners.push_back(std::move(listener)); }

private:
    /// What play has reached, by measures that only grow: a state behind another in any of them is an earlier or a
    /// lesser one.
    struct Progress {
        bool isTutorialDone = false;
        int bestLevel = 0;
        int weaponLevel = 0;

        static Progress Of(const UserData& user);
        bool IsBehind(const Progress& other) const;
    };

    /// None when there is no good copy that can be read.
    static Progress ProgressOfGoodCopy();
    /// `isUnreadable` tells a copy that is there but cannot be read from no copy at all.
    static LoadedState LoadGoodCopy(bool& isUnreadable);
    /// False while an unreadable save has nowhere to go, and so must stay where it is.
    bool SetUnreadableAside();
    bool IsGoodCopyWanted(const UserData& user) const;
    /// After a save that was stored.
    void AnnounceIfKept(const UserData& user) const;
    /// Unless the state has less progress than the good copy.
    void RefreshGoodCopy(const UserData& user, std::string_view text);
    void Tell(std::string_view term);
    void ShowNotices();

    std::optional<std::string> unreadable;
    double nextGoodCopyTime = 0;
    Progress goodCopyProgress;
    bool isGoodCopyDue = false;
    bool hasToldOfLess = false;
    bool isFailing = false;
    bool hasToldOfFailure = false;
    std::deque<std::string_view> notices;
    double nextNoticeTime = 0;
    std::vector<Action> keptListeners;
};

}  // namespace ember
