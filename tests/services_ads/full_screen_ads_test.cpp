/*
 * Plays rewarded ads and interstitials through all their sources and checks who is paid, when the
 * focus moves and how often callbacks run. Settings decide which source has an ad, what it pays
 * and whether its show fails; the tests then make a request, close the card and compare the
 * ordered answers and events. H5 ads are either the sandbox's own or played by handlers that a
 * test puts on the native layer. Timing is part of what is tested: the quarter second after a
 * close, the waiting loop's seconds, the delays between loads and the pacing of interstitials.
 */
#include <fmt/core.h>

#include "platform/ads/ad_mediation.h"
#include "platform/sandbox/ads/sandbox_ad.h"
#include "platform/sandbox/native/native_layer.h"
#include "services/core/vx_tools.h"
#include "services/native/vx_native_callback.h"
#include "services_ads/ads_test.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Protocol = VxInteractiveProtocol;

/// Settings under which `source` is the only one that has an ad.
std::string Only(const std::string& source, const std::string& more = "", const std::string& remote = "") {
    // The units that the base settings fill are emptied first, and the wanted source is patched in
    // afterwards, so Only("inter") still fills "inter". `more` is pasted into the source's own
    // object and `remote` into remoteConfig, each with a leading comma. A name that is no source,
    // such as "none", leaves nothing filled.
    return Json::Parse(R"({"ads": {"sources": {"main": {"fill": false}, "inter": {"fill": false}}}})")
        .Patched(Json::Parse(fmt::format(
            R"({{"remoteConfig": {{"BIDDING_SWITCH": "1"{}}}, "ads": {{"sources": {{"{}": {{"fill": true{}}}}}}}}})",
            remote, source, more)))
        .Dump();
}

using RewardedAds = AdsTest;

TEST_F(RewardedAds, TheSourceThatPaysMostIsShown) {
    // On equal revenue the earlier source wins, in the order main, spare, second, h5, so h5 needs
    // 0.31 against 0.3. With bidding off, main is shown although second would pay 0.9. Sources
    // that all pay 0 show nothing.
    const struct {
        double main, spare, second, h5;
        const char* bidding;
        const char* shown;
    } cases[] = {{0.3, 0.3, 0.3, 0.3, "1", "main"},   {0.2, 0.3, 0.3, 0.3, "1", "spare"},
                 {0.2, 0.2, 0.3, 0.3, "1", "second"}, {0.3, 0.2, 0.2, 0.31, "1", "h5"},
                 {0.2, 0.1, 0.9, 0.1, "0", "main"},   {0, 0, 0, 0, "1", ""}};
    for (const auto& c : cases) {
        Reinstall();
        Start(fmt::format(R"({{"remoteConfig": {{"BIDDING_SWITCH": "{}"}}, "ads": {{"fill": true, "sources": {{
            "main": {{"revenue": {}}}, "spare": {{"revenue": {}}}, "second": {{"revenue": {}}}, "h5": {{"revenue": {}}}}}}}}})",
                          c.bidding, c.main, c.spare, c.second, c.h5));
        RequestReward();
        EXPECT_EQ(ShownSource(), c.shown);
    }
    // Reinstall clears both lists, so these are the results of the last case alone: with no ad
    // shown, the focus is still taken and given back.
    EXPECT_THAT(answers, ElementsAre("failed"));
    EXPECT_THAT(focus, ElementsAre(false, true));
}

/// What the texts under `node` say, hidden ones too.
void CollectTexts(const Node& node, std::vector<std::string>& texts) {
    if (const Text* text = node.Get<Text>()) texts.push_back(text->PlainText());
    for (const auto& child : node.Children()) CollectTexts(*child, texts);
}

TEST_F(RewardedAds, TheCardShowsThePlayerNoSourceName) {
    Start(Only("spare"));
    RequestReward();
    std::vector<std::string> texts;
    CollectTexts(sandbox::SandboxAd::Showing()->GetNode(), texts);
    // ShownSource can still tell the source, because it asks the card object and not its texts.
    EXPECT_THAT(texts, Not(Contains(testing::HasSubstr("spare"))));
    Watch(5);
    EXPECT_THAT(answers, ElementsAre("reward"));
}

TEST_F(RewardedAds, EverySourcePaysForAWholeAdOnlyAndReportsItsFailure) {
    for (const std::string source : {"main", "spare", "second", "h5"}) {
        SCOPED_TRACE(source);
        Reinstall();
        Start(Only(source));
        RequestReward();
        // An ad closed after 4.9 s earns nothing; the next, closed after 5 s, is paid.
        Watch(4.9f);
        RequestReward();
        Watch(5);
        Configure(Only(source, R"(, "showFails": true)"));
        RequestReward();
        Play(1);

        EXPECT_THAT(answers, ElementsAre("no reward", "reward", "failed"));
        EXPECT_THAT(focus, ElementsAre(false, true, false, true, false, true));
        // The ad that was closed early counts as played, the one that failed to show does not.
        EXPECT_EQ(VxTools::GetPlayerPrefsInt("REWARD_PLAY_COUNT"), 2);
        const Texts events = TakeEventNames();
        EXPECT_THAT(events, Contains("RV_Show").Times(2));
        EXPECT_THAT(events, Contains("ad_impression").Times(2));
        EXPECT_THAT(events, Contains("RV_ShowFail").Times(1));
    }
}

TEST_F(RewardedAds, LateAndRepeatedRepliesNeverPayTwice) {
    Start();
    platform::FullScreenUnits& units = App<platform::AdMediation>().Rewarded();
    // Sends what a slow or repeating network might: a reward and a close from the mediation, then
    // H5 replies that belong to no H5 show, and one that does not parse.
    const auto sendStrayReplies = [&] {
        units.rewardReceived({});
        units.hidden({});
        for (const char* reply : {R"({"code": 7})", R"({"code": 5})", R"({"code": 3})", "not JSON"}) {
            VxNativeCallback::Dispatch(Protocol::RESP_REWARD_AD_EVENT, reply);
        }
    };

    RequestReward();
    Play(1);
    // Closes the card directly, since Watch would play on past the quarter second that is being
    // tested.
    sandbox::SandboxAd::Showing()->Close();
    Play(0.2f);
    EXPECT_THAT(answers, IsEmpty());
    sendStrayReplies();  // A reward within the quarter second still counts.
    // Now 0.3 s after the close, the wait is over. The ad ran for only 1 s, so the reward can come
    // only from the stray replies.
    Play(0.1f);
    EXPECT_THAT(answers, ElementsAre("reward"));

    // The request is already answered. These replies must neither answer it again nor be kept for
    // the next request, which ends below with no reward.
    sendStrayReplies();
    Play(1);
    RequestReward();
    Watch(1);
    EXPECT_THAT(answers, ElementsAre("reward", "no reward"));
}

TEST_F(RewardedAds, ARequestRightAfterACloseDoesNotCostTheEarlierReward) {
    Start();
    RequestReward();
    Play(5);
    sandbox::SandboxAd::Showing()->Close();
    // At 0.1 s after the close the first answer is still pending when the second request comes,
    // and it must not be lost or mixed up with the second.
    Play(0.1f);
    RequestReward();
    Watch(1);
    EXPECT_THAT(answers, ElementsAre("reward", "no reward"));
}

TEST_F(RewardedAds, ARequestDuringAnAdFailsAndTheAdStillPays) {
    // The second request has to fail whether or not another source has an ad ready.
    for (const char* other : {"none", "spare", "h5"}) {
        SCOPED_TRACE(other);
        Reinstall();
        Start(fmt::format(R"({{"ads": {{"sources": {{"{}": {{"fill": true}}}}}}}})", other));
        RequestReward();
        Sdk().ShowRewardedAd(
            VxRVPositionName::RV_Energy, [](bool) { ADD_FAILURE(); },
            [this] { answers.emplace_back("second failed"); });
        Watch();
        // The refusal comes first, because it is given while the ad is still showing.
        EXPECT_THAT(answers, ElementsAre("second failed", "reward"));
    }
}

TEST_F(RewardedAds, FailedLoadsBackOffUntilOneSucceeds) {
    Start(R"({"ads": {"sources": {"main": {"fill": false}}}})");
    while (!TakeEventNames(Service::Product, "RV_Fail_Loaded").empty()) Frames(1);
    while (TakeEventNames(Service::Product, "RV_Fail_Loaded").empty()) Frames(1);
    // That was the first retry, after 2 s. Each round asks the main and the spare unit.
    EXPECT_THAT(TimesOf(Service::Product, "RV_Fail_Loaded", 190),
                ElementsAre(4, 4, 12, 12, 28, 28, 60, 60, 124, 124, 188, 188));

    Configure(R"({"ads": {"fill": true, "sources": {"main": {"fill": true}}}})");
    // The longest wait is 64 s, so the next retry falls within this time and finds an ad.
    Play(64);
    RequestReward();
    Configure(R"({"ads": {"sources": {"main": {"fill": false}}}})");
    // Without a spare unit each round of loading reports one failure, not two.
    Config().SpareRewardAdUnitId = "";
    Watch();
    // The success has reset the delays: a failure at about 0, then one after 2 s and one after 4 s
    // more. The next would come after 8 s, beyond the 7 s played.
    EXPECT_THAT(TimesOf(Service::Product, "RV_Fail_Loaded", 7), ElementsAre(0, 2, 6));
}

TEST_F(RewardedAds, TheWaitingLoopReloadsEachSecondThenGivesUp) {
    // Loads take 100 s, far longer than the 3 s that a request waits, so none can end in time.
    Create(R"({"remoteConfig": {"AdLoading_Time": 3}, "ads": {"startFails": true, "loadDelay": 100}})");
    Config().SpareRewardAdUnitId = "";
    Sdk().InitializeSdk();
    Play(1);
    std::vector<int> requests;
    // Leaves out the readiness question, which is asked again and again and would hide the order
    // of the other requests.
    App<sandbox::NativeLayer>().onRequest = [&](const sandbox::NativeLayer::Request& request) {
        if (request.code != Protocol::REQ_IS_H5_READY) requests.push_back(request.code);
    };

    RequestReward();
    EXPECT_THAT(TimesOf(Service::Product, "RV_Start_Load", 2.9f), ElementsAre(0, 1, 2));
    EXPECT_THAT(answers, IsEmpty());
    Play(5);
    EXPECT_THAT(answers, ElementsAre("failed"));
    // The loads of the first seconds were taken above, so this also shows that no further load
    // starts once the waiting has ended.
    EXPECT_THAT(TakeEventNames(Service::Product, "RV_"), ElementsAre("RV_ShowFail_Not_Ready"));
    EXPECT_THAT(requests, ElementsAre(Protocol::REQ_SHOW_LOADING_VIEW, Protocol::REQ_HIDE_LOADING_VIEW,
                                      Protocol::REQ_SHOW_TOAST));
}

TEST_F(RewardedAds, ANewRequestEndsAWaitingOneAndGetsTheAdThatComes) {
    Start(Only("none", "", R"(, "AdLoading_Time": 9)"));
    RequestReward();
    Play(1.5f);
    RequestReward();
    // The first request is failed at once by the second, not when its 9 s run out.
    EXPECT_THAT(answers, ElementsAre("failed"));
    Configure(Only("main"));
    Play(2);
    Watch();
    // Plays past the end of the first request's wait, which would add another "failed" if its loop
    // were still running.
    Play(10);
    EXPECT_THAT(answers, ElementsAre("failed", "reward"));
}

TEST_F(RewardedAds, AFailureThatAsksAgainLeavesOneWaitingLoop) {
    Start(Only("none", "", R"(, "AdLoading_Time": 3)"));
    Sdk().ShowRewardedAd(VxRVPositionName::RV_Energy, nullptr, [this] { RequestReward(); });
    // This request ends the first, whose failure callback asks once more while this one is still
    // being made.
    RequestReward();
    // Each loop that runs out reports this event, so a single one at 3 s means that a single loop
    // was left.
    EXPECT_THAT(TimesOf(Service::Product, "RV_ShowFail_Not_Ready", 10), ElementsAre(3));
}

TEST_F(RewardedAds, AMalformedOrNegativeWaitGivesUpAtOnce) {
    Start(Only("none"));
    for (const char* wait : {"abc", "-5", "99999999999", "1.5"}) {
        Configure(fmt::format(R"({{"remoteConfig": {{"AdLoading_Time": "{}"}}}})", wait));
        RequestReward();
        // No time is played between the request and the check, so the answer must be immediate.
        // The exchange empties the list for the next value.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre("failed")) << wait;
    }
}

TEST_F(RewardedAds, AnInterstitialFillsInAndItsFailureFailsTheRequest) {
    for (const std::string source : {"inter", "interSecond"}) {
        SCOPED_TRACE(source);
        Reinstall();
        Start(Only(source, "", R"(, "IV_Fill": "1")"));
        TakeEvents();
        RequestReward();
        // A close after 0.1 s is enough here: an interstitial that fills in pays for its close,
        // not for its length.
        Watch(0.1f);
        for (const Json& event : TakeEvents()) {
            // The position goes into the same list as the answers. It is "Fill_" and the position
            // of the rewarded request.
            if (event["name"].Text() == "IV_Show") answers.push_back(event["params"]["Position"].Text());
        }
        Configure(Only(source, R"(, "showFails": true)"));
        RequestReward();
        Play(1);
        // The failed fill must not make the next ordinary interstitial pay.
        Configure(Only(source, R"(, "showFails": false)"));
        Play(5);
        // Expects "closed" alone. If the failed fill were still remembered, this close would add
        // an answer to the rewarded request.
        Sdk().ShowInterstitial("pause", VxIVADType::IV3, [this] { answers.emplace_back("closed"); });
        Watch(0.1f);
        EXPECT_THAT(answers, ElementsAre("reward", "Fill_RV_Profit", "failed", "closed"));
    }
}

TEST_F(RewardedAds, AFillFromTheH5SourcePays) {
    Start(Only("none", "", R"(, "IV_Fill": "1")"));
    // The H5 ad arrives between the rewarded test and the interstitial one.
    App<sandbox::NativeLayer>().Handle(Protocol::REQ_IS_H5_READY,
                                       [asked = 0](const std::string&) mutable { return ++asked > 2 ? "1" : "0"; });
    App<sandbox::NativeLayer>().Handle(Protocol::REQ_GET_H5_REVENUE, [](const std::string&) { return "0.5"; });
    App<sandbox::NativeLayer>().Handle(Protocol::REQ_SHOW_H5_INTERAD, [](const std::string&) {
        // The same reply comes twice, and the single answer expected below shows that only one of
        // them pays.
        for (int i = 0; i < 2; ++i) App<sandbox::NativeLayer>().Reply(Protocol::RESP_INTER_AD_EVENT, R"({"code": 5})");
        return "";
    });
    RequestReward();
    Play(1);
    EXPECT_THAT(answers, ElementsAre("reward"));
}

TEST_F(RewardedAds, AFillReadsTheSwitchAgainAtItsClose) {
    // Switched off while the interstitial shows, the close is an ordinary interstitial's, which pays nobody.
    const struct {
        const char* atClose;
        Texts answers;
    } cases[] = {{"1", {"reward"}}, {"0", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atClose);
        Reinstall();
        Start(Only("inter", "", R"(, "IV_Fill": "1")"));
        // Drops the reads reported during the start, so that the next look finds only the
        // request's own.
        TakeEvents(Service::Mobile);
        RequestReward();
        EXPECT_EQ(ShownSource(), "inter");
        // Each remote read is reported with its value, which makes the reads countable: one at the
        // request, and one more at the close with the value of that moment.
        EXPECT_THAT(TakeEventNames(Service::Mobile, "IV_Fill"), ElementsAre("IV_Fill_1"));
        Configure(fmt::format(R"({{"remoteConfig": {{"IV_Fill": "{}"}}}})", c.atClose));
        Watch(0.1f);
        EXPECT_THAT(TakeEventNames(Service::Mobile, "IV_Fill"), ElementsAre(fmt::format("IV_Fill_{}", c.atClose)));
        EXPECT_EQ(answers, c.answers);
        answers.clear();
    }
}

TEST_F(RewardedAds, AnH5FillIsShownAtThePositionOfTheH5Show) {
    Start(Only("none", "", R"(, "IV_Fill": "1")"));
    sandbox::NativeLayer& layer = App<sandbox::NativeLayer>();
    int asked = 0;
    int readyFrom = 0;
    // With `readyFrom` at 0 every question is answered with yes. Once the count is reset and
    // `readyFrom` is 2, the first two get "0" and the third "1".
    layer.Handle(Protocol::REQ_IS_H5_READY, [&](const std::string&) { return ++asked > readyFrom ? "1" : "0"; });
    layer.Handle(Protocol::REQ_GET_H5_REVENUE, [](const std::string&) { return "0.5"; });
    layer.Handle(Protocol::REQ_SHOW_H5_INTERAD, [&](const std::string&) {
        layer.Reply(Protocol::RESP_INTER_AD_EVENT, R"({"code": 2, "revenue": 0.5})");
        layer.Reply(Protocol::RESP_INTER_AD_EVENT, R"({"code": 5})");
        return "";
    });
    Sdk().ShowInterstitial("pause", VxIVADType::IV3, [this] { answers.emplace_back("closed"); });
    Play(1);
    // Then it is ready only for the interstitial's test, after the rewarded request's two.
    asked = 0;
    readyFrom = 2;
    RequestReward();
    Play(1);
    Texts positions;
    for (const Json& event : TakeEvents()) {
        if (event["name"].Text() == "IV_Show") positions.push_back(event["params"]["Position"].Text());
    }
    // The second position comes from the earlier H5 show and not from the rewarded request, which
    // would have given "Fill_RV_Profit" as it does with the other sources.
    EXPECT_THAT(positions, ElementsAre("pause", "Fill_pause"));
    EXPECT_THAT(answers, ElementsAre("closed", "reward"));
}

TEST_F(RewardedAds, ReviewModeShowsOnlyTheReviewUnit) {
    Start(R"({"remoteConfig": {"Mode_Switch": "Review", "AdLoading_Time": 2}, "ads": {"fill": true}})");
    // Every unit has an ad here, so it is the mode that keeps these from being ready.
    EXPECT_FALSE(Sdk().IsInterstitialReady());
    EXPECT_FALSE(Sdk().IsNativeAdReady());
    RequestReward();
    Play(1.1f);
    EXPECT_EQ(ShownSource(), "review");

    // The mode's name is compared exactly: in small letters it does not count, and interstitials
    // are ready again.
    Configure(R"({"remoteConfig": {"Mode_Switch": "review"}})");
    EXPECT_TRUE(Sdk().IsInterstitialReady());
}

class Interstitials : public AdsTest {
protected:
    /// Makes opportunities `seconds` apart, and gives "S" for each that showed an ad and "-" for each that did not.
    std::string Offer(VxIVADType type, int count, float seconds) {
        std::string pattern;
        for (int i = 0; i < count; ++i) {
            int closes = 0;
            Sdk().ShowInterstitial("pause", type, [&closes] { ++closes; });
            // Looks at the card right after the call, with no frame between, so only an ad that is
            // shown at once counts as "S".
            pattern += ShownSource().empty() ? '-' : 'S';
            if (pattern.back() == 'S') sandbox::SandboxAd::Showing()->Close();
            Play(seconds);
            // The host gets exactly one close for each opportunity, shown or not. It must come
            // within `seconds`, because the callback refers to a local of this round.
            EXPECT_EQ(closes, 1);
        }
        return pattern;
    }
};

TEST_F(Interstitials, ThePacingRulesDecide) {
    // Rules that are missing, unreadable or no list give the default pattern, with the first
    // opportunity skipped. In a readable list a field of the wrong type, such as "x", [9] or 2.5,
    // sets no limit. Types from IV3 on show every time under the default rules.
    const struct {
        const char* rules;
        VxIVADType type;
        const char* pattern;
    } cases[] = {
        {"null", VxIVADType::IV1, "-S--S--S"},
        {R"("{broken")", VxIVADType::IV2, "-S--S--S"},
        {R"({"type": 0})", VxIVADType::IV1, "-S--S--S"},
        {"null", VxIVADType::IV3, "SSSSSSSS"},
        {"null", VxIVADType::IV999, "SSSSSSSS"},
        {"null", VxIVADType::Null, "SSSSSSSS"},
        {R"([{"skipLevel": 3, "overLevel": "1"}])", VxIVADType::IV1, "---S-S-S"},
        {R"([{"overLevel": 1, "interval": 7}])", VxIVADType::IV1, "S---S---"},
        {R"([7, {"skipLevel": "x", "interval": [9], "overLevel": 2.5}])", VxIVADType::IV2, "SSSSSSSS"},
    };
    for (const auto& c : cases) {
        Reinstall();
        Start(fmt::format(R"({{"remoteConfig": {{"INTER_AD_RULES": {}}}}})", c.rules));
        // Opportunities are 2 s apart. With an interval of 7 the fourth comes 6 s after the first
        // show and is refused, while the fifth comes after 8 s and is shown. An overLevel of 1
        // alone leaves one opportunity out between two shows.
        EXPECT_EQ(Offer(c.type, 8, 2), c.pattern) << c.rules;
    }
}

TEST_F(Interstitials, SkipsLastForTheInstallAndARewardedAdRestartsTheInterval) {
    Start();
    EXPECT_EQ(Offer(VxIVADType::IV1, 1, 1), "-");
    Restart();
    Start();
    RequestReward();
    Watch();
    // The skip was used up before the restart, so only the interval holds these back. They come
    // about 0.4, 3.4 and 6.4 s after the rewarded ad closed, and the third is late enough.
    EXPECT_EQ(Offer(VxIVADType::IV1, 3, 3), "--S");
}

TEST_F(Interstitials, EveryEndGivesBackTheFocusAndClosesOnce) {
    for (const std::string source : {"inter", "interSpare", "interSecond", "h5"}) {
        // The ad shows normally, fails to show, or pays 0, in which case it is not shown although
        // it is filled.
        for (const std::string trouble : {"", R"(, "showFails": true)", R"(, "revenue": 0)"}) {
            SCOPED_TRACE(source + trouble);
            Reinstall();
            Start(Only(source, trouble));
            EXPECT_EQ(Offer(VxIVADType::IV3, 1, 1), trouble.empty() ? "S" : "-");
            // The focus makes one round trip even when no ad came up.
            EXPECT_THAT(focus, ElementsAre(false, true));
        }
    }
}

TEST_F(Interstitials, AFailedShowGivesTheFocusBackBeforeItIsReported) {
    for (const std::string source : {"inter", "interSecond"}) {
        SCOPED_TRACE(source);
        Reinstall();
        Start(Only(source, R"(, "showFails": true)"));
        TakeEvents();
        // Each step first takes the reports made before it, so that the steps stand in the order in which they came.
        Texts steps;
        const auto reported = [&steps] {
            for (std::string& name : TakeEventNames(Service::Product, "IV_Show")) steps.push_back(std::move(name));
        };
        // Takes the place of the listener set by Create, so `focus` stays empty in this test.
        Sdk().SetGameFocusListener = [&](bool hasFocus) {
            reported();
            steps.emplace_back(hasFocus ? "focus" : "no focus");
        };
        Sdk().ShowInterstitial("pause", VxIVADType::IV3, [&] {
            reported();
            steps.emplace_back("closed");
        });
        Play(1);
        // The focus is back before the failure is reported, and the host's close callback runs
        // last.
        EXPECT_THAT(steps, ElementsAre("no focus", "focus", "IV_ShowFail", "closed"));
    }
}

TEST_F(Interstitials, RemovedAdsCloseAtOnce) {
    Start();
    VxTools::SetRemoveAds();
    EXPECT_EQ(Offer(VxIVADType::IV3, 1, 1), "-");
    // Unlike a show that fails, an opportunity after the removal of ads does not touch the focus
    // at all; Offer has checked that the close still came once.
    EXPECT_THAT(focus, IsEmpty());
}

}  // namespace
}  // namespace ember
