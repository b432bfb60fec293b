/*
 * Loads, shows and removes the native ad through VxNativeInterface, and handles the replies that
 * come back as JSON. SetNativeCallback has to run before the first load, or its reply reaches
 * nobody here. A load notes its start time, which the reply turns into a reported duration, and a
 * failed load schedules the next one.
 */
#include "services_ads/ads/vx_native_ad.h"

#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services_ads/ads/back_off.h"
#include "services_ads/ads/full_screen_sources.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;

namespace {

bool IsAllowed() {
    return VxAdsManager::Instance().IsAllowed(Config().NativeAdUnitID, ADType::Native);
}

}  // namespace

void VxNativeAd::SetNativeCallback() {
    VxNativeCallback::RegisterAction(VxInteractiveProtocol::RESP_NATIVE_EVENT,
                                     [](const std::string& data) { Instance().OnNativeCallback(data); });
}

void VxNativeAd::LoadNative() {
    if (!IsAllowed()) return;
    // Set anew for each attempt, retries included, so the reported time covers one load and not
    // the whole series.
    m_naStartLoadTime = RealTime();
    VxNativeInterface::Instance().LoadNative(Config().NativeAdUnitID);
}

bool VxNativeAd::IsNativeReady() {
    return IsAllowed() && VxNativeInterface::Instance().IsNativeAdReady();
}

void VxNativeAd::ShowNative(const Node& area, const View& camera, const std::string& position) {
    if (!IsAllowed()) return;
    VxNativeInterface::Instance().ShowNative(area, camera, position);
    // Sent along with the request to draw; no reply is awaited.
    Analytics().ADJTrackEvent("", VxAdjustEvent::NA_Show);
}

void VxNativeAd::RemoveNative() {
    // Checks for a unit ID alone and not IsAllowed, so that an ad already drawn can be taken away
    // after ads have ceased to be allowed.
    if (VxAdsManager::Instance().IsAdUnitEmpty(Config().NativeAdUnitID, ADType::Native)) return;
    VxNativeInterface::Instance().RemoveNative();
}

void VxNativeAd::OnNativeCallback(const std::string& data) {
    const NativeCallback reply = NativeCallback::Parse(data);
    const EventParams loadTime{{Names::VX_Time, ToText(RealTime() - m_naStartLoadTime)}};
    switch (static_cast<AdCallback>(reply.code)) {
        case AdCallback::ON_LOAD:
            // A success ends the series of failures, so the next failure starts its back-off
            // afresh.
            m_nativeRetryAttempt = 0;
            Analytics().TrackEvent(
                Names::VX_NA_Loaded,
                AdSummary{reply.networkFirm, reply.networkPlacementId, reply.revenue}.After(loadTime));
            break;
        case AdCallback::ON_LOAD_FAIL:
            Analytics().TrackEvent(Names::VX_NA_Fail_Loaded, loadTime);
            // The retry goes through LoadNative and its IsAllowed check. Once that refuses, no
            // request is made and the chain of retries ends.
            After(BackOff(m_nativeRetryAttempt), [this] { LoadNative(); });
            break;
        case AdCallback::ON_ECPM: Analytics().TrackRevenueEventAndroid(reply); break;
        default: break;
    }
}

}  // namespace ember
