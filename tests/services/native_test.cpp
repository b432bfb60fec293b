/*
 * Tests the bridge to the native layer in both directions: the JSON payloads that go out under
 * numeric codes, and the replies that come back to the handlers registered for those codes. A
 * simulated layer records requests and can be told to stay silent, to fail or to send any reply.
 * Replies are handled while frames run, so tests play some before looking at the results. The
 * desktop and iOS variants of the bridge are built directly at the end.
 */
#include <thread>

#include "engine/graphics/view/view.h"
#include "services/native/vx_native_callback.h"
#include "services/native/vx_native_interface.h"
#include "services/native/vx_native_interface_default.h"
#include "services/native/vx_native_interface_ios.h"
#include "services/services_test.h"
#include "services_ads/ads/vx_h5_ad.h"

namespace ember {
namespace {

// Collects each login answer in order, so a test can tell how many handlers ran and what they were
// given.
class NativeTest : public ServicesTest {
protected:
    static IVxNative& Bridge() { return VxNativeInterface::Instance(); }
    static size_t Handlers(int code) { return App<VxNativeCallback>().CallbackAction[code].size(); }
    void Login() {
        Bridge().Login(VxLoginType::LOGIN_BY_AUTO, [this](const LoginInfo& info) { logins.push_back(info); });
    }

    std::vector<LoginInfo> logins;
};

TEST_F(NativeTest, SendsThePayloadsThatTheNativeLayerExpects) {
    Sdk().Shake(0, 1);
    Sdk().Shake(2, 1.5f);
    Sdk().ShowRewardLoadingView(3);
    Sdk().ShowToast("a \"b\"");
    Login();
    Bridge().ShowH5Ads(ADType::Banner);
    Bridge().LoadNative("unit");
    Bridge().ShowNative(Build(R"(<node pos="0 2.5" size="10 2.5"/>)"), App<View>(), "shop");

    EXPECT_EQ(Requests(1), Texts{R"({"loginType":"LOGIN_BY_AUTO","serverClientId":""})"});
    EXPECT_EQ(Requests(5), (Texts{R"({"milliseconds":"10"})", R"({"milliseconds":"125"})"}));
    EXPECT_EQ(Requests(7), Texts{R"({"toastMsg":"a \"b\""})"});
    // The node's size of 10 by 2.5 units becomes 1080 by 270 pixels, at 108 pixels a unit. The
    // position is the upper left corner measured from the top left, which fits a centred 1920 by
    // 1080 view: (1920 - 1080) / 2 = 420 and 540 - 3.75 * 108 = 135. The unit given to LoadNative
    // travels along here.
    EXPECT_EQ(Requests(10), Texts{R"({"x":"420","y":"135","width":"1080","height":"270","pos":"shop",)"
                                  R"("applovinKey":"sandbox-mediation-key-0002","nativeAdUnitID":"unit"})"});
    EXPECT_EQ(Requests(12), Texts{R"({"second":"3","toastMsg":"","toastMsg2":"","switch":"0"})"});
    EXPECT_TRUE(Requests(14).empty() && Requests(15).empty());
}

TEST_F(NativeTest, TheToastAndTheLoadingViewComeAndGo) {
    Sdk().ShowToast("hello");
    Sdk().ShowRewardLoadingView(5);
    EXPECT_TRUE(Shown("SandboxToast") && Shown("SandboxLoading"));
    Play(5.1f);
    EXPECT_FALSE(Shown("SandboxToast") || Shown("SandboxLoading"));
    Sdk().ShowRewardLoadingView(5);
    Sdk().HideRewardLoadingView();
    EXPECT_FALSE(Shown("SandboxLoading"));
}

TEST_F(NativeTest, AnAnswerRunsEveryWaitingHandlerAndLeavesTheRegistryAsItWas) {
    Configure(R"({"native": {"unanswered": [1]}})");
    Login();
    Play(5);
    EXPECT_TRUE(logins.empty());

    Configure(R"({"native": {"unanswered": []}})");
    // The first login's handler is still waiting, so the one reply to this second request answers
    // both. Afterwards no handler may be left, or a later reply would run it again.
    Login();
    Bridge().Logout({});
    Bridge().NativeReview();
    Bridge().GetDeviceID();
    Play(1);
    ASSERT_EQ(logins.size(), 2);
    EXPECT_EQ(logins[0].userInfo.token, "sandbox-id-token");
    for (const int code : {1, 2, 3, 4}) EXPECT_EQ(Handlers(code), 0) << code;
}

TEST_F(NativeTest, ABadReplyOrAJavaErrorAffectsNothingElse) {
    Configure(R"({"native": {"unanswered": [1], "failing": [9, 17]}})");
    // When the call into Java fails, the caller gets false or 0 and one log line instead of an
    // exception.
    EXPECT_FALSE(Bridge().IsNativeAdReady());
    EXPECT_EQ(Bridge().GetCurrentAdRevenue(), 0);
    EXPECT_EQ(Logged("unityCallAndroid failed"), 2);

    Login();
    const std::string deep(100'000, '[');
    // Four replies cannot be used: cut-off JSON, a code given as text, an array, and nesting far
    // too deep. The handler has to survive them, because only the fifth is a valid answer, a
    // failed login.
    for (const std::string& data : Texts{R"({"idToken": "secret)", R"({"code": "0"})", "[]", deep, R"({"code": 7})"}) {
        App<sandbox::NativeLayer>().Reply(1, data);
    }
    App<sandbox::NativeLayer>().Reply(8, "nobody listens");
    Frames(1);
    EXPECT_EQ(Logged("was not handled"), 4);
    EXPECT_EQ(Logged("expected an integer in the JSON's \"code\""), 1);
    // The log must not quote a reply, since it may carry a token.
    EXPECT_EQ(Logged("secret"), 0);
    ASSERT_EQ(logins.size(), 1);
    EXPECT_FALSE(logins[0].Succeeded());
}

TEST_F(NativeTest, RepliesFromTheNativeThreadAreHandledInOrderOnTheMainOne) {
    Restart(false);
    Bridge();
    // Needs no lock: the handler fills it on the main thread, the same one that reads it here.
    std::vector<int> heard;
    VxNativeCallback::RegisterAction(99, [&, main = std::this_thread::get_id()](const std::string& data) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        heard.push_back(std::stoi(data));
    });
    for (int i = 0; i < 200; ++i) App<sandbox::NativeLayer>().Reply(99, ToText(i));
    // Real time has to pass for the other thread to deliver, and frames have to run for the
    // replies to be handled. The limit of tries turns a lost reply into a failed test instead of
    // an endless loop.
    for (int tries = 0; heard.size() < 200 && tries < 30'000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(heard.size(), 200);
    EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST_F(NativeTest, AZeroedAdvertisingIdFallsBackOnTheAttributionIdForGood) {
    Configure(R"({"attribution": {"deviceId": "attributed"}})");
    // An ID made up of zeros and hyphens counts as no ID.
    EXPECT_EQ(RspGaid{"0000-0000"}.GetDeviceId(), "attributed");
    EXPECT_EQ(RspGaid{"real"}.GetDeviceId(), "real");
    Restart();
    EXPECT_EQ((RspGaid{"real", 1}.GetDeviceId()), "attributed");
}

TEST_F(NativeTest, AnEmptyAdvertisingIdGetsAGeneratedOne) {
    Configure(R"({"attribution": {"deviceId": "attributed"}})");
    // Unlike a zeroed ID, an empty one does not use the attribution ID, though one is configured.
    // The generated ID is "Vx" and 30 lower-case hexadecimal digits, 32 characters in all.
    EXPECT_THAT(RspGaid{}.GetDeviceId(), testing::MatchesRegex("Vx[0-9a-f]{30}"));
}

TEST_F(NativeTest, TheDesktopVariantAnswersAtOnceAndReadsItsServicesFile) {
    VxNativeInterfaceDefault bridge;
    bridge.Login(VxLoginType::LOGIN_BY_Apple, [this](const LoginInfo& info) { logins.push_back(info); });
    EXPECT_EQ(logins.at(0).userInfo.userID, "qwe456");

    const auto client = [](const std::string& name) {
        return R"({"client_info": {"android_client_info": {"package_name": ")" + name + "\"}}}";
    };
    // Ships one file in place of all others and returns either the bundle ID or the error's text,
    // so both outcomes compare as strings.
    const auto bundleId = [&](const std::string& path, const std::string& clients) -> std::string {
        ShipOnly({{path, R"({"client": )" + clients + "}"}});
        try {
            return bridge.GetBundleId();
        } catch (const std::exception& error) {
            return error.what();
        }
    };
    EXPECT_EQ(bundleId("other.json", "[]"), "google-services.json not exists.");
    EXPECT_EQ(bundleId("google-services.json", "[]"), "Illegal google-services.json");
    EXPECT_EQ(bundleId("google-services.json", R"([{"client_info": {}}])"), "Illegal google-services.json");
    // The file is also found in a subfolder. The entry that is not an object and the one with an
    // empty name are passed over, and the first usable name wins.
    EXPECT_EQ(bundleId("a/google-services.json", "[7, " + client("") + ", " + client("com.a") + "]"), "com.a");
}

TEST_F(NativeTest, TheIosEntryPointsReachAnalyticsAndTheH5Source) {
    StartSdk();
    TakeEvents();
    VxNativeInterfaceiOS bridge;
    bridge.ShowH5Ads(ADType::Reward);
    bridge.h5Callbacks.logEvent("Seen", R"({"count": 2})");
    bridge.h5Callbacks.logEvent("Garbled", "{");
    VxNativeInterfaceiOS::logEventHandle(R"({"eventName": "Paid", "ad_ecpm": "1.5", "Time": 3})");
    const std::vector<Json> events = TakeEvents();
    // Three events were sent, but the one whose parameters are not valid JSON is dropped. The
    // revenue given as the text "1.5" arrives as a number.
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["params"]["count"].Int(), 2);
    EXPECT_EQ(events[1]["params"]["ad_ecpm"].Number(), 1.5);

    bool rewarded = false;
    VxH5Ad::Instance().SetRewardActions([&](bool earned) { rewarded = earned; }, {});
    bridge.h5Callbacks.rewardClosed(true);
    Play(1);
    EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace ember
