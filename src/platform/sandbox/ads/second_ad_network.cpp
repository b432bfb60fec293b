/*
 * Stands in for the ad network with one set of rewarded placements and one of interstitial ones.
 * Each placement id has its own `AdSlot`, made at first use, which does the loading and showing.
 * What the slot reports is passed on through the callbacks of `AutoPlacements`, together with a
 * `PlacementInfo` built from the id and the slot's revenue.
 */
#include "platform/ads/second_ad_network.h"

#include <map>

#include "engine/core/lifetime.h"
#include "platform/sandbox/ads/ad_slot.h"
#include "platform/sandbox/ads/ad_sources.h"

namespace ember::sandbox {
namespace {

using namespace platform;

/// The firm number of the network's own exchange.
constexpr int exchangeFirmId = 66;

class SandboxPlacements final : public AutoPlacements {
public:
    explicit SandboxPlacements(bool isRewarded) : isRewarded(isRewarded) {}

    void Add(const std::string& id) override {
        Slot(id).LoadUntilFilled([this, id](bool filled) {
            filled ? loaded(Info(id)) : loadFailed({"no_fill", "No network had an ad"});
        });
    }
    bool IsReady(const std::string& id) const override { return slots.contains(id) && slots.at(id).IsReady(); }
    std::string Status(const std::string& id) const override {
        // An id without a slot is answered from a fresh temporary one, so this const method adds
        // nothing to the map.
        const AdSlot slot = slots.contains(id) ? slots.at(id) : AdSlot(id);
        return Json::Object({{"isLoading", slot.IsLoading()},
                             {"isReady", slot.IsReady()},
                             {"adInfo", Json::Object({{"publisher_revenue", slot.Revenue()}})}})
            .Dump();
    }
    void Show(const std::string& id) override {
        // Taken before the show, so that shown, rewarded and closed carry the same revenue even if
        // the slot is filled anew meanwhile.
        const PlacementInfo info = Info(id);
        const auto onShown = [this, info] { shown(info); };
        const auto onFailed = [this] { showFailed({"show_failed", "The ad could not be shown"}); };
        const auto onClosed = [this, info](bool earned) {
            // The reward is told before the close, so a listener knows of it by the time the ad is
            // gone.
            if (earned) rewarded(info);
            closed(info);
        };
        Slot(id).Show(isRewarded, {onShown, onFailed, onClosed});
        // Asks for the next ad straight away, so the caller need not add the placement again.
        Add(id);
    }

private:
    AdSlot& Slot(const std::string& id) { return slots.try_emplace(id, id).first->second; }
    PlacementInfo Info(const std::string& id) {
        return {exchangeFirmId, id, id + "/sandbox", isRewarded ? "RewardedVideo" : "Interstitial", Slot(id).Revenue()};
    }

    bool isRewarded;
    std::map<std::string, AdSlot> slots;
};

/// It needs no start and has no log.
class SandboxSecondAdNetwork final : public SecondAdNetwork {
public:
    void SetDebugLogging(bool) override {}
    void Start(std::string_view, std::string_view) override {}

    AutoPlacements& Rewarded() override { return rewarded; }
    AutoPlacements& Interstitial() override { return interstitial; }

private:
    SandboxPlacements rewarded{true};
    SandboxPlacements interstitial{false};
};

}  // namespace

void InstallSecondAdNetwork() {
    Provide<SecondAdNetwork>(std::make_unique<SandboxSecondAdNetwork>());
}

}  // namespace ember::sandbox
