#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/event_params.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

/// The package's preferences, and small questions that several of its components ask.
class VxTools {
public:
    /// Preferences in Unix seconds: the first run's start, and this run's start or last return from the background.
    static constexpr auto installTimeKey = "first_time_open_game";
    static constexpr auto openTimeKey = "app_time_open_game";

    /// Keeps the package's stored keys apart from the game's.
    static std::string PrefixedKey(std::string_view key);

    // Preferences under the package's prefix. Each save is on disk when it returns.

    static std::string GetPlayerPrefsString(std::string_view key, std::string_view defaultValue = {});
    static int GetPlayerPrefsInt(std::string_view key, int defaultValue = 0);
    static float GetPlayerPrefsFloat(std::string_view key, float defaultValue = 0);
    /// False when the save failed.
    static bool SavePlayerPrefsString(std::string_view key, std::string_view value);
    static bool SavePlayerPrefsInt(std::string_view key, int value);
    static bool SavePlayerPrefsFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// True the first time that an install asks about `key`, which gets no prefix.
    static bool IfFirstCheckPlayerPrefs(std::string_view key);

    static bool IsRemoveAds();
    static void SetRemoveAds();
    /// The source that pays best, or `Null` when none pays. A tie goes to Max, then MaxSpare, then Topon.
    static VxRevenueAdsType GetMaxRevenue(double topon, double maxSpare, double max, double h5);
    static std::string SwitchNetworkFirmId(int firmId);
    /// From 0 to 99.
    static int GetRandomInt();

    /// Judged by the language's code, not by a region.
    static bool IsUserFromEUCountry();
    static bool IsChinese();
    static std::string GetSwitchAccoutToast(std::string_view nickname);

    static std::string GetVersionCode() { return {}; }
    static int GetAndroidVersionCode();
    /// A nested value is kept as its JSON text. Throws `JsonError`.
    static EventParams JsonToDictionary(std::string_view json);
};

}  // namespace ember
