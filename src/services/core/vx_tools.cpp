/*
 * Gathers stored preferences, device questions and small conversions that keep no state of their
 * own. Most preference calls go through `PrefixedKey`, which the save file's manager uses too, so
 * changing the prefix would lose sight of everything stored so far. The questions about language
 * read the device anew on each call. `JsonToDictionary` relies on `ToValue` to turn JSON values
 * into event values.
 */
#include "services/core/vx_tools.h"

#include <algorithm>
#include <array>

#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "platform/json.h"
#include "services/core/ascii.h"
#include "services/core/vx_debugger.h"

namespace ember {
namespace {

/// It gets the prefix a second time, and is stored that way on players' devices.
constexpr auto removeAdsKey = "Tolve__RemoveAds";

// Entries must be in upper case, since the code is converted before the search. The size is
// written by hand: with fewer than 30 entries the rest would be empty views, which an empty
// language code would match.
constexpr std::array<std::string_view, 30> europeanCodes{"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                                         "DE", "EL", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                                         "PL", "PT", "RO", "SK", "SI", "ES", "SE", "NO", "IS", "CH"};

// Each message must contain `{0}`, which `GetSwitchAccoutToast` replaces with the nickname. A
// language that is not listed gets the English text.
std::string_view SwitchAccountMessage(std::string_view language) {
    if (language == "Chinese" || language == "ChineseSimplified") return "登录新账号 {0}，将创建新的游戏存档";
    if (language == "ChineseTraditional") return "登入新帳號 {0}，將創建新的遊戲存檔";
    if (language == "Korean") return "새 계정 {0}를 사용하여 로그인하면 새 게임 파일이 생성됩니다.";
    if (language == "Japanese") return "新しいアカウント{0}にログインして、新しいゲームセーブを作成します";
    if (language == "Russian") return "С помощью новой учетной записи {0} будет создан новый игровой файл";
    return "Logging in with a new account {0} will create a new game archive";
}

// Integers are tested before numbers in general, so a whole number is read through `Int64`. Arrays
// and objects reach the last line and become their JSON text.
EventValue ToValue(const Json& json) {
    if (json.IsBool()) return json.Bool();
    if (json.IsInteger()) return json.Int64();
    if (json.IsNumber()) return json.Number();
    return json.IsText() || json.IsNull() ? json.Text() : json.Dump();
}

}  // namespace

std::string VxTools::PrefixedKey(std::string_view key) {
    return "Tolve_" + std::string(key);
}

std::string VxTools::GetPlayerPrefsString(std::string_view key, std::string_view defaultValue) {
    return App<Preferences>().GetString(PrefixedKey(key), defaultValue);
}

int VxTools::GetPlayerPrefsInt(std::string_view key, int defaultValue) {
    return App<Preferences>().GetInt(PrefixedKey(key), defaultValue);
}

float VxTools::GetPlayerPrefsFloat(std::string_view key, float defaultValue) {
    return App<Preferences>().GetFloat(PrefixedKey(key), defaultValue);
}

bool VxTools::SavePlayerPrefsString(std::string_view key, std::string_view value) {
    return App<Preferences>().SetString(PrefixedKey(key), value);
}

bool VxTools::SavePlayerPrefsInt(std::string_view key, int value) {
    return App<Preferences>().SetInt(PrefixedKey(key), value);
}

bool VxTools::SavePlayerPrefsFloat(std::string_view key, float value) {
    return App<Preferences>().SetFloat(PrefixedKey(key), value);
}

bool VxTools::HasKey(std::string_view key) {
    return App<Preferences>().Has(PrefixedKey(key));
}

void VxTools::DeleteKey(std::string_view key) {
    App<Preferences>().Remove(PrefixedKey(key));
}

// Asking also marks the key, so a second call with the same key returns false. As the key has no
// prefix, `HasKey` and `DeleteKey` with the same name look at a different entry.
bool VxTools::IfFirstCheckPlayerPrefs(std::string_view key) {
    const bool isFirst = App<Preferences>().GetInt(key) == 0;
    App<Preferences>().SetInt(key, 1);
    return isFirst;
}

// The entry's full name is `Tolve_Tolve__RemoveAds`. `SetRemoveAds` builds it the same way, so the
// constant and the prefix can change only together with a migration of stored values.
bool VxTools::IsRemoveAds() {
    return GetPlayerPrefsInt(removeAdsKey) == 1;
}

void VxTools::SetRemoveAds() {
    SavePlayerPrefsInt(removeAdsKey, 1);
}

VxRevenueAdsType VxTools::GetMaxRevenue(double topon, double maxSpare, double max, double h5) {
    using enum VxRevenueAdsType;
    // Starting from zero means that a source with no revenue, or a negative one, is never chosen.
    std::pair best{Null, 0.0};
    // The order of this list settles ties, because only a strictly greater value replaces the best
    // so far. With max 0.2, maxSpare 0.5 and topon 0.5, Max leads first, MaxSpare overtakes it,
    // and Topon's equal 0.5 changes nothing.
    for (const auto& candidate : {std::pair{Max, max}, {MaxSpare, maxSpare}, {Topon, topon}, {H5, h5}}) {
        if (candidate.second > best.second) best = candidate;
    }
    return best.first;
}

// An id that is not listed gives an empty string, which callers have to expect.
std::string VxTools::SwitchNetworkFirmId(int firmId) {
    switch (firmId) {
        case 1: return "Facebook";
        case 2: return "Admob";
        case 6: return "Mintegral";
        case 59: return "Bigo";
        case 66: return "TopOnADX";
        default: return {};
    }
}

// The upper bound is exclusive, so 100 itself is not returned.
int VxTools::GetRandomInt() {
    return RandomInt(0, 100);
}

bool VxTools::IsUserFromEUCountry() {
    const std::string code = AsciiUpper(App<platform::Device>().LanguageCode());
    VxDebugger::LogDebug("LanguageCode:" + code);
    return std::ranges::find(europeanCodes, code) != europeanCodes.end();
}

// Covers both scripts, and also the plain "Chinese", which `SwitchAccountMessage` treats as
// simplified.
bool VxTools::IsChinese() {
    const std::string language = App<platform::Device>().SystemLanguage();
    return language == "ChineseSimplified" || language == "ChineseTraditional" || language == "Chinese";
}

std::string VxTools::GetSwitchAccoutToast(std::string_view nickname) {
    return Replace(SwitchAccountMessage(App<platform::Device>().SystemLanguage()), "{0}", nickname);
}

// Asks Android's package manager about the app's own package, through the current activity. The 0
// requests no additional package details.
int VxTools::GetAndroidVersionCode() {
    using namespace platform;
    const JavaRef activity = App<JavaBridge>().CurrentActivity();
    const auto manager = JavaCast<JavaRef>(activity->Call("getPackageManager"));
    const auto info = JavaCast<JavaRef>(manager->Call("getPackageInfo", {activity->Call("getPackageName"), 0}));
    return JavaCast<int>(info->Field("versionCode"));
}

// Only the outermost members become entries, so an object nested under a key stays one text value
// and is not flattened.
EventParams VxTools::JsonToDictionary(std::string_view json) {
    EventParams dictionary;
    for (const auto& [key, value] : Json::Parse(json).Members()) dictionary.Set(key, ToValue(value));
    return dictionary;
}

}  // namespace ember
