/*
 * Answers remote configuration and push messaging from the settings, through callbacks scheduled
 * with `After`. The outcome of a fetch is a word in the settings that decides the stored status as
 * well as what the callback is told. Values and message data are turned into texts on the way out.
 * Push messages start only once `Listen` is called.
 */
#include "platform/sandbox/analytics/remote_services.h"

#include "engine/core/clock.h"
#include "engine/core/lifetime.h"
#include "platform/analytics/push_messaging.h"
#include "platform/analytics/remote_config.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using namespace platform;

/// Both services deal in texts, but a settings file reads better with numbers and objects written as such.
std::string AsText(const Json& value) {
    // A text goes out bare, since `Dump` would put it in quotes. The number 3 becomes "3", and an
    // object becomes its JSON.
    return value.IsText() || value.IsNull() ? value.Text() : value.Dump();
}

class SandboxRemoteConfig final : public RemoteConfig {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        After(0, [done = std::move(done)] {
            // Only "unavailable" fails the check; the other outcomes concern the fetch alone.
            done(Outcome() == "unavailable" ? DependencyStatus::Unavailable : DependencyStatus::Available);
        });
    }
    void Fetch(int, std::function<void(bool)> done) override {
        After(App<Settings>()["remoteFetch"]["delay"].Float(), [this, done = std::move(done)] {
            // The outcome is read when the delay ends. Status and time are stored before `done`
            // runs, so it can query both. "success" gives Success and true, "unfinished" gives
            // Failure and false, and another word, such as "failed", gives Failure but true: the
            // fetch ended, without success.
            status = Outcome() == "success" ? FetchStatus::Success : FetchStatus::Failure;
            fetchTime = App<Clock>().UnixSeconds();
            done(Outcome() != "unfinished");
        });
    }
    FetchStatus LastFetchStatus() const override { return status; }
    int64_t LastFetchTime() const override { return fetchTime; }
    void Activate(Action done) override { After(0, std::move(done)); }
    std::string GetValue(std::string_view key) const override { return AsText(App<Settings>()["remoteConfig"][key]); }

private:
    static std::string Outcome() { return App<Settings>()["remoteFetch"]["outcome"].Text("success"); }

    FetchStatus status = FetchStatus::Pending;
    int64_t fetchTime = 0;
};

class SandboxPushMessaging final : public PushMessaging {
public:
    void Listen() override {
        const Json push = App<Settings>()["push"];
        After(0, [this, token = push["token"].Text()] { tokenReceived(token); });
        for (const Json& entry : push["messages"].Items()) {
            PushMessage message{entry["from"].Text(), entry["id"].Text()};
            for (const auto& [key, value] : entry["data"].Members()) message.data[key] = AsText(value);
            // Each delay counts from `Listen`, not from the message before, so the delays decide
            // the order of arrival and not the list.
            After(entry["delay"].Float(), [this, message] { messageReceived(message); });
        }
    }
};

}  // namespace

void InstallRemoteServices() {
    Provide<RemoteConfig>(std::make_unique<SandboxRemoteConfig>());
    Provide<PushMessaging>(std::make_unique<SandboxPushMessaging>());
}

}  // namespace ember::sandbox
