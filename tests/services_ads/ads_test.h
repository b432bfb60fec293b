#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/sandbox/analytics/records.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_sdk_manager.h"
#include "services/services_test.h"

namespace ember {

/// The package over a scripted sandbox whose units are "main", "spare", "review" and "second" for rewarded ads, and
/// "inter", "interSpare" and "interSecond". Only "main" and "inter" fill, until a test says otherwise.
class AdsTest : public ServicesTest {
protected:
    using Service = sandbox::Service;

    /// Creates the facade, so that a test can change `Config` before `Sdk().InitializeSdk()`.
    void Create(const std::string& settings = "{}");
    /// Starts the package and plays until its first loads are over.
    void Start(const std::string& settings = "{}");
    /// Ends the run and begins a first run on a fresh install.
    void Reinstall();
    static VxStaticParams& Config() { return App<VxStaticParams>(); }

    /// Asks for a rewarded ad. Its answers are added to `answers` as "reward", "no reward" or "failed".
    void RequestReward();
    /// The source named on the card; empty when no ad is showing.
    static std::string ShownSource();
    /// Closes the card after so many seconds, and plays until the answer is due.
    void Watch(float seconds = 5);

    /// The service's records of one kind since the last look at it.
    static std::vector<Json> Take(Service service, const std::string& call = "event");
    /// The names of the service's events since the last look, of those that begin with `prefix`.
    static Texts Events(Service service, const std::string& prefix = "");
    /// Plays on, and gives the whole seconds from now at which the service got that event.
    std::vector<int> TimesOf(Service service, const std::string& name, float seconds);

    Texts answers;
    /// What the host's focus listener was told.
    std::vector<bool> focus;
};

}  // namespace ember
