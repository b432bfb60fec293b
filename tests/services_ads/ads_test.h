#pragma once

#include <string>
#include <vector>

#include "services/config/vx_static_params.h"
#include "services/services_test.h"

namespace ember {

/// The package over a scripted sandbox whose units are "main", "spare", "review" and "second" for rewarded ads, and
/// "inter", "interSpare" and "interSecond". Only "main" and "inter" fill, until a test says otherwise.
class AdsTest : public ServicesTest {
protected:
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

    /// Plays on, and gives the whole seconds from now at which the service got that event.
    std::vector<int> TimesOf(Service service, const std::string& name, float seconds);

    Texts answers;
    /// What the host's focus listener was told.
    std::vector<bool> focus;
};

}  // namespace ember
