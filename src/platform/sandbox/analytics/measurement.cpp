/*
 * Replaces four measurement services with ones that turn their calls into lines of `Records`, each
 * under its own `Service`. Calls that need an answer, such as attribution, the device id and the
 * social SDK's start, take it from the settings, in part after a delay. The product service also
 * keeps state of its own: super properties that join its events, and the automatic events that it
 * writes at the start and at destruction. `Records` must be provided before them and outlive them.
 */
#include "platform/sandbox/analytics/measurement.h"

#include "engine/core/enum_names.h"
#include "engine/core/lifetime.h"
#include "engine/storage/preferences.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/mobile_analytics.h"
#include "platform/analytics/product_analytics.h"
#include "platform/analytics/social_sdk.h"
#include "platform/sandbox/analytics/records.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using namespace platform;
using Text = std::string_view;

// The service is a template argument, so each class below names its book of records once, in its
// base, and its calls to `Write` need not repeat it.
template <Service service>
struct Recorder {
    static void Write(Text call, Text name = {}, const EventParams& params = {}) {
        App<Records>().Write(service, call, name, params);
    }
    static void WriteSwitch(Text name, bool enable) { Write("switch", name, {{"on", enable}}); }
};

class SandboxMobileAnalytics final : public MobileAnalytics, Recorder<Service::Mobile> {
public:
    void LogEvent(Text name, const EventParams& params) override { Write("event", name, params); }
};

class SandboxProductAnalytics final : public ProductAnalytics, Recorder<Service::Product> {
public:
    // Writes the last event while the members are still alive, since `Track` reads
    // `superProperties`. It also needs `App<Records>()` to be there still.
    ~SandboxProductAnalytics() override {
        if (autoEvents & AppEnd) Track("app_end", autoProperties);
    }

    void Start(Text, Text serverUrl, bool debugMode) override {
        Write("start", {}, {{"server", serverUrl}, {"debug", debugMode}});
    }
    void EnableAutoTrack(int events, const EventParams& properties) override {
        // Kept for the destructor, which has to know then whether `app_end` was asked for and with
        // which properties.
        autoEvents = events;
        autoProperties = properties;
        // `events` is a set of bits, each tested on its own. On a first run with both bits set,
        // `app_install` is written before `app_start`; on later runs only `app_start` is.
        if (events & AppInstall) TrackFirst("app_install", properties);
        if (events & AppStart) Track("app_start", properties);
    }
    void EnableLog(bool enable) override { WriteSwitch("log", enable); }

    void Track(Text name, const EventParams& properties) override {
        EventParams all = properties;
        // The event's own properties take precedence: with a super property "level" of 1 and an
        // event's "level" of 3, the line says 3.
        all.AddMissing(superProperties);
        Write("event", name, all);
    }
    void TrackFirst(Text name, const EventParams& properties) override {
        // The mark is kept in the preferences, so "first" holds across runs and not just within
        // one. For `app_install` the key is "sandbox_first_app_install"; removing it lets the
        // event be written again.
        const std::string key = "sandbox_first_" + std::string(name);
        if (App<Preferences>().Has(key)) return;
        App<Preferences>().SetInt(key, 1);
        Track(name, properties);
    }
    void SetSuperProperties(const EventParams& properties) override {
        superProperties.SetAll(properties);
        // Writes only the properties given in this call, not the whole merged set.
        Write("superProperties", {}, properties);
    }
    void UserSet(const EventParams& properties) override { Write("userSet", {}, properties); }
    void UserSetOnce(const EventParams& properties) override { Write("userSetOnce", {}, properties); }

    void Login(Text accountId) override { Write("login", accountId); }
    std::string DistinctId() override { return "sandbox-visitor"; }

private:
    EventParams superProperties;
    int autoEvents = 0;
    EventParams autoProperties;
};

class SandboxAttribution final : public Attribution, Recorder<Service::Attribution> {
public:
    void AddCallbackParameter(Text key, Text value) override { Write("callbackParameter", key, {{"value", value}}); }
    void TrackPartnerSharing(const std::vector<SharingOption>& options) override {
        // Each option becomes a line of its own, so an empty list writes nothing.
        for (const SharingOption& option : options)
            Write("partnerSharing", option.partner, {{option.key, option.value}});
    }
    void Start(AttributionConfig config) override {
        Write("start", {}, {{"environment", EnumName(config.environment)}, {"logLevel", EnumName(config.logLevel)}});
        // The listener is told once the delay from the settings is over. The flag must be set
        // before `Current()` is called, or the listener would get an empty result.
        After(Section()["delay"].Float(), [this, tell = std::move(config.attributionChanged)] {
            isAttributed = true;
            Invoke(tell, Current());
        });
    }
    void TrackEvent(Text token) override { Write("event", token); }
    void TrackAdRevenue(const AdRevenue& ad) override {
        Write("adRevenue", ad.source,
              {{"revenue", ad.revenue},
               {"currency", ad.currency},
               {"network", ad.network},
               {"unit", ad.unit},
               {"placement", ad.placement}});
    }

    AttributionInfo Current() const override {
        // Before the delay has ended the result is empty, as it is for an install that is not
        // attributed yet. Afterwards it is read from the settings at each call.
        if (!isAttributed) return {};
        const Json result = Section();
        return {result["network"].Text(), result["campaign"].Text(), result["adgroup"].Text(),
                result["creative"].Text()};
    }
    std::string DeviceId() const override { return Section()["deviceId"].Text(); }

private:
    static Json Section() { return App<Settings>()["attribution"]; }

    bool isAttributed = false;
};

class SandboxSocialSdk final : public SocialSdk, Recorder<Service::Social> {
public:
    std::string AppId() const override { return App<Settings>()["social"]["appId"].Text(); }
    std::string ClientToken() const override { return App<Settings>()["social"]["clientToken"].Text(); }

    void Init(Action done) override {
        After(0, [this, done = std::move(done)] {
            // Set before `done` runs, so that the caller can ask `IsInitialized()` there. `done`
            // runs after a failed start too and carries no result, which makes that question the
            // only way to tell.
            isInitialized = !App<Settings>()["social"]["initFails"].Bool();
            Invoke(done);
        });
    }
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override { Write("event", "activate"); }
    void SetAdvertiserIdCollection(bool enable) override { WriteSwitch("advertiserIdCollection", enable); }
    void SetAdvertiserTracking(bool enable) override { WriteSwitch("advertiserTracking", enable); }
    void SetAutoLogAppEvents(bool enable) override { WriteSwitch("autoLogAppEvents", enable); }
    void LogPurchase(float amount, Text currency, const EventParams& params) override {
        // Amount and currency go in first, so entries of the same name in `params` do not replace
        // them.
        EventParams all{{"amount", amount}, {"currency", currency}};
        all.AddMissing(params);
        Write("event", "purchase", all);
    }

private:
    bool isInitialized = false;
};

}  // namespace

void InstallMeasurement(bool scripted) {
    // First, so that it outlives the services that write to it.
    Provide(std::make_unique<Records>(scripted));
    Provide<MobileAnalytics>(std::make_unique<SandboxMobileAnalytics>());
    Provide<ProductAnalytics>(std::make_unique<SandboxProductAnalytics>());
    Provide<Attribution>(std::make_unique<SandboxAttribution>());
    Provide<SocialSdk>(std::make_unique<SandboxSocialSdk>());
}

}  // namespace ember::sandbox
