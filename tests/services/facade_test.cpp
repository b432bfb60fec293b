/*
 * Tests the SDK's outer surface: its start, the configuration files shipped with the game, and the
 * small tools around preferences, time, ads and logging. Most configuration tests follow one path:
 * they build encrypted files, ship them in place of all others, start or parse, and read the
 * resulting parameters. Files must be shipped before the SDK is first used, because that first use
 * loads them.
 */
#include <plist/plist.h>

#include "engine/graphics/window/desktop.h"
#include "engine/storage/preferences.h"
#include "services/cipher/vx_xxtea.h"
#include "services/config/vx_load_config.h"
#include "services/config/vx_load_plist_config.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_easy_save_manager.h"
#include "services/core/vx_time_tools.h"
#include "services/core/vx_tools.h"
#include "services/debug/vx_debug_menu.h"
#include "services/server/vx_server.h"
#include "services/services_test.h"

namespace ember {
namespace {

// Builds configuration files the way the loader expects them. Both the file's name and its key
// derive from the bundle ID, so a file made for another bundle ID would be neither found nor
// readable.
class FacadeTest : public ServicesTest {
protected:
    using File = std::pair<std::string, std::string>;

    static std::string Path(const std::string& kind) {
        return "streaming/" + VxServer::GetMD5Hash(kind + App<Deployment>().bundleId);
    }
    /// Without its padding, which a file may lack.
    static std::string Body(const std::string& prefix, std::string_view plain) {
        // The key is the first 16 hexadecimal digits of the MD5 hash of prefix and bundle ID. Game
        // and SDK files have separate prefixes, so one cannot be read as the other.
        const std::string body = VxXXTEA::EncryptToBase64String(
            plain, VxServer::GetMD5Hash(prefix + App<Deployment>().bundleId).substr(0, 16));
        // When there is no padding, find gives npos and substr keeps the whole text.
        return body.substr(0, body.find('='));
    }
    static File GameFile(std::string_view plain) {
        return {Path("Config"), Body(App<Deployment>().gameKeyPrefix, plain)};
    }
    static File SdkFile(std::string_view plain) {
        return {Path("SdkConfig"), Body(App<Deployment>().sdkKeyPrefix, plain)};
    }
    static VxStaticParams& Params() { return App<VxStaticParams>(); }
};

TEST_F(FacadeTest, StartsOnceFromTheShippedFiles) {
    int starts = 0;
    Sdk().InitializeSdk([&] { ++starts; });
    Sdk().InitializeSdk([&] { ++starts; });
    Play(1);
    // Both callbacks raise the same counter, so a second start would show as 2.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Params().BundleID, App<Deployment>().bundleId);
    EXPECT_EQ(Params().RewardAdUnitID, "rewarded");
    EXPECT_THAT(TakeEventNames(), testing::Contains("Purchase_Init").Times(1));

    Sdk().OpenPrivacy();
    // With an empty URL the second call opens nothing, which is why one URL is expected after two
    // calls.
    Params().PrivacyUrl.clear();
    Sdk().OpenPrivacy();
    EXPECT_EQ(App<Desktop>().OpenedUrls(), Texts{App<Deployment>().privacyUrl});
}

TEST_F(FacadeTest, RemembersTheFirstOpeningAndThisOne) {
    const int64_t first = GetClock().UnixSeconds();
    Sdk();
    GetClock().Jump(500);
    Restart();
    // Merely reaching the SDK records the opening. The first time stays as it was, and only the
    // other key moves on by 500 seconds.
    Sdk();
    EXPECT_EQ(App<Preferences>().GetInt("Tolve_first_time_open_game"), first);
    EXPECT_EQ(App<Preferences>().GetInt("Tolve_app_time_open_game"), first + 500);
}

TEST_F(FacadeTest, ADestroyedComponentIsMadeAfresh) {
    VxDebugMenu::Instance().OnlineDic.Set("key", 1);
    VxDebugMenu::Instance().Destroy();
    EXPECT_FALSE(VxDebugMenu::Instance().OnlineDic.Find("key"));
}

TEST_F(FacadeTest, ReadsPropertiesWithTheSdkFileLast) {
    ShipOnly(
        {GameFile(
             "  AD_REWARD_ID =  unit \r\n\nadjust_id=game\nmla_url_privacy=http://a?b=c\nad_appid=id@key\napp_name\n"),
         SdkFile("adjust_id=sdk\nad_appid=a@b@c")});
    Sdk();
    EXPECT_EQ(Params().RewardAdUnitID, "unit");
    EXPECT_EQ(Params().AdjustToken, "sdk");
    // A value with a second equals sign is not taken over, so the deployment's URL remains.
    EXPECT_EQ(Params().PrivacyUrl, App<Deployment>().privacyUrl);
    // The ID and key are split at "@". The SDK file's "a@b@c" has three parts and does not replace
    // the game file's pair, although that file is read last.
    EXPECT_EQ(Params().TopOnAppID + " " + Params().TopOnAppKey, "id key");
    EXPECT_TRUE(VxDebugMenu::Instance().SdkDic.Find("app_name"));
    // Parameters are filled whatever the case of the key, as "unit" above shows, but this lookup
    // needs the exact spelling.
    EXPECT_EQ(VxLoadConfig::GetConfigByKey("ad_reward_id", App<Deployment>().bundleId), "");
    EXPECT_EQ(VxLoadConfig::GetConfigByKey("AD_REWARD_ID", App<Deployment>().bundleId), "unit");
}

TEST_F(FacadeTest, AMissingFileIsSkippedAndADamagedOneEndsTheLoad) {
    const File game = GameFile("package_name=game");
    const File sdk = SdkFile("ad_appkey=sdk");
    // In order: no game file, one that is not Base64, one sealed with the SDK's key, and an SDK
    // file that lost its first four characters. A damaged game file also keeps the sound SDK file
    // after it from being read, while values loaded before the damage stay.
    const std::pair<std::vector<File>, const char*> cases[] = {
        {{sdk}, "/sdk"},
        {{{game.first, "not Base64!"}, sdk}, "/"},
        {{{game.first, sdk.second}, sdk}, "/"},
        {{game, {sdk.first, sdk.second.substr(4)}}, "game/"},
    };
    for (const auto& [files, loaded] : cases) {
        Restart();
        ShipOnly(files);
        Sdk();
        EXPECT_EQ(Params().BundleID + "/" + Params().ApplovinKey, loaded);
    }
    // The three damaged files are logged; the absent one is not.
    EXPECT_EQ(Logged("configuration was not loaded"), 3);
}

TEST_F(FacadeTest, GoesOnWithoutTheNativeLayer) {
    Configure(R"({"native": {"present": false}})");
    Sdk().InitializeSdk();
    Play(1);
    EXPECT_EQ(Logged("ClassNotFoundException"), 1);
    EXPECT_TRUE(VxTools::HasKey("app_time_open_game"));
    EXPECT_THAT(VxTools::GetPlayerPrefsString("DeviceID"), testing::StartsWith("Vx"));
    EXPECT_EQ(Sdk().GetPriceByID("com.emberloftsaga.subscription1"), "$8.99");

    Texts failures;
    Sdk().Login(VxLoginType::LOGIN_BY_GOOGLE, [&](const LoginInfo& info) { failures.push_back(info.loginMsg); });
    // Checked without playing a frame: the failure has to arrive within the call.
    EXPECT_EQ(failures, Texts{"The native layer is missing."});
}

TEST_F(FacadeTest, ReadsPropertyListsInBothForms) {
    const auto xml = [](const std::string& entries) {
        return R"(<?xml version="1.0"?><plist version="1.0"><dict>)" + entries + "</dict></plist>";
    };
    const plist_t dictionary = plist_new_dict();
    plist_dict_set_item(dictionary, "ad_appkey", plist_new_string("钥匙"));
    plist_dict_set_item(dictionary, "rate", plist_new_real(0.1));
    char* binary = nullptr;
    uint32_t length = 0;
    plist_to_bin(dictionary, &binary, &length);
    // Encrypts the plist into a string of its own, so the library's buffer can be freed right
    // after.
    const File sdk = SdkFile({binary, length});
    plist_to_bin_free(binary);
    plist_free(dictionary);

    const std::string bundleId = App<Deployment>().bundleId;
    ShipOnly({GameFile(xml("<key>Initialization</key><integer>12</integer>")),
              sdk,
              {"ios/GoogleService-Info.plist", xml("<key>BUNDLE_ID</key><string>com.example.ios</string>")}});
    VxLoadConfig::ParseiOSConfig(bundleId);
    // Entries keep the order of the file, so index 1 is "rate", and a real number is handed out as
    // a float.
    EXPECT_EQ(std::get<float>(VxLoadConfig::ParseiOSSDKConfig(bundleId).at(1).Value.Get()), 0.1f);
    EXPECT_EQ(Params().Initialization + Params().ApplovinKey, "12钥匙");
    EXPECT_EQ(VxLoadConfig::GetiOSBundleID(), "com.example.ios");

    // A string is read up to a NUL inside it; the library asserts when asked for such a string as a C string.
    using namespace std::string_literals;
    const ConfigPairs nul = VxLoadPlistConfig::Parse(xml("<key>ad_appkey</key><string>a\0b</string>"s));
    ASSERT_EQ(nul.size(), 1);
    EXPECT_EQ(std::get<std::string>(nul[0].Value.Get()), "a");

    // Only a malformed game file is left: parsing it throws, the absent SDK file yields an empty
    // list, and the bundle ID falls back on the deployment's.
    ShipOnly({GameFile("<plist")});
    EXPECT_ANY_THROW(VxLoadConfig::ParseiOSConfig(bundleId));
    EXPECT_TRUE(VxLoadConfig::ParseiOSSDKConfig(bundleId).empty());
    EXPECT_EQ(VxLoadConfig::GetiOSBundleID(), bundleId);
}

TEST_F(FacadeTest, ToolsKeepTheirStoredKeys) {
    VxTools::SetRemoveAds();
    // Stored names get "Tolve_" in front, and this key already contains one. Changing either part
    // would lose sight of values saved earlier.
    EXPECT_EQ(App<Preferences>().GetInt("Tolve_Tolve__RemoveAds"), 1);
    EXPECT_TRUE(VxTools::IfFirstCheckPlayerPrefs("x"));
    EXPECT_FALSE(VxTools::IfFirstCheckPlayerPrefs("x"));
    // The check keeps its mark under another name, so it does not make the key itself appear to
    // exist.
    EXPECT_FALSE(VxTools::HasKey("x"));
    VxEasySaveManager::Instance().SaveSimpleData("x", "");
    EXPECT_EQ(App<SaveStore>().Get("Tolve_x"), "");
    // A saved empty string counts as a value, so the default is not used.
    EXPECT_EQ(VxEasySaveManager::Instance().LoadSimpleData("x", "default"), "");
}

TEST_F(FacadeTest, ToolsAnswerTheirQuestions) {
    using enum VxRevenueAdsType;
    // Zero, negative and NaN revenues do not count. When all four tie the result is Max, but when
    // only the first two tie it is MaxSpare.
    EXPECT_EQ(VxTools::GetMaxRevenue(0, -1, std::nan(""), 0), Null);
    EXPECT_EQ(VxTools::GetMaxRevenue(0.5, 0.5, 0.5, 0.5), Max);
    EXPECT_EQ(VxTools::GetMaxRevenue(0.5, 0.5, 0.2, 0.1), MaxSpare);
    EXPECT_EQ(VxTools::GetMaxRevenue(0.7, 0.5, 0.2, 0.9), H5);
    // Counts calendar days, not spans of 24 hours: 23:00 and 01:00 are two hours apart but give 1.
    // In the same way, two seconds across midnight give a full day of -86400 seconds below.
    EXPECT_EQ(VxTimeTools::GetDaysBetweenTimestamps(23 * 3600, 25 * 3600), 1);
    EXPECT_EQ(VxTimeTools::GetSecondBetweenTimestamps(1, -1), -86400);
    EXPECT_EQ(VxTimeTools::FormatDateTime(86461, "%F %T"), "1970-01-02 00:01:01");
    EXPECT_EQ(VxTools::GetAndroidVersionCode(), App<Deployment>().versionCode);
    Configure(R"({"device": {"language": "Chinese"}})");
    EXPECT_TRUE(VxTools::IsChinese());
    EXPECT_EQ(VxTools::GetSwitchAccoutToast("{0}"), "登录新账号 {0}，将创建新的游戏存档");
}

TEST_F(FacadeTest, TheLogSpeaksOnlyAfterTheRemoteSwitch) {
    VxDebugger::LogError("early");
    StartSdk();
    VxDebugger::LogError("late");
    VxDebugger::SetEngineLogger(false);
    VxDebugger::LogError("late");
    // A message from before the switch is not kept for later, and the second "late" falls after
    // the log was turned off again.
    EXPECT_EQ(Logged("early"), 0);
    EXPECT_EQ(Logged("【VxSDK Error】 late"), 1);
}

}  // namespace
}  // namespace ember
