#pragma once

#include <functional>
#include <string>

#include "engine/core/signal.h"
#include "platform/json.h"

namespace ember::sandbox {

/// The place for one ad of one source. The settings' "ads" say how it fills, pays and fails.
class AdSlot {
public:
    /// What becomes of a full-screen show. None of them runs inside `Show`.
    struct ShowEvents {
        Action shown;
        Action failed;
        /// Told whether the reward was earned.
        std::function<void(bool)> closed;
    };

    /// `name` is the source's key in the settings: its unit id, its placement id, or "h5".
    explicit AdSlot(std::string name) : name(std::move(name)) {}

    /// `done` is told later whether an ad came. While a load is under way, another is ignored.
    void Load(std::function<void(bool filled)> done);
    /// Loads, and tries again every few seconds until an ad has come. `tell` hears of each try.
    void LoadUntilFilled(const std::function<void(bool filled)>& tell);
    bool IsLoading() const { return isLoading; }
    bool IsReady() const { return isReady; }
    /// Of the ad loaded last, in US dollars.
    double Revenue() const { return revenue; }

    /// Uses up the ad. False when there is none.
    bool Take() { return std::exchange(isReady, false); }
    /// Uses up the ad, on the full-screen card.
    void Show(bool rewarded, ShowEvents events);

private:
    Json Setting(std::string_view key) const;

    std::string name;
    bool isLoading = false;
    bool isReady = false;
    double revenue = 0;
};

}  // namespace ember::sandbox
