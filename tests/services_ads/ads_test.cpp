/*
 * Sets up the package with named ad units and drives ads as a player and a host would. Create lays
 * the settings and unit ids, Start also initialises the package and plays through its first loads.
 * Requests and focus changes leave their results in `answers` and `focus`, which tests compare as
 * ordered lists.
 */
#include "services_ads/ads_test.h"

#include <cmath>

#include "engine/storage/files.h"
#include "platform/sandbox/ads/sandbox_ad.h"

namespace ember {
namespace {

constexpr auto baseSettings = R"({
    "remoteConfig": {"Adjust_Get": null},
    "ads": {"fill": false, "loadDelay": 0, "revenue": 0.1,
            "sources": {"main": {"fill": true}, "inter": {"fill": true}, "h5": null}}})";

}  // namespace

void AdsTest::Create(const std::string& settings) {
    // The base goes first, so that whatever a test passes wins over it.
    Configure(baseSettings);
    Configure(settings);
    Sdk().SetGameFocusListener = [this](bool hasFocus) { focus.push_back(hasFocus); };

    Config().RewardAdUnitID = "main";
    Config().SpareRewardAdUnitId = "spare";
    Config().ReviewRewardUnitID = "review";
    Config().TopOnRewardAdUnitID = "second";
    Config().InterAdUnitID = "inter";
    Config().SpareInterAdUnitID = "interSpare";
    Config().TopOnInterAdUnitID = "interSecond";
    Config().BannerAdUnitID = "banner";
    Config().NativeAdUnitID = "native";
}

void AdsTest::Start(const std::string& settings) {
    Create(settings);
    Sdk().InitializeSdk();
    Play(1.5f);
}

void AdsTest::Reinstall() {
    // The files must go before the restart, which would otherwise find the old install's saved
    // data.
    for (const std::string& file : ListFiles(dataFolder.Path())) RemoveFile(dataFolder.Path() + "/" + file);
    Restart();
    answers.clear();
    focus.clear();
}

void AdsTest::RequestReward() {
    Sdk().ShowRewardedAd(
        VxRVPositionName::RV_Profit, [this](bool earned) { answers.emplace_back(earned ? "reward" : "no reward"); },
        [this] { answers.emplace_back("failed"); });
}

std::string AdsTest::ShownSource() {
    const sandbox::SandboxAd* card = sandbox::SandboxAd::Showing();
    return card ? card->Source() : "";
}

void AdsTest::Watch(float seconds) {
    Play(seconds);
    Tap("SandboxAd/closeBtn");
    // A reward may still arrive in the quarter second after a close; 0.4 s outlasts that wait.
    Play(0.4f);
}

std::vector<int> AdsTest::TimesOf(Service service, const std::string& name, float seconds) {
    const int64_t start = GetClock().UnixMilliseconds();
    Play(seconds);
    std::vector<int> times;
    for (const Json& event : TakeEvents(service)) {
        // Rounded to the nearest second, 1900 ms gives 2. Events logged before the call but not
        // yet taken are listed too: one from 0.4 s earlier gives 0.
        const auto milliseconds = static_cast<double>(event["time"].Int64() - start);
        if (event["name"].Text() == name) times.push_back(static_cast<int>(std::lround(milliseconds / 1000)));
    }
    return times;
}

}  // namespace ember
