/*
 * Logs events, revenue, purchases and logins through the package and compares what the sandbox
 * recorded for each service. Tests first call Create, may then change the configuration, and go on
 * either with Activate, which starts the hub alone, or with the whole package. Product analytics
 * records at once, while mobile analytics gets events only after a successful remote fetch, so
 * several tests look at both. As a look takes the records away, the order of the checks matters.
 */
#include <fmt/core.h>

#include "engine/storage/files.h"
#include "services/core/vx_tools.h"
#include "services/debug/vx_debug_menu.h"
#include "services/native/native_replies.h"
#include "services_ads/ads_test.h"
#include "services_ads/analytics/vx_analytics_manager.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Analytics : public AdsTest {
protected:
    static VxAnalyticsManager& Hub() { return VxAnalyticsManager::Instance(); }
    // The key must already be in the dictionary, since the result of Find is dereferenced.
    static std::string Overlay(const char* key) { return VxDebugMenu::Instance().OnlineDic.Find(key)->Text(); }

    /// Starts the hub alone, which sends no event by itself.
    void Activate() {
        Hub().InitializeSdk();
        bool isOver = false;
        Sdk().SetFirebaseFetchDataAsyncSuccess = [&](bool success) {
            isOver = true;
            answers.emplace_back(success ? "active" : "failed");
        };
        // Gives up after 600 frames. A fetch that never answers then adds nothing to `answers`,
        // which the tests that compare the list would notice.
        for (int frame = 0; !isOver && frame < 600; ++frame) Frames(1);
        // The callback refers to the local `isOver`, so it must be gone before this method
        // returns.
        Sdk().SetFirebaseFetchDataAsyncSuccess = nullptr;
    }

    /// The parameters that product analytics gets with an event sent now.
    static Json Probe(const EventParams& params = {}) {
        Sdk().LogEvent("probe", params);
        // Reads the newest product event, so nothing may log another between the two lines. All
        // product records made before the probe are dropped with it.
        return TakeEvents().back()["params"];
    }
};

TEST_F(Analytics, EarlyEventsAreCachedByNameAndLeaveOneEveryFiveSeconds) {
    Create();
    Sdk().LogEvent("first one", "n", 1);
    Sdk().LogEvent("second");
    Sdk().LogEvent("first one", "n", 2);
    Sdk().LogEvent("product only", TrackEventPlatform::TD);
    // Product analytics has the events before the hub is started, with the spaces in their names
    // turned into underscores.
    EXPECT_THAT(TakeEventNames(), ElementsAre("first_one", "second", "first_one", "product_only"));
    Activate();

    // The first cached event leaves about 2 s after activation: not yet at 1.9 s, but by 2.1 s.
    Play(1.9f);
    EXPECT_THAT(TakeEvents(Service::Mobile), IsEmpty());
    Play(0.2f);
    const std::vector<Json> sent = TakeEvents(Service::Mobile);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["name"].Text(), "first_one");
    // The value is still 1, so the later event of the same name has not replaced the parameters of
    // the first.
    EXPECT_EQ(sent[0]["params"]["n"].Text(), "1");
    // The first event left between 1.9 and 2.1 s, so one that follows 5 s later comes 4.8 to 5 s
    // from here, which rounds to 5.
    EXPECT_THAT(TimesOf(Service::Mobile, "second", 30), ElementsAre(5));
}

TEST_F(Analytics, AFailedFetchLeavesTheDefaultsAndTheCache) {
    for (const char* outcome : {"unavailable", "unfinished", "failure"}) {
        Reinstall();
        Create(fmt::format(R"({{"remoteFetch": {{"outcome": "{}"}}, "remoteConfig": {{"key": "remote"}}}})", outcome));
        Activate();
        Sdk().LogEvent("event");
        // Ten seconds are well past the 2 s after which a successful fetch would let the first
        // cached event go.
        Play(10);
        EXPECT_THAT(answers, ElementsAre("failed"));
        EXPECT_EQ(Sdk().GetRemoteConfigStr("key", "default"), "default");
        // The part after the semicolon is false because the value is the caller's default; for a
        // fetched value it is true, as in the next test.
        EXPECT_EQ(Overlay("key"), "default ; false");
        EXPECT_THAT(TakeEvents(Service::Mobile), IsEmpty());
    }
}

TEST_F(Analytics, ReadersParseOrFallBackAndReportEachRead) {
    Create(
        R"({"remoteConfig": {"n": "7", "bad": "abc", "empty": "", "flag": "fALSE", "INTER_AD_RULES": "[]", "VX_ENABLE_LOG": "1"}})");
    // Before activation the remote 7 is not visible, and the caller's 3 comes back.
    EXPECT_EQ(Sdk().GetRemoteConfigInt("n", 3), 3);
    Activate();
    EXPECT_EQ(Sdk().GetRemoteConfigInt("n", 3), 7);
    EXPECT_EQ(Sdk().GetRemoteConfigInt("bad", 3), 3);
    EXPECT_EQ(Sdk().GetRemoteConfigStr("empty", "default"), "default");
    // The fallback is true, so a false result proves that the text was parsed, whatever the case
    // of its letters.
    EXPECT_FALSE(Sdk().GetRemoteConfigBool("flag", true));
    EXPECT_TRUE(Sdk().GetRemoteConfigBool("bad", true));
    EXPECT_EQ(Sdk().GetRemoteConfigStr("INTER_AD_RULES", ""), "[]");
    // Each of the two reads of "bad" has its own report, though the value could not be parsed. The
    // empty value and INTER_AD_RULES were read without one.
    EXPECT_THAT(TakeEventNames(Service::Mobile), ElementsAre("n_7", "bad_abc", "flag_fALSE", "bad_abc"));
    EXPECT_EQ(Overlay("bad"), "abc ; true");
}

TEST_F(Analytics, ReadingTheGroupForTheFirstEventDoesNotRecurse) {
    Create(R"({"remoteConfig": {"AddGroup": "B"}})");
    Activate();
    EXPECT_EQ(Probe()["Group"].Text(), "B");
    // Filling in the group reads a remote value, and that read is itself reported as an event that
    // needs the group. The report comes once, ahead of the probe that caused it.
    EXPECT_THAT(TakeEventNames(Service::Mobile), ElementsAre("AddGroup_B", "probe"));
    // A parameter given by the caller wins over the common one of the same name.
    EXPECT_EQ(Probe({{"Group", 5}})["Group"].Int(), 5);
}

TEST_F(Analytics, DayFlagsAreFixedForTheRun) {
    const auto flags = [] {
        const Json params = Probe();
        return params["is_new"].Text() + params["D_2"].Text() + params["D_3"].Text();
    };
    Create();
    EXPECT_EQ(flags(), "YNN");
    // A day of 86400 s passes within the run, and the flags still say the first day. Only the next
    // run on the same files moves to the second, "NYN".
    GetClock().Jump(86400);
    EXPECT_EQ(flags(), "YNN");
    Restart();
    Create();
    EXPECT_EQ(flags(), "NYN");
}

TEST_F(Analytics, WithoutItsIdProductAnalyticsGetsNothing) {
    Create();
    Config().TDAppID = "";
    // Fails the test if the hook is called at all.
    Hub().mPurchaseInit = [] { FAIL(); };
    Activate();
    Sdk().LogEvent("event");
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_THAT(TakeEventNames(Service::Mobile), ElementsAre("event"));
}

TEST_F(Analytics, RevenueNamesFollowTheSplitLists) {
    // NORMAL is replaced below by the usual name of each service's revenue event. A list that is
    // malformed as a whole, or whose rate is no number, keeps the usual name for all 200 events;
    // an empty list, or one without that name, gives all to the other. A rate of 70 should give
    // about 140, and the bounds of 120 and 160 leave room for chance.
    const struct {
        const char* list;
        int leastNormal, mostNormal;
    } cases[] = {{"null", 200, 200},
                 {R"("[{")", 200, 200},
                 {R"({"rate": 0})", 200, 200},
                 {R"([{"name": "NORMAL", "rate": "many"}])", 200, 200},
                 {"[]", 0, 0},
                 {R"([{"name": "other", "rate": 100}])", 0, 0},
                 {R"([{"name": "NORMAL", "rate": 0}, {"name": "NORMAL", "rate": 100}])", 200, 200},
                 {R"([{"name": "NORMAL", "rate": 70}])", 120, 160}};
    Create();
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // Settings are laid over the earlier ones, so both lists are set to null first to leave
        // nothing of the previous case to merge with.
        Configure(R"({"remoteConfig": {"rev_adj": null, "rev_fir": null}})");
        Configure(fmt::format(R"({{"remoteConfig": {{"rev_adj": {}, "rev_fir": {}}}}})",
                              Replace(c.list, "NORMAL", "applovin_max_sdk"),
                              Replace(c.list, "NORMAL", "ad_impression")));
        for (int i = 0; i < 200; ++i) Hub().TrackH5RevenueEvent(0.01, "INTER");

        std::map<std::string, int> counts;
        for (const Json& record : TakeEvents(Service::Attribution, "adRevenue")) ++counts[record["name"].Text()];
        for (const std::string& name : TakeEventNames(Service::Mobile)) ++counts[name];
        for (const auto& [normal, other] :
             {std::pair{"applovin_max_sdk", "ironsource_sdk"}, {"ad_impression", "ad_other"}}) {
            // The two names together must account for each of the 200 events, so none is lost or
            // sent twice.
            EXPECT_EQ(counts[normal] + counts[other], 200);
            EXPECT_GE(counts[normal], c.leastNormal);
            EXPECT_LE(counts[normal], c.mostNormal);
        }
    }
}

TEST_F(Analytics, OnlyAttributionIsToldANativeAdsOwnCurrency) {
    Create();
    Hub().TrackRevenueEventAndroid(NativeCallback::Parse(R"({"revenue": 0.25, "currency": "EUR"})"));
    // Mobile analytics below gets the same 0.25 marked as USD: the amount is not converted.
    EXPECT_EQ(TakeEvents(Service::Attribution, "adRevenue").at(0)["params"]["currency"].Text(), "EUR");
    EXPECT_EQ(
        TakeEvents(Service::Mobile).at(0)["params"].Dump(),
        R"({"ad_platform":"AppLovin","ad_source":"","ad_unit_name":"","ad_format":"","value":0.25,"currency":"USD"})");
}

TEST_F(Analytics, PurchasesAddUpAndOnlyTheFirstIsFirst) {
    Start();
    TakeEvents(Service::Social);
    const auto buy = [](const char* price, const char* environment) {
        Hub().IAPSuccess("Pack", "pack", "order", "USD", price, "", "Consumable", environment);
        // Relies on the purchase being the last product event that IAPSuccess logs.
        const Json params = TakeEvents().back()["params"];
        return fmt::format("{} {} {}", params["Price"].Number(), params["is_first"].Bool(),
                           params["is_sandbox"].Text());
    };
    EXPECT_EQ(buy("8.99", "sandbox"), "8.99 true yes");
    // A price with a currency sign does not parse and counts as 0, yet it is still a purchase: the
    // totals below are 8.99 + 0 + 8.99 = 17.98 over three.
    EXPECT_EQ(buy("$8.99", ""), "0 false no");
    Hub().IAPSuccess("Pack", "pack", "order", "USD", "8.99", "", "Consumable", "");
    // Each `buy` took the product records of every kind, so the first one found here belongs to
    // the third purchase and holds the sums so far.
    EXPECT_EQ(TakeEvents(Service::Product, "userSet").at(0)["params"].Dump(),
              R"({"total_pay_amount":17.98,"total_pay_times":3})");
    EXPECT_THAT(TakeEventNames(Service::Social), Contains("purchase").Times(3));
}

TEST_F(Analytics, TheDeviceIsNewOnceAndKeepsItsId) {
    Start();
    EXPECT_THAT(TakeEventNames(), Contains("new_device"));
    const std::string id = Probe()["device_id"].Text();
    EXPECT_NE(id, "");

    Restart();
    Create();
    Sdk().InitializeSdk();
    EXPECT_THAT(TakeEventNames(Service::Product, "new_device"), IsEmpty());
    EXPECT_EQ(Probe()["device_id"].Text(), id);
    // Product events are also written to a file in the data folder.
    EXPECT_THAT(ReadFile(dataFolder.Path() + "/analytics/product.jsonl").value_or(""), HasSubstr(R"("name":"probe")"));
}

TEST_F(Analytics, AGuestLoginAndTheHubBothHaveTheDeviceIdWhicheverAskedFirst) {
    for (const bool loginFirst : {true, false}) {
        SCOPED_TRACE(loginFirst);
        Reinstall();
        Create();
        const auto login = [this] { Sdk().Login(VxLoginType::LOGIN_BY_GUESTER, nullptr); };
        if (loginFirst) login();
        Sdk().InitializeSdk();
        if (!loginFirst) login();
        Play(2);
        const std::string id = VxTools::GetPlayerPrefsString("DeviceID");
        ASSERT_NE(id, "");
        // Both asked, so the first reply runs the bridge's handler once for each request, and each handler sets the
        // property; the hub sets it once more.
        Texts setIds;
        int loginAnswers = 0;
        // Taken unfiltered, because TakeEvents would throw away either the properties or the
        // events, and both are needed.
        for (const Json& record : App<sandbox::Records>().Take(Service::Product)) {
            if (record["call"].Text() == "superProperties" && record["params"]["device_id"].IsText()) {
                setIds.push_back(record["params"]["device_id"].Text());
            }
            loginAnswers += record["name"].Text() == "Login_Enter_Fail";
        }
        EXPECT_THAT(setIds, ElementsAre(id, id, id));
        // The device id's handler runs twice, but the login must be answered only once.
        EXPECT_EQ(loginAnswers, 1);
    }
}

TEST_F(Analytics, TheSocialSdkIsActivatedOnlyOnceItHasStarted) {
    const auto calls = [] {
        Texts names;
        for (const Json& record : App<sandbox::Records>().Take(Service::Social)) {
            names.push_back(record["call"].Text() + " " + record["name"].Text());
        }
        return names;
    };
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        Reinstall();
        Create(fmt::format(R"({{"social": {{"initFails": {}}}}})", fails));
        Sdk().InitializeSdk();
        Play(1);
        const Texts started = {"event activate", "switch advertiserIdCollection", "switch advertiserTracking",
                               "switch autoLogAppEvents"};
        // The activation comes before the three switches; after a failed start the SDK gets no
        // call at all.
        EXPECT_EQ(calls(), fails ? Texts{} : started);
        // Coming back into focus activates the SDK again, without repeating the switches.
        app->SetFocus(false);
        app->SetFocus(true);
        Play(1);
        EXPECT_EQ(calls(), fails ? Texts{} : Texts{"event activate"});
    }
}

TEST_F(Analytics, PushMessagesWithDataReachTheHost) {
    Create(
        R"({"push": {"token": "abc", "messages": [{"id": "1"}, {"id": "2", "delay": 1, "data": {"gift": "jade"}}]}})");
    Sdk().OnNotificationTokenReceived = [this](const std::string& token) { answers.push_back(token); };
    // Only the message with data may come here; the first one has none and must not add an entry.
    Sdk().OnNotificationOnMessageReceived = [this](const auto& data) { answers.push_back(data.at("gift")); };
    Activate();
    Play(2);
    EXPECT_THAT(answers, ElementsAre("active", "abc", "jade"));
}

}  // namespace
}  // namespace ember
