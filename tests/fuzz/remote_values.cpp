// The input is the remote configuration, as a JSON object. Everything that reads a remote value then runs.

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "fuzz/support/fuzz_run.h"
#include "fuzz/support/fuzz_target.h"
#include "platform/json.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "services/core/vx_sdk_manager.h"

namespace ember {
namespace {

// Gives an ad six seconds to come up and closes it if there is one; remote values may well prevent
// it. The last second lets the closing be handled before the next request.
void WatchAd(FuzzRun& run) {
    run.Play(6);
    if (auto* ad = sandbox::SandboxAd::Showing()) ad->Close();
    run.Play(1);
}

void ReadEverything(FuzzRun& run) {
    VxSDKManager& sdk = run.StartSdk();
    sdk.AvailableLoginChannelList();
    sdk.GetRemoteConfigInt("IsDebug", 0);
    sdk.GetRemoteConfigBool("IsDebug", false);
    sdk.LevelEnter(1);
    sdk.LevelEnd(1, StageResult::Level_Success);
    sdk.ShowRewardedAd(VxRVPositionName::RV_Profit, [](bool) {});
    WatchAd(run);
    // The first type is asked for twice, with no frame played in between, so a repeated request is
    // covered as well.
    for (const VxIVADType type : {VxIVADType::IV1, VxIVADType::IV1, VxIVADType::IV2}) sdk.ShowInterstitial("end", type);
    WatchAd(run);
}

}  // namespace

void Fuzz(const std::string& input) {
    Json values;
    MayRefuse<JsonError>([&] { values = Json::Parse(input); });
    // Settings need an object, so other JSON values, and texts that were refused, end here.
    if (!values.IsObject()) return;
    // The values are handed over when the run is constructed, so each input needs a run of its own
    // and not the shared one.
    FuzzRun run(Json::Object({{"remoteConfig", values}}).Dump());
    ReadEverything(run);
}

}  // namespace ember
