#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/core/vx_singleton.h"

namespace ember {

/// The mediation service's banner. Where it is not allowed, loading or showing it destroys it.
class VxBannerAd : public VxSingleton<VxBannerAd> {
public:
    void SetBannerCallback();
    void LoadBanner();
    void ShowBanner(platform::BannerPosition position);
    void HideBanner();

private:
    int m_bannerRetryAttempt = 0;
};

}  // namespace ember
