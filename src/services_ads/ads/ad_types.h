#pragma once

namespace ember {

/// An ad format. Its number is also the kind of H5 ad that the native layer is asked for.
enum class ADType { Banner, Intersitital, Reward, Native };

/// The source chosen for a full-screen show. `Null` is none; the capital spelling is taken by a macro.
enum class VxRevenueAdsType { Topon, MaxSpare, Max, H5, Null };

enum class VxArraignmentModeType { Online, Review };

/// The places in the game that offer a rewarded ad.
enum class VxRVPositionName {
    RV_Profit,
    RV_SpeedUp,
    RV_Energy,
    RV_AutoAtt,
    RV_OnlineMore,
    RV_DailyMore,
    RV_MiningEnergy,
    RV_AddSkillLevel,
    RV_AddBuff,
    RV_AddChallenge,
    RV_Treasure1,
    RV_Treasure2,
    RV_Treasure3,
    RV_SwordUpgrade,
    RV_JadeMore,
    RV_GemsMore,
    RV_Key1,
    RV_Key5
};

/// The places that show an interstitial, of which this game has none.
enum class VxIVPositionName {};

/// A pacing type. Its number is the index of its rule.
enum class VxIVADType { Null = -1, IV1, IV2, IV3, IV4, IV5, IV6, IV7, IV8, IV999 = 99999 };

/// The `code` of the native layer's replies about ads.
enum class AdCallback { ON_LOAD, ON_LOAD_FAIL, ON_SHOW, ON_SHOW_FAIL, ON_CLICK, ON_CLOSE, ON_ECPM, ON_REWARD };

}  // namespace ember
