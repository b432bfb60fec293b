/*
 * Fixes the numbers and the JSON keys that both ends of the native channel must agree on; it holds
 * constants alone, without state.
 */
#pragma once

namespace ember {

/// The numbered channel between the package and its native layer. Replies 1 to 4 answer the requests of those numbers.
struct VxInteractiveProtocol {
    // The values count up from the first, so REQ_LOAD_NATIVE is 8 and REQ_BIND_ACC_RESULT is 22.
    // An entry put in the middle would renumber all those after it.
    enum Request {
        REQ_LOGIN = 1,
        REQ_LOGOUT,
        REQ_REVIEW,
        REQ_GAID,
        REQ_SHAKE,
        REQ_CANCEL_SHAKE,
        REQ_SHOW_TOAST,
        REQ_LOAD_NATIVE,
        REQ_NATIVE_READY,
        REQ_SHOW_NATIVE,
        REQ_HIDE_NATIVE,
        REQ_SHOW_LOADING_VIEW,
        REQ_HIDE_LOADING_VIEW,
        REQ_SHOW_H5_INTERAD,
        REQ_SHOW_H5_REWARDAD,
        REQ_IS_H5_READY,
        REQ_GET_H5_REVENUE,
        REQ_SEND_USER_INFO,
        REQ_OPEN_ACC_MENU,
        REQ_DEL_ACC_RESULT,
        REQ_SWITCH_ACC_RESULT,
        REQ_BIND_ACC_RESULT
    };

    // These overlap the requests: 8 is RESP_LOG_EVENT here and REQ_LOAD_NATIVE there, so a number
    // has a meaning only together with its direction.
    enum Reply {
        RESP_LOG_EVENT = 8,
        RESP_NATIVE_EVENT,
        RESP_INTER_AD_EVENT,
        RESP_REWARD_AD_EVENT,
        RESP_H5AD_EVENT,
        RESP_LOGIN_DEL_ACCOUNT,
        RESP_LOGIN_BIND_ACCOUNT,
        RESP_LOGIN_CHANGE_ACCOUNT,
        RESP_LOGIN_EVENT_CALLBACK
    };

    static constexpr auto CONSTANT_MILLISECONDS = "milliseconds";
    static constexpr auto CONSTANT_LOGIN_TYPE = "loginType";
    static constexpr auto CONSTANT_GOOGLE_SERVER_CLIENT_ID = "serverClientId";
    static constexpr auto TOAST_MSG = "toastMsg";
    static constexpr auto TOAST_MSG_2 = "toastMsg2";
    static constexpr auto APPLOVIN_KEY = "applovinKey";
    // The sandbox reads this key, as a text, from the JSON data of REQ_LOAD_NATIVE.
    static constexpr auto NATIVE_AD_UNITID = "nativeAdUnitID";
    static constexpr auto CONSTANT_SECOND = "second";
    static constexpr auto CONSTANT_SWITCH = "switch";
};

}  // namespace ember
