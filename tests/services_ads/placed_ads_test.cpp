/*
 * Drives banners, native ads and rewarded ads through an engine and checks what a player would
 * get. The placement tests ask for an ad, look up its node in the scene and compare world corners,
 * so they need the ad to stand as soon as the call returns. The back-off test hands native replies
 * straight to the dispatcher and reads the times of the logged events.
 */
#include "engine/graphics/view/view.h"
#include "platform/ads/ad_mediation.h"
#include "services/native/vx_native_callback.h"
#include "services_ads/ads_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

class PlacedAds : public AdsTest {
protected:
    /// The banner or native ad on the screen; null when there is none.
    static Node* Card() { return App<Scene>().Root().Find("adCard"); }

    static void ExpectNear(Vec2 a, Vec2 b) { EXPECT_LT(Length(a - b), 0.01f) << a.x << " " << a.y; }
};

TEST_F(PlacedAds, ABannerStandsWhereItWasAskedForUntilReviewModeDestroysIt) {
    Start(R"({"ads": {"fill": true}})");
    EXPECT_FALSE(Card());
    Sdk().ShowBanner(platform::BannerPosition::TopRight);
    ASSERT_TRUE(Card());
    // World y points up, so `max` is the top right corner and `min` the bottom left.
    ExpectNear(Card()->WorldRect().max, App<View>().WorldRect().max);
    Sdk().ShowBanner(platform::BannerPosition::BottomLeft);
    ExpectNear(Card()->WorldRect().min, App<View>().WorldRect().min);

    Configure(R"({"remoteConfig": {"Mode_Switch": "Review"}})");
    Sdk().ShowBanner(platform::BannerPosition::Centered);
    EXPECT_FALSE(Card());
}

TEST_F(PlacedAds, ANativeAdCoversItsRectangleInAnyWindow) {
    Start(R"({"ads": {"fill": true}})");
    App<View>().SetPixelSize({1000, 800});
    const Node& area = Build(R"(<node pos="-3 2" size="4 3"/>)");
    ASSERT_TRUE(Sdk().IsNativeAdReady());
    Sdk().ShowNative(area, App<View>(), "shop");
    ASSERT_TRUE(Card());
    ExpectNear(Card()->WorldRect().min, area.WorldRect().min);
    ExpectNear(Card()->WorldRect().max, area.WorldRect().max);
    Sdk().RemoveNative();
    EXPECT_FALSE(Card());
}

TEST_F(PlacedAds, ANativeSuccessResetsTheBackOff) {
    Start(R"({"ads": {"startFails": true}})");
    const auto reply = [](const char* json) {
        VxNativeCallback::Dispatch(VxInteractiveProtocol::RESP_NATIVE_EVENT, json);
    };
    reply(R"({"code": 1})");
    // The gaps are 2, 4 and 8: each failure in a row doubles the wait.
    EXPECT_THAT(TimesOf(Service::Product, "NA_Fail_Loaded", 15), ElementsAre(0, 2, 6, 14));
    reply(R"({"code": 0})");
    reply(R"({"code": 1})");
    // The gap is 2 again, where a back-off that had kept its count would wait longer.
    EXPECT_THAT(TimesOf(Service::Product, "NA_Fail_Loaded", 3), ElementsAre(0, 2));
}

using ShippedAds = AdsTest;

TEST_F(ShippedAds, ARewardedAdIsReadyWithinASecondOfTheStartAndOfEachClose) {
    Sdk().InitializeSdk();
    Play(1);
    for (int round = 0; round < 3; ++round) {
        // Checked before each request, so the second and third rounds depend on a reload after the
        // previous close.
        ASSERT_TRUE(Sdk().IsRewardedAdReady());
        RequestReward();
        Watch();
    }
    EXPECT_THAT(answers, ElementsAre("reward", "reward", "reward"));
}

}  // namespace
}  // namespace ember
