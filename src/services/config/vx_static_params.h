/*
 * Holds the identifiers as plain texts in one shared object. `PrivacyUrl` and `TDServerURL` start
 * from the deployment's settings, and the other fields are empty until they are assigned.
 */
#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "platform/deployment.h"

namespace ember {

/// The package's identifiers, which the facade fills from the configuration files: `App<VxStaticParams>()`.
struct VxStaticParams {
    // Copied when the object is made, so a later change to `Deployment` does not reach it.
    // `OpenPrivacy` does nothing while it is empty.
    std::string PrivacyUrl = App<Deployment>().privacyUrl;
    std::string TopOnAppID;
    std::string TopOnAppKey;
    std::string TopOnRewardAdUnitID;
    std::string TopOnInterAdUnitID;
    std::string Initialization;
    std::string ApplovinKey;
    std::string BundleID;
    std::string AdmobId;
    std::string AdjustToken;
    std::string TDAppID;
    std::string TDServerURL = App<Deployment>().analyticsUrl;
    std::string BannerAdUnitID;
    std::string InterAdUnitID;
    std::string SpareInterAdUnitID;
    std::string ReviewRewardUnitID;
    std::string RewardAdUnitID;
    std::string SpareRewardAdUnitId;
    std::string NativeAdUnitID;
    std::string AppOpenAdUnitID;
    std::string GameServicesProjectId;
};

}  // namespace ember
