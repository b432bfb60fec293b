/*
 * Checks when the attribution service is started, which tokens it is sent and what its answer does
 * to later events. Settings from Mode choose the start condition; the tests then play levels, ads
 * or time and look for a "start" record. Several tests restart on the same files, because the
 * first start, the play time and the attribution result are kept from run to run. Reinstall is
 * used where a case must not see them.
 */
#include <fmt/core.h>

#include "platform/device/vx_interactive_protocol.h"
#include "platform/sandbox/native/native_layer.h"
#include "services/core/vx_tools.h"
#include "services_ads/ads_test.h"
#include "services_ads/analytics/vx_analytics_manager.h"

namespace ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Protocol = VxInteractiveProtocol;

class Attribution : public AdsTest {
protected:
    // Both additions are pasted in behind an existing member, so they must begin with a comma:
    // `remote` goes inside remoteConfig and `rest` beside it. "Adjust_Get" is set to "1" here,
    // over the null in the base settings.
    static std::string Mode(const std::string& mode, const std::string& remote = "", const std::string& rest = "") {
        return fmt::format(R"({{"remoteConfig": {{"Adjust_Get": "1", "Initialization": "{}"{}}}{}}})", mode, remote,
                           rest);
    }
    // Takes the attribution records, so each start is reported once, and events not yet read are
    // dropped.
    static bool HasStarted() { return !TakeEvents(Service::Attribution, "start").empty(); }
};

TEST_F(Attribution, EachStartModeWaitsForItsOwnCondition) {
    // The steps run in this order in one run and build on each other, so a condition met by an
    // early step must not be met again by a later one.
    const std::pair<std::string, Action> steps[] = {
        {"start", [] {}},
        {"first level", [] { Sdk().LevelEnter(1); }},
        {"second level", [] { Sdk().LevelEnter(2); }},
        {"level end", [] { Sdk().LevelEnd(2, StageResult::Level_Fail); }},
        {"interstitial", [this] { Sdk().ShowInterstitial("pause", VxIVADType::IV3), Watch(0.1f); }},
        {"rewarded", [this] { RequestReward(), Watch(0.1f); }},
        {"login", [] { VxTools::SavePlayerPrefsString("UserID", "7"), VxAnalyticsManager::Instance().InitAdjust(); }},
        {"15 s", [this] { Play(12); }},
        {"24 s", [this] { Play(9); }}};
    // Mode 12 waits for 20 s of play. Start plays 1.5 s and each Watch 0.5 s, so the clock stands
    // near 14.5 s after the step named "15 s" and near 23.5 s after the last, where the start is
    // expected. Mode 1 starts at none of the steps.
    const std::pair<std::string, Texts> cases[] = {
        {"0", {"start"}},     {"2", {"second level"}}, {"8", {"level end"}}, {"3", {"interstitial"}},
        {"11", {"rewarded"}}, {"9", {"login"}},        {"12", {"24 s"}},     {"1", {}}};
    for (const auto& [mode, expected] : cases) {
        Reinstall();
        Start(Mode(mode, R"(, "ANALYTICS_INIT_LEVEL_START_NUM": 2, "Adjust_Time": 20)"));
        Texts starts;
        for (const auto& [name, step] : steps) {
            step();
            // A start belongs to the step just run, as the step before took its own records. A
            // second start would add a second name and fail the comparison.
            if (HasStarted()) starts.push_back(name);
        }
        EXPECT_EQ(starts, expected) << "mode " << mode;
    }
}

TEST_F(Attribution, TheRemoteSwitchGuardsOnlyTheFirstStart) {
    const std::string off = R"({"remoteConfig": {"Adjust_Get": "0", "Initialization": "0"}})";
    // All three runs share one install. The switch holds back the first run, the second starts,
    // and from then on the switch set to off no longer prevents a start.
    for (const auto& [settings, starts] : {std::pair{off, false}, {Mode("0"), true}, {off, true}}) {
        Restart();
        Start(settings);
        EXPECT_EQ(HasStarted(), starts);
    }
}

TEST_F(Attribution, PlayTimeAddsUpOverRunsAndSurvivesOneThatNeverMeasuredIt) {
    const auto run = [this](const std::string& settings, float seconds) {
        Restart();
        Start(settings);
        // Half of the time is played with focus and half without. A total near 38 for 40 s shows
        // that both halves count.
        Play(seconds / 2);
        app->SetFocus(false);
        Play(seconds / 2);
        app->Quit();
        return VxTools::GetPlayerPrefsInt("app_play_time");
    };
    const int first = run(Mode("12"), 40);
    EXPECT_NEAR(first, 38, 4);
    // This run does not measure play time, and must leave the saved total as it was rather than
    // reset it.
    EXPECT_EQ(run("{}", 40), first);
    EXPECT_FALSE(HasStarted());
    run(Mode("12"), 30);
    EXPECT_TRUE(HasStarted());
}

TEST_F(Attribution, TokensComeFromTheRemoteEvents) {
    // The table maps event names to tokens, and events without an entry, such as the level's end,
    // send nothing. "count" follows after one rewarded show, as X_RV is 1. "time" comes after 20 s
    // and only once, though 60 s are played.
    Start(Mode("2", R"(, "UserGroup": "A", "Adjust_Event": {"Level_Enter": "enter", "RV_Show": "show", "X_RV": "1",
        "RV_Show_Time": "count", "X_Second": "20", "Game_Time": "time", "UserGroup_A": "group"})"));
    Sdk().LevelEnter(1);
    Sdk().LevelEnd(1, StageResult::Level_Success);
    RequestReward();
    Watch();
    Play(60);
    EXPECT_THAT(TakeEventNames(Service::Attribution), ElementsAre("group", "enter", "show", "count", "time"));

    // A table that does not parse gives no tokens, so even the level event that had one a moment
    // ago is silent.
    Configure(R"({"remoteConfig": {"Adjust_Event": "{not JSON"}})");
    Sdk().LevelEnter(2);
    EXPECT_THAT(TakeEventNames(Service::Attribution), IsEmpty());
}

TEST_F(Attribution, ARewardedShowIsCountedBeforeTheLoadingViewGoes) {
    for (const bool fromH5 : {false, true}) {
        SCOPED_TRACE(fromH5);
        Reinstall();
        // In the H5 case the main unit is emptied, so that the request has to go to the H5 source.
        Start(Mode("0", R"(, "Adjust_Event": {"RV_Show": "show", "X_RV": "1", "RV_Show_Time": "count"})",
                   fromH5 ? R"(, "ads": {"sources": {"main": {"fill": false}}})" : ""));
        sandbox::NativeLayer& layer = App<sandbox::NativeLayer>();
        if (fromH5) {
            layer.Handle(Protocol::REQ_IS_H5_READY, [](const std::string&) { return "1"; });
            layer.Handle(Protocol::REQ_GET_H5_REVENUE, [](const std::string&) { return "0.5"; });
            layer.Handle(Protocol::REQ_SHOW_H5_REWARDAD, [&layer](const std::string&) {
                layer.Reply(Protocol::RESP_REWARD_AD_EVENT, R"({"code": 2, "revenue": 0.5})");
                return "";
            });
        }
        TakeEvents(Service::Attribution);
        Texts steps;
        // Takes the attribution events at the very moment the loading view is hidden. Events sent
        // later would not be listed, so finding both names ahead of the last entry proves the
        // order.
        layer.onRequest = [&steps](const sandbox::NativeLayer::Request& request) {
            if (request.code != Protocol::REQ_HIDE_LOADING_VIEW) return;
            for (std::string& name : TakeEventNames(Service::Attribution)) steps.push_back(std::move(name));
            steps.emplace_back("loading view hidden");
        };
        RequestReward();
        Play(1);
        EXPECT_THAT(steps, ElementsAre("show", "count", "loading view hidden"));
    }
}

TEST_F(Attribution, APaidInstallIsToldAtOnceAndMarksLaterEvents) {
    Start(Mode("0", "", R"(, "attribution": {"network": "Paid", "campaign": "spring", "delay": 0})"));
    // The network's name becomes part of one event's name, and a network that is not organic adds
    // Adjust_Get_Promote.
    EXPECT_THAT(TakeEventNames(Service::Product, "Adjust_"),
                ElementsAre("Adjust_init", "Adjust_Get_Time", "Adjust_Get_Time_Paid", "Adjust_Get_Promote",
                            "Adjust_Get_Success"));
    Sdk().LevelEnd(7, StageResult::Level_Success);
    const Json event = TakeEvents().back();
    EXPECT_EQ(event["name"].Text(), "Level_Success");
    EXPECT_EQ(event["params"]["Level"].Text(), "7");
    EXPECT_EQ(event["params"]["campaign"].Text(), "spring");
}

TEST_F(Attribution, AConsentRateThatIsNoIntegerRefuses) {
    Start(Mode("0", R"(, "ad_personalization": "lots")"));
    Texts options;
    for (const Json& record : TakeEvents(Service::Attribution, "partnerSharing"))
        options.push_back(record["params"].Dump());
    // Text that is no integer counts as a refusal, "0", while the other consent, which these
    // settings leave alone, stays "1".
    EXPECT_THAT(options, Contains(R"({"ad_personalization":"0"})"));
    EXPECT_THAT(options, Contains(R"({"ad_user_data":"1"})"));
}

TEST_F(Attribution, AnOrganicInstallIsPolledUntilItChangesOrAMinuteHasPassed) {
    const std::string organic = Mode("0", "", R"(, "attribution": {"network": "Organic", "delay": 0})");
    Start(organic);
    Play(70);
    Texts events = TakeEventNames(Service::Product, "Adjust_");
    // Removing the attempts while counting them leaves the remaining events to be compared in
    // order.
    EXPECT_EQ(std::erase(events, "Adjust_Try_GetInfo"), 58u);
    EXPECT_THAT(events, ElementsAre("Adjust_init", "Adjust_Check_Start", "Adjust_Get_Time", "Adjust_Get_Time_Organic",
                                    "Adjust_Get_Success"));

    Reinstall();
    Start(organic);
    Play(10);
    TakeEvents();
    // Changes the network while the polling is still going on, 11.5 s into the run.
    Configure(R"({"attribution": {"network": "Paid Net"}})");
    Play(70);
    // A single attempt finds the change, and none follows in the rest of the 70 s, so the polling
    // has stopped.
    EXPECT_THAT(TakeEventNames(Service::Product, "Adjust_"),
                ElementsAre("Adjust_Try_GetInfo", "Adjust_Get_Time", "Adjust_Get_Time_Paid_Net", "Adjust_Get_Promote",
                            "Adjust_Get_Success"));

    // The saved result is told at the next start, and the service is not asked again.
    Restart();
    Create(organic);
    Sdk().SetUserSourceListenerCallback([this](bool isOrganic, const std::string& network) {
        answers.push_back(fmt::format("{} {}", isOrganic, network));
    });
    Sdk().InitializeSdk();
    Play(5);
    // The settings are organic again, so this answer can only be the saved one. The listener gets
    // the name with its space, unlike the event name.
    EXPECT_THAT(answers, ElementsAre("false Paid Net"));
    EXPECT_THAT(TakeEventNames(Service::Product, "Adjust_"), ElementsAre("Adjust_init"));
}

}  // namespace
}  // namespace ember
