/*
 * Drives the single banner unit: each load or show first asks `VxAdsManager` for permission, and
 * failed loads are retried with a growing delay.
 */
#include "services_ads/ads/vx_banner_ad.h"

#include "services_ads/ads/back_off.h"
#include "services_ads/ads/vx_ads_manager.h"
#include "services_ads/package.h"

namespace ember {

using namespace package;
using namespace platform;

namespace {

BannerUnits& Banners() {
    return App<AdMediation>().Banner();
}

const std::string& Unit() {
    return Config().BannerAdUnitID;
}

bool IsAllowed() {
    return VxAdsManager::Instance().IsAllowed(Unit(), ADType::Banner);
}

}  // namespace

void VxBannerAd::SetBannerCallback() {
    Banners().loaded.Add(this, [this](const AdLoadInfo&) { m_bannerRetryAttempt = 0; });
    // The waits are 2, 4, 8 seconds and so on until a load succeeds. Retrying through `LoadBanner`
    // checks permission again.
    Banners().loadFailed.Add(
        this, [this](const AdErrorInfo&) { After(BackOff(m_bannerRetryAttempt), [this] { LoadBanner(); }); });
    Banners().revenuePaid.Add(this, [](const AdLoadInfo& info) { Analytics().TrackRevenueEvent(info); });
}

void VxBannerAd::LoadBanner() {
    if (!IsAllowed()) return Banners().Destroy(Unit());
    Banners().Create(Unit(), BannerPosition::BottomCenter, Color::Black(0));
}

void VxBannerAd::ShowBanner(BannerPosition position) {
    // Permission may have gone since the banner was created, for instance when ads were removed.
    if (!IsAllowed()) return Banners().Destroy(Unit());
    Banners().Move(Unit(), position);
    Banners().Show(Unit());
}

// Only the unit is checked, so hiding still works where showing is no longer allowed.
void VxBannerAd::HideBanner() {
    if (!VxAdsManager::Instance().IsAdUnitEmpty(Unit(), ADType::Banner)) Banners().Hide(Unit());
}

}  // namespace ember
