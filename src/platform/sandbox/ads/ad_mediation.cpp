/*
 * Acts out a mediation service with AdSlots that load, pay and fail as the settings' "ads" say.
 * Full-screen units and banners keep one slot for each unit id, made on first use, and turn the
 * slots' callbacks into the service's signals. A full-screen show uses up the slot's ad, while a
 * banner leaves it there and works out from a few flags whether its card is open. The callbacks
 * hold `this`, so these objects must outlive the waits they start.
 */
#include "platform/ads/ad_mediation.h"

#include <map>

#include "engine/core/lifetime.h"
#include "engine/language/language.h"
#include "platform/sandbox/ads/ad_slot.h"
#include "platform/sandbox/ads/ad_sources.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/native/notices.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using namespace platform;

// Unit "a" gets the placement "a/sandbox". The revenue is copied, so a report keeps its figure
// when a later load changes the slot.
AdLoadInfo InfoOf(const std::string& unitId, const char* format, const AdSlot& slot) {
    return {unitId, "Sandbox", unitId + "/sandbox", "", format, slot.Revenue()};
}

AdErrorInfo NoFill(const std::string& unitId) {
    return {unitId, AdErrorCode::NoFill, "No network had an ad"};
}

class SandboxUnits final : public FullScreenUnits {
public:
    explicit SandboxUnits(bool rewarded) : rewarded(rewarded) {}

    void Load(const std::string& unitId) override {
        // While the slot is loading, another call is dropped and raises neither signal. A unit
        // that already holds an ad keeps it and raises `loaded` again.
        Slot(unitId).Load([this, unitId](bool filled) { filled ? loaded(Info(unitId)) : loadFailed(NoFill(unitId)); });
    }
    bool IsReady(const std::string& unitId) const override {
        // Slot would add an entry for an unknown unit, which a const method cannot do; such a unit
        // is simply not ready.
        return slots.contains(unitId) && slots.at(unitId).IsReady();
    }
    void Show(const std::string& unitId) override {
        // Taken before the show, so that all its signals carry the same figures even if a new load
        // ends before the card closes.
        const AdLoadInfo info = Info(unitId);
        const auto shown = [this, info] {
            displayed(info);
            revenuePaid(info);
        };
        const auto failed = [this, info] {
            displayFailed(
                {info.unitId, AdErrorCode::AdDisplayFailed, "The ad could not be shown", 1, "sandbox failure"}, info);
        };
        const auto closed = [this, info](bool earned) {
            // The reward comes before `hidden`, so a listener that settles the result on `hidden`
            // already knows of it.
            if (earned) rewardReceived(info);
            hidden(info);
        };
        Slot(unitId).Show(rewarded, {shown, failed, closed});
    }

private:
    AdSlot& Slot(const std::string& unitId) { return slots.try_emplace(unitId, unitId).first->second; }
    AdLoadInfo Info(const std::string& unitId) { return InfoOf(unitId, rewarded ? "REWARDED" : "INTER", Slot(unitId)); }

    bool rewarded;
    // A map leaves its elements where they are when it grows, which matters because waiting loads
    // point at their slot.
    std::map<std::string, AdSlot> slots;
};

class SandboxBanners final : public BannerUnits {
public:
    void Create(const std::string& unitId, BannerPosition position, Color) override {
        Banner& banner = Get(unitId);
        // A banner that still exists keeps its position when it is created again; after Destroy
        // the new position counts. The load is asked for in both cases.
        if (!std::exchange(banner.exists, true)) banner.position = position;
        banner.slot.Load([this, unitId](bool filled) {
            filled ? loaded(InfoOf(unitId, "BANNER", Get(unitId).slot)) : loadFailed(NoFill(unitId));
            // Show may have come before the ad did, and then this call is the one that opens the
            // card.
            Refresh(unitId);
        });
    }
    void Move(const std::string& unitId, BannerPosition position) override {
        Get(unitId).position = position;
        Refresh(unitId);
    }
    void Show(const std::string& unitId) override { SetWanted(unitId, true); }
    void Hide(const std::string& unitId) override { SetWanted(unitId, false); }
    void Destroy(const std::string& unitId) override {
        // With this flag off, neither a load that ends later nor a Show can open the card until
        // the next Create. The slot and its ad stay.
        Get(unitId).exists = false;
        Hide(unitId);
    }

private:
    struct Banner {
        AdSlot slot;
        BannerPosition position = BannerPosition::BottomCenter;
        bool exists = false;
        bool wanted = false;
        Ref<Node> canvas;
    };

    Banner& Get(const std::string& unitId) { return banners.try_emplace(unitId, Banner{AdSlot(unitId)}).first->second; }

    void SetWanted(const std::string& unitId, bool wanted) {
        Get(unitId).wanted = wanted;
        Refresh(unitId);
    }

    // Brings the canvas in line with the flags: it is open just while the banner exists, is wanted
    // and has an ad. Every change ends here, so Create, Show and the end of the load may come in
    // any order.
    void Refresh(const std::string& unitId) {
        // By `BannerPosition`.
        constexpr Vec2 anchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                    {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
        Banner& banner = Get(unitId);
        if (!banner.exists || !banner.wanted || !banner.slot.IsReady()) {
            if (banner.canvas.IsAlive()) banner.canvas->Destroy();
            return;
        }
        if (!banner.canvas.IsAlive()) {
            banner.canvas = OpenAdCanvas("sandbox-banner");
            // Pays once for each opening of the canvas. A Move while it is open costs nothing, but
            // Hide and then Show pays again.
            After(0, [this, info = InfoOf(unitId, "BANNER", banner.slot)] { revenuePaid(info); });
        }
        Node& card = *banner.canvas->Find("adCard");
        // One fraction serves both anchors and the pivot, so {1, 1} pins the card's own corner to
        // the same corner of its parent.
        card.anchorMin = card.anchorMax = card.pivot = anchors[static_cast<size_t>(banner.position)];
    }

    std::map<std::string, Banner> banners;
};

/// It has no debugger, log or age rule, so its switches change nothing.
class SandboxAdMediation final : public AdMediation {
public:
    void ShowMediationDebugger() override { Toast::Show(Translate("Sandbox_NoDebugger")); }
    void SetCreativeDebuggerEnabled(bool) override {}
    void SetAgeRestrictedUser(bool) override {}
    void SetVerboseLogging(bool) override {}
    void Start(std::string_view) override {
        const Json ads = App<Settings>()["ads"];
        // With "startFails" set, no failure is reported: `initialized` just never comes. Without
        // "startDelay" the wait is 0.
        if (!ads["startFails"].Bool()) After(ads["startDelay"].Float(), [this] { initialized(); });
    }

    FullScreenUnits& Rewarded() override { return rewarded; }
    FullScreenUnits& Interstitial() override { return interstitial; }
    BannerUnits& Banner() override { return banners; }

private:
    SandboxUnits rewarded{true};
    SandboxUnits interstitial{false};
    SandboxBanners banners;
};

}  // namespace

void InstallAdMediation() {
    Provide<AdMediation>(std::make_unique<SandboxAdMediation>());
}

}  // namespace ember::sandbox
