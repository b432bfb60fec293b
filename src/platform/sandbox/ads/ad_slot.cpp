/*
 * Runs one ad's life from load to close, with timed waits in place of a network. Load fills the
 * slot, Take empties it, and Show takes the ad before it opens the shared card. The waits hold
 * `this`, so a slot must neither move nor die while one is pending.
 */
#include "platform/sandbox/ads/ad_slot.h"

#include "engine/core/lifetime.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

constexpr float retrySeconds = 10;

}  // namespace

Json AdSlot::Setting(std::string_view key) const {
    const Json ads = App<Settings>()["ads"];
    // The source's own value wins over the general one, so "fill" under "sources", "h5" overrules
    // the "fill" directly under "ads".
    const Json own = ads["sources"][name][key];
    return own.IsNull() ? ads[key] : own;
}

void AdSlot::Load(std::function<void(bool)> done) {
    // The dropped call's `done` is never told.
    if (std::exchange(isLoading, true)) return;
    After(Setting("loadDelay").Float(), [this, done = std::move(done)] {
        // Cleared before `done` runs, so that `done` may start the next load.
        isLoading = false;
        if (!isReady) {
            isReady = Setting("fill").Bool(true);
            revenue = Setting("revenue").Number();
        }
        done(isReady);
    });
}

void AdSlot::LoadUntilFilled(const std::function<void(bool)>& tell) {
    Load([this, tell](bool filled) {
        // With a load delay of 2 seconds and no fill, tries end after 2, 14 and 26 seconds.
        if (!filled) After(retrySeconds, [this, tell] { LoadUntilFilled(tell); });
        Invoke(tell, filled);
    });
}

void AdSlot::Show(bool rewarded, ShowEvents events) {
    // Take comes first, so a show that fails for another reason has still used up the ad.
    if (!Take() || Setting("showFails").Bool() || SandboxAd::Showing()) return After(0, std::move(events.failed));

    // Through the same queue as the start, so that a close in this very frame cannot overtake it.
    const auto onClose = [rewarded, closed = std::move(events.closed)](bool watched) {
        After(0, [closed, earned = rewarded && watched] { closed(earned); });
    };
    SandboxAd::Open({name, rewarded, Setting("seconds").Float(), onClose});
    After(0, std::move(events.shown));
}

}  // namespace ember::sandbox
