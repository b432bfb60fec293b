/*
 * Names the entries that the loader looks for in the deciphered configuration files. The spelling
 * is part of the file format: an entry that matches no constant sets no parameter, and no error is
 * raised. Since case is ignored there, two constants must differ in more than case.
 */
#pragma once

namespace ember {

/// The keys of the configuration files. They compare without regard to case.
struct ConfigKeys {
    static constexpr auto KEY_PRIVACY_URL = "mla_url_privacy";
    static constexpr auto KEY_Initialization = "Initialization";
    static constexpr auto KEY_AppName = "app_name";
    static constexpr auto KEY_BunldId = "package_name";
    static constexpr auto KEY_THINKDATA_ID = "ss_app_id";
    static constexpr auto KEY_ADJUST_ID = "adjust_id";
    // The value holds two parts, "id@key", which the loader splits into two parameters.
    static constexpr auto KEY_TopOn_AppId = "ad_appid";
    static constexpr auto KEY_TopOn_Reward = "AD_Reward";
    static constexpr auto KEY_TopOn_Inter = "AD_Inter";
    static constexpr auto KEY_Admob_AppID = "admob_id";
    static constexpr auto KEY_VX_SDK_APPKEY = "ad_appkey";
    static constexpr auto KEY_VX_SDK_INTERID = "ad_interstital_id";
    static constexpr auto KEY_VX_SDK_REWARDID = "ad_reward_id";
    // Whole keys are compared, so this one is never taken for `KEY_VX_SDK_REWARDID`, although it
    // begins with the same letters.
    static constexpr auto KEY_VX_SDK_REWARD_REVIEW = "ad_reward_id_review";
    static constexpr auto KEY_VX_SDK_SPLASHID = "ad_splash_id";
    static constexpr auto KEY_VX_SDK_NATIVEID = "ad_templete_natvie_id";
    static constexpr auto KEY_VX_SDK_RENDERNATIVEID = "ad_render_native_id";
    static constexpr auto KEY_VX_SDK_BANNERID = "ad_banner_id";
    static constexpr auto KEY_VX_SDK_NATIVEBANNERID = "ad_native_banner_id";
    static constexpr auto KEY_VX_SDK_NATIVESPLASHID = "ad_native_splash_id";
    static constexpr auto KEY_SPARE_REWARD = "SpareRewardAdUnitId";
    static constexpr auto KEY_SPARE_INTER = "SpareInterAdUnitID";
    static constexpr auto KEY_GAME_SERVICES_PROJECT_ID = "GameServicesProjectId";
};

}  // namespace ember
