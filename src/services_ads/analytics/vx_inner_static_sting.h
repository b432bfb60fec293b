/*
 * Gathers the fixed texts under which the package sends events and parameters, asks for remote
 * values and saves its flags, so that every user of a text shares one spelling. It holds no state,
 * and its members are compile-time constants. The value, not the constant's name, is what reaches
 * a service or the device's storage: a changed value starts a new event, misses the remote entry
 * or loses what was saved. A `Name` is a plain pointer, so two of them must not be compared with
 * `==`; GetRemoteConfigStr can do so because its key is a string view.
 */
#pragma once

namespace ember {

/// The package's event names, parameter names, remote keys and built-in defaults.
struct VxInnerStaticSting {
    using Name = const char*;

    static constexpr Name VX_BIDDING_SWITCH = "BIDDING_SWITCH";
    static constexpr Name VX_IV_Fill = "IV_Fill";
    static constexpr Name VX_IAP_Button_Click_Game = "IAP_Button_Click_Game";
    static constexpr Name VX_ADJUST_NETWORK = "ADJUST_NETWORK";
    static constexpr Name VX_ADJUST_CAMPAIGN = "ADJUST_CAMPAIGN";
    static constexpr Name VX_ADJUST_ADGROUP = "ADJUST_ADGROUP";
    static constexpr Name VX_ADJUST_CREATIVE = "ADJUST_CREATIVE";
    static constexpr Name VX_RV_Start_Load = "RV_Start_Load";
    static constexpr Name VX_RV_Loaded = "RV_Loaded";
    static constexpr Name VX_Time = "Time";
    static constexpr Name VX_RV_Fail_Loaded = "RV_Fail_Loaded";
    // LogRewardBtnShow sends this with `VX_Position` as the parameter it adds; LogRewardBtnClick
    // does the same with the next one.
    static constexpr Name VX_RV_Button_Show = "RV_Button_Show";
    static constexpr Name VX_RV_Button_Click = "RV_Button_Click";
    static constexpr Name VX_RV_AchieveShow_Match = "RV_AchieveShow_Match";
    static constexpr Name VX_RV_Show = "RV_Show";
    static constexpr Name VX_RV_LoadingShow = "RV_LoadingShow";
    static constexpr Name VX_RV_LoadingClose = "RV_LoadingClose";
    static constexpr Name VX_RV_ShowFail = "RV_ShowFail";
    static constexpr Name VX_RV_ShowFail_H5 = "RV_ShowFail_H5";
    static constexpr Name VX_RV_ShowFail_Not_Ready = "RV_ShowFail_Not_Ready";
    static constexpr Name VX_IV_Start_Load = "IV_Start_Load";
    static constexpr Name VX_IV_Loaded = "IV_Loaded";
    static constexpr Name VX_IV_Fail_Loaded = "IV_Fail_Loaded";
    static constexpr Name VX_IV_Show = "IV_Show";
    static constexpr Name VX_IV_LoadingShow = "IV_LoadingShow";
    static constexpr Name VX_IV_LoadingClose = "IV_LoadingClose";
    static constexpr Name VX_IV_ShowFail = "IV_ShowFail";
    static constexpr Name VX_IV_ShowFail_Not_Ready = "IV_ShowFail_Not_Ready";
    static constexpr Name VX_IV_ShowFail_Rule_Limit = "IV_ShowFail_Rule_Limit";
    static constexpr Name VX_IV_AchieveShow = "IV_AchieveShow";
    static constexpr Name VX_IV_Position = "IV_Position";
    // Key for the position of a reward button. It is a different key from `IV_Position`,
    // `NA_Position` and `SP_Position`.
    static constexpr Name VX_Position = "Position";
    static constexpr Name VX_IV_AchieveShow_Match = "IV_AchieveShow_Match";
    static constexpr Name VX_NA_Start_Load = "NA_Start_Load";
    static constexpr Name VX_NA_Loaded = "NA_Loaded";
    static constexpr Name VX_NA_Fail_Loaded = "NA_Fail_Loaded";
    static constexpr Name VX_NA_ShowFail = "NA_ShowFail";
    static constexpr Name VX_NA_ShowFail_Not_Ready = "NA_ShowFail_Not_Ready";
    static constexpr Name VX_NA_Position = "NA_Position";
    static constexpr Name VX_NA_Show = "NA_Show";
    static constexpr Name VX_NA_AchieveShow_Match = "NA_AchieveShow_Match";
    static constexpr Name VX_SP_Start_Load = "SP_Start_Load";
    static constexpr Name VX_SP_Loaded = "SP_Loaded";
    static constexpr Name VX_SP_Fail_Loaded = "SP_Fail_Loaded";
    static constexpr Name VX_SP_ShowFail = "SP_ShowFail";
    static constexpr Name VX_SP_ShowFail_Not_Ready = "SP_ShowFail_Not_Ready";
    static constexpr Name VX_SP_Position = "SP_Position";
    static constexpr Name VX_SP_Show = "SP_Show";
    static constexpr Name VX_SP_AchieveShow_Match = "SP_AchieveShow_Match";
    static constexpr Name VX_Login_CreateMLUserid = "Login_CreateMLUserid";
    static constexpr Name VX_Account = "Account";
    static constexpr Name VX_Login_CreateMLUserid_Success = "Login_CreateMLUserid_Success";
    static constexpr Name VX_Login_CreateMLUserid_Fail = "Login_CreateMLUserid_Fail";
    static constexpr Name VX_Login_Enter = "Login_Enter";
    static constexpr Name VX_Login_Success = "Login_Success";
    static constexpr Name VX_Login_Fail = "Login_Fail";
    static constexpr Name VX_Login_Enter_Success = "Login_Enter_Success";
    static constexpr Name VX_Login_Enter_Fail = "Login_Enter_Fail";
    static constexpr Name VX_Click_Bind = "Click_Bind";
    static constexpr Name VX_Click_Bind_Success = "Click_Bind_Success";
    static constexpr Name VX_Click_Bind_Conflict = "Click_Bind_Conflict";
    static constexpr Name VX_Click_Bind_Fail = "Click_Bind_Fail";
    static constexpr Name VX_Click_Bind_Login_Success = "Click_Bind_Login_Success";
    static constexpr Name VX_Click_Bind_Login_Fail = "Click_Bind_Login_Fail";
    static constexpr Name VX_Delete_Account_Page = "Delete_Account_Page";
    static constexpr Name VX_Click_Delete_Account = "Click_Delete_Account";
    static constexpr Name VX_Cancel_Delete_Account = "Cancel_Delete_Account";
    static constexpr Name VX_Delete_Account_Success = "Delete_Account_Success";
    static constexpr Name VX_Delete_Account_Fail = "Delete_Account_Fail";
    static constexpr Name VX_Logout_Success = "Logout_Success";
    static constexpr Name VX_Logout_Fail = "Logout_Fail";
    static constexpr Name VX_IAP_Button_Show = "IAP_Button_Show";
    // IAPBtnClick does not use this by itself: its caller passes the event name, this one or
    // another such as `VX_IAP_Button_Click_Game`.
    static constexpr Name VX_IAP_Button_Click = "IAP_Button_Click";
    static constexpr Name VX_IAP_Success = "IAP_Success";
    static constexpr Name VX_IAP_Fail = "IAP_Fail";
    // A parameter key, not an event: the product's name goes under it, and the product's ID under
    // the next one.
    static constexpr Name VX_IAP = "IAP";
    static constexpr Name VX_ID = "ID";
    static constexpr Name VX_order_id = "order_id";
    // Key of the purchase reports. The ad revenue reports write a lower-case "currency" of their
    // own, so the two do not meet under one key.
    static constexpr Name VX_Currency = "Currency";
    // Holds the parsed number, so a price text such as "$8.99" arrives as 0.
    static constexpr Name VX_Price = "Price";
    static constexpr Name VX_Adjust_init = "Adjust_init";
    static constexpr Name VX_Adjust_CallInfo = "Adjust_CallInfo";
    static constexpr Name VX_Adjust_Check_Start = "Adjust_Check_Start";
    static constexpr Name VX_Adjust_Get_Tye_X = "Adjust_Get_Tye_X";
    static constexpr Name VX_Adjust_Get_Success = "Adjust_Get_Success";
    static constexpr Name VX_Adjust_Get_Promote = "Adjust_Get_Promote";
    static constexpr Name VX_Adjust_Try_GetInfo = "Adjust_Try_GetInfo";
    static constexpr Name VX_Adjust_Get_Time = "Adjust_Get_Time";

    // These hold something other than their own names.
    static constexpr Name VX_AD_PERSONALIZATION = "ad_personalization";
    static constexpr Name VX_AD_USER_DATA = "ad_user_data";
    // Key of the saved flag with which ADJRVShowTimeEvent keeps to one event per install. Under a
    // new value, installs that have already sent the event could send it again.
    static constexpr Name VX_RV_Show_Time = "VX_RV_Show_Time";
    // A text, so it suits GetRemoteConfigStr. Given to GetRemoteConfigBool as the default, it
    // would turn into true, as any non-null pointer does.
    static constexpr Name VX_BIDDING_SWITCH_DEFAULT = "0";
    // Must stay the very key under which the log switch is read. GetRemoteConfigStr knows the
    // switch by this text and sends no event for it; otherwise each event would read the switch
    // and each read would send an event, without end.
    static constexpr Name VX_ENABLE_LOG = "VX_ENABLE_LOG";
    static constexpr Name VX_ADLoading_Time = "AdLoading_Time";
    // A number, unlike the text defaults around it, and so fit for GetRemoteConfigInt.
    static constexpr int VX_ADLoading_Time_Default = 0;
    static constexpr Name VX_IV_Fill_DefaultValue = "0";
    static constexpr Name VX_PURCHASE_INIT = "Purchase_Init";
    static constexpr Name VX_CLIENT_FINISH_CHANNEL = "Client_Finish_Channel";
    static constexpr Name VX_CACHE_ORDER = "IAP_Cache_Order";
    static constexpr Name VX_CHECKING_ORDER = "IAP_Checking_Order";
    // Has two uses: the fixed event name for product analytics, and the normal name in the split
    // for mobile analytics. Entries of the remote split list are matched against it, so a change
    // here must be made there too.
    static constexpr Name VX_Ad_Impression = "ad_impression";
    // Key of a saved number: 0 or missing until the first successful purchase, then 1. `is_first`
    // is worked out from it.
    static constexpr Name VX_First_Purchase = "First_purchase";
    // Differs from `VX_Adjust_Get_Time` only by the "_" at its end, so the two are not
    // interchangeable.
    static constexpr Name VX_Adjust_Get_Time_X = "Adjust_Get_Time_";
    static constexpr Name VX_Adjust_Pass_Time = "Pass_Time";
    static constexpr Name VX_REVIEW_MODE = "Online";
    static constexpr Name VX_MODE_SWITCH_KEY = "Mode_Switch";
    static constexpr Name VX_SKIP_LEVEL = "skipLevel";
    static constexpr Name VX_FIRST_SHOW = "hasFirstShowIV";
    // This and `VX_SKIP_LEVEL`, `VX_OVER_LEVEL` and `VX_INTERVAL` spell fields of the rule objects
    // in the default below; the spelling must agree, capitals included.
    static constexpr Name VX_TYPE = "type";
    static constexpr Name VX_OVER_LEVEL = "overLevel";
    static constexpr Name VX_INTERVAL = "interval";
    static constexpr Name VX_INTER_RULES = "inter_ad_rules";
    // Differs from the constant above only in its capitals. GetRemoteConfigStr sends no event for
    // this key; the event's name would otherwise contain the whole rule text.
    static constexpr Name VX_INTER_RULES_Remote = "INTER_AD_RULES";
    // A JSON list of two rules that differ only in `type`. Numbers are written as quoted texts.
    // The compiler joins the two pieces into one, so the comma that ends the first must stay.
    static constexpr Name VX_INTER_RULES_DEFAULT_VALUE =
        R"([{"type":"0","overLevel":"0","interval":"5","skipLevel":"1","IVShowTime":"0.0"},)"
        R"({"type":"1","overLevel":"0","interval":"5","skipLevel":"1","IVShowTime":"0.0"}])";
    // All lower case, unlike the "H5ad" that TrackH5RevenueEvent sends.
    static constexpr Name VX_H5AD = "h5ad";
    static constexpr Name VX_SHOW_DEBUG_MENU = "show_debug_menu";
};

}  // namespace ember
