#pragma once

#include <string>
#include <string_view>

// The records in the native layer's replies. `Parse` leaves the default for a missing key, and throws `JsonError` for a
// text that is not JSON or a value of the wrong type.

namespace ember {

struct RspLogin {
    std::string channelName;
    int code = 0;
    std::string msg, email, displayName, id, familyName, givenName, idToken, photoUrl, serverAuthCode, accountName,
        accountType;

    static RspLogin Parse(std::string_view data);
};

struct RspGaid {
    std::string gaid;
    int code = 0;
    std::string msg;

    static RspGaid Parse(std::string_view data);
    /// The advertising id if it is usable; otherwise a stand-in, which is chosen once for the install.
    std::string GetDeviceId() const;
};

struct RspReview {
    int code = 0;
    std::string msg;
};

/// News of a native or H5 ad. `code` is an `AdCallback`.
struct NativeCallback {
    int code = 0;
    double revenue = 0;
    double ecpm = 0;
    std::string currency = "USD";
    std::string placement, networkFirm, networkPlacementId, adUnitIdentifier, adFormat, call, msg;

    static NativeCallback Parse(std::string_view data);
    std::string ToString() const;
};

struct RspH5AdEvent {
    std::string eventValue;

    static RspH5AdEvent Parse(std::string_view data);
};

struct RspAccountMenu {
    bool isSwitchAccount = false;
    bool isDelAccount = false;
    std::string userId;

    static RspAccountMenu Parse(std::string_view data);
};

struct RspBindAccount {
    int loginType = -1;
    int bindType = -1;
    std::string userId;

    static RspBindAccount Parse(std::string_view data);
};

/// An analytics event that the native layer wants sent.
struct AdInfo {
    std::string eventName;
    float ad_ecpm = 0;
    std::string ad_id;
    std::string ad_platform;
    int Time = 0;

    static AdInfo Parse(std::string_view data);
    void Track() const;
};

}  // namespace ember
