/*
 * Turns the game's requests into numbered calls on a Java proxy, with JSON or plain text as data,
 * and routes the answers back. Some answers are the call's immediate result. The others come in
 * through `VxUnityCallback`, which posts them to the main thread, where
 * `VxNativeCallback::Dispatch` runs the handlers of the code. Login, logout, review and device-id
 * requests register a handler each time, which removes itself once it has dealt with the reply.
 * The account menu's handlers are registered once and stay.
 */
#include "services/native/vx_native_interface_android.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/graphics/view/view.h"
#include "platform/json.h"
#include "services/account/vx_account_manager.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_debugger.h"
#include "services/core/vx_sdk_manager.h"
#include "services/native/vx_native_callback.h"
#include "services_ads/analytics/vx_analytics_manager.h"

namespace ember {
namespace {

using namespace platform;
using Protocol = VxInteractiveProtocol;

/// Logs a Java error in place of passing it on. The result is then empty, as it is when the method gives no text.
std::string SDKCall(JavaObject& object, std::string_view method, const JavaArguments& arguments = {}) {
    try {
        const JavaValue result = object.Call(method, arguments);
        // A result of another type, such as a number or a boolean, is dropped and reads as empty.
        if (const auto* text = std::get_if<std::string>(&result)) return *text;
    } catch (const JavaError& error) {
        Log::Error(fmt::format("The Java method {} failed: {}", method, error.what()));
    }
    return {};
}

std::string Payload(const std::vector<Json::Member>& members) {
    return Json::Object(members).Dump();
}

// A stored callback is copied before it runs, since it may store its successor.

void OnLoginReply(const std::string& data) {
    // A malformed reply throws here, so the handler stays registered and the login callback does
    // not run.
    const RspLogin reply = RspLogin::Parse(data);
    // Code 0 is a success and any other code a failure. The login type is Google whatever type was
    // asked for, and the user fields are filled in either case.
    const LoginInfo info{
        .loginStatus = reply.code == 0 ? VxLoginStatus::LOGIN_STATUS_SUCC : VxLoginStatus::LOGIN_STATUS_FAILED,
        .loginMsg = reply.msg,
        .userInfo = {.loginType = VxLoginType::LOGIN_BY_GOOGLE,
                     .userID = reply.id,
                     .token = reply.idToken,
                     .email = reply.email,
                     .nickName = reply.displayName,
                     .photoUrl = reply.photoUrl}};
    // Comes before the callback, so that an exception thrown there cannot leave this handler
    // behind for the next reply.
    VxNativeCallback::UnRegisterAction(Protocol::REQ_LOGIN, OnLoginReply);
    Invoke(LoginCallback(App<VxNativeCallback>().mLoginCallback), info);
}

void OnLogoutReply(const std::string& /*data*/) {
    Invoke(Action(App<VxNativeCallback>().mLogoutCallback));
    VxNativeCallback::UnRegisterAction(Protocol::REQ_LOGOUT, OnLogoutReply);
}

void OnReviewReply(const std::string& /*data*/) {
    VxNativeCallback::UnRegisterAction(Protocol::REQ_REVIEW, OnReviewReply);
}

void OnDeviceReply(const std::string& data) {
    const RspGaid reply = RspGaid::Parse(data);
    VxNativeCallback::UnRegisterAction(Protocol::REQ_GAID, OnDeviceReply);
    // Set before the waiting actions run, so that the property is already in place for whatever
    // they do.
    VxAnalyticsManager::Instance().SetSuperProperties({{"device_id", reply.GetDeviceId()}});
    VxNativeCallback::TellDeviceID(reply);
}

// Unlike the handlers above, this one does not unregister itself, because the menu can report more
// than once. The stored callback stays for the next report too.
void OnAccountMenuCallback(const std::string& data) {
    VxDebugger::LogError("AndroidLogin => [OnAccountMenuCallback] data:" + data);
    const RspAccountMenu reply = RspAccountMenu::Parse(data);
    Invoke(AccountMenuCallback(App<VxNativeCallback>().mAccountMenuCloseCallback), reply.isSwitchAccount,
           reply.isDelAccount, reply.userId);
}

// Takes its argument by value, so only the copy loses its token and the caller can still send the
// full one.
BindInfo WithoutToken(BindInfo info) {
    info.userInfo.token.clear();
    return info;
}

}  // namespace

// The Java side calls by name. Only `callback` with a code and a text exists; any other name or
// number of arguments fails as a missing Java method would.
JavaValue VxUnityCallback::Call(std::string_view method, const JavaArguments& arguments) {
    if (method != "callback" || arguments.size() != 2) throw JavaError("NoSuchMethodError: " + std::string(method));
    callback(JavaCast<int>(arguments[0]), JavaCast<std::string>(arguments[1]));
    return {};
}

void VxUnityCallback::callback(int code, std::string data) {
    // The text is moved into the closure, which owns it until the main thread gets to it. Nothing
    // else is touched on the calling thread, since the handler table belongs to the main one.
    App<MainThreadQueue>().Post([code, data = std::move(data)] {
        VxDebugger::LogDebug(fmt::format("native reply code:{}", code));
        VxNativeCallback::Dispatch(code, data);
    });
}

// The proxy is fetched without `SDKCall`, so that a `JavaError` leaves the constructor and
// `VxNativeInterface::Instance` can put a substitute in place. A failure of `init` is only logged,
// and the bridge is still made.
VxNativeInterfaceAndroid::VxNativeInterfaceAndroid()
    : jo(JavaCast<JavaRef>(App<JavaBridge>().FindClass("com.vx.sdk.VxUnityProxy")->Call("getInstance"))) {
    SDKCall(*jo, "init", {std::make_shared<VxUnityCallback>()});
}

std::string VxNativeInterfaceAndroid::unityCallAndroid(int code, const std::string& data) {
    return SDKCall(*jo, "unityCallAndroid", {code, data});
}

std::string VxNativeInterfaceAndroid::GetBundleId() {
    // Asks the current activity and not the proxy. The name is empty after a Java error.
    return SDKCall(*App<JavaBridge>().CurrentActivity(), "getPackageName");
}

void VxNativeInterfaceAndroid::Login(VxLoginType loginType, LoginCallback loginResultCallback) {
    // There is one slot, so a login begun before the last one was answered replaces its callback.
    App<VxNativeCallback>().mLoginCallback = std::move(loginResultCallback);
    VxNativeCallback::RegisterAction(Protocol::REQ_LOGIN, OnLoginReply);
    unityCallAndroid(Protocol::REQ_LOGIN, Payload({{Protocol::CONSTANT_LOGIN_TYPE, NameOf(loginType)},
                                                   {Protocol::CONSTANT_GOOGLE_SERVER_CLIENT_ID, ""}}));
}

void VxNativeInterfaceAndroid::Logout(Action logoutCallback) {
    App<VxNativeCallback>().mLogoutCallback = std::move(logoutCallback);
    VxNativeCallback::RegisterAction(Protocol::REQ_LOGOUT, OnLogoutReply);
    unityCallAndroid(Protocol::REQ_LOGOUT);
}

void VxNativeInterfaceAndroid::NativeReview() {
    VxNativeCallback::RegisterAction(Protocol::REQ_REVIEW, OnReviewReply);
    unityCallAndroid(Protocol::REQ_REVIEW);
}

// Returns only the immediate result of the request. The reply itself goes to `OnDeviceReply`,
// which then runs the actions queued with `AwaitDeviceID`.
std::string VxNativeInterfaceAndroid::GetDeviceID() {
    VxNativeCallback::RegisterAction(Protocol::REQ_GAID, OnDeviceReply);
    return unityCallAndroid(Protocol::REQ_GAID);
}

void VxNativeInterfaceAndroid::Shake(int shakeType, float intensity) {
    // The first part scales with the intensity, while the second grows with the square of the type
    // and ignores it. Type 2 at intensity 0.5 gives 3 * 0.5 * 10 = 15, plus 2 * 2 * 20 = 80, so 95
    // milliseconds.
    const int milliseconds =
        Truncate<int>(static_cast<float>(shakeType + 1) * intensity * 10) + shakeType * shakeType * 20;
    unityCallAndroid(Protocol::REQ_SHAKE, Payload({{Protocol::CONSTANT_MILLISECONDS, ToText(milliseconds)}}));
}

void VxNativeInterfaceAndroid::ShowToast(const std::string& toast) {
    unityCallAndroid(Protocol::REQ_SHOW_TOAST, Payload({{Protocol::TOAST_MSG, toast}}));
}

void VxNativeInterfaceAndroid::ShowLoadingView(int time) {
    unityCallAndroid(Protocol::REQ_SHOW_LOADING_VIEW, Payload({{Protocol::CONSTANT_SECOND, ToText(time)},
                                                               {Protocol::TOAST_MSG, ""},
                                                               {Protocol::TOAST_MSG_2, ""},
                                                               {Protocol::CONSTANT_SWITCH, "0"}}));
}

void VxNativeInterfaceAndroid::HideLoadingView() {
    unityCallAndroid(Protocol::REQ_HIDE_LOADING_VIEW);
}

void VxNativeInterfaceAndroid::LoadNative(const std::string& adUnit) {
    // Kept for `ShowNative`, which has to name the unit again. Before the first load it is empty.
    mNativeAdUnit = adUnit;
    unityCallAndroid(Protocol::REQ_LOAD_NATIVE, Payload({{Protocol::APPLOVIN_KEY, App<VxStaticParams>().ApplovinKey},
                                                         {Protocol::NATIVE_AD_UNITID, adUnit}}));
}

bool VxNativeInterfaceAndroid::IsNativeAdReady() {
    // Only the text "1" means ready, so a Java error, which gives an empty text, reads as not
    // ready.
    return unityCallAndroid(Protocol::REQ_NATIVE_READY) == "1";
}

// Projects two opposite corners of the node to the screen and sends the box between them. In a
// view 1920 pixels high, corners at (100, 1500) and (500, 1200) give x 100, y 1920 - 1500 = 420,
// width 400 and height 300.
void VxNativeInterfaceAndroid::ShowNative(const Node& area, const View& camera, const std::string& position) {
    const Rect rect = area.LocalRect();
    const Vec2 topLeft = camera.WorldToScreen(area.WorldTransform().Point({rect.min.x, rect.max.y}));
    const Vec2 bottomRight = camera.WorldToScreen(area.WorldTransform().Point({rect.max.x, rect.min.y}));
    const std::string x = ToText(topLeft.x);
    // The native layer measures from the top.
    const std::string y = ToText(camera.PixelSize().y - topLeft.y);
    // The absolute value keeps the size positive when the node is mirrored and its corners change
    // sides.
    const std::string width = ToText(std::abs(bottomRight.x - topLeft.x));
    const std::string height = ToText(std::abs(bottomRight.y - topLeft.y));
    VxDebugger::LogDebug(fmt::format("native position x:{} y:{} w:{} h:{}", x, y, width, height));
    unityCallAndroid(Protocol::REQ_SHOW_NATIVE, Payload({{"x", x},
                                                         {"y", y},
                                                         {"width", width},
                                                         {"height", height},
                                                         {"pos", position},
                                                         {Protocol::APPLOVIN_KEY, App<VxStaticParams>().ApplovinKey},
                                                         {Protocol::NATIVE_AD_UNITID, mNativeAdUnit}}));
}

void VxNativeInterfaceAndroid::RemoveNative() {
    unityCallAndroid(Protocol::REQ_HIDE_NATIVE);
}

// Any other ad type sends nothing.
void VxNativeInterfaceAndroid::ShowH5Ads(ADType type) {
    if (type == ADType::Intersitital) unityCallAndroid(Protocol::REQ_SHOW_H5_INTERAD);
    if (type == ADType::Reward) unityCallAndroid(Protocol::REQ_SHOW_H5_REWARDAD);
}

bool VxNativeInterfaceAndroid::H5AdsReady() {
    return unityCallAndroid(Protocol::REQ_IS_H5_READY) == "1";
}

double VxNativeInterfaceAndroid::GetCurrentAdRevenue() {
    // An empty or unreadable text counts as no revenue.
    const double revenue = ParseNumber<double>(unityCallAndroid(Protocol::REQ_GET_H5_REVENUE)).value_or(0);
    // Infinity or NaN would spoil every sum that it enters, so it becomes 0 as well.
    return std::isfinite(revenue) ? revenue : 0;
}

void VxNativeInterfaceAndroid::sendUserInfo2Native(const LoginInfo& currUserInfo) {
    unityCallAndroid(Protocol::REQ_SEND_USER_INFO, currUserInfo.ToJson().Dump());
}

void VxNativeInterfaceAndroid::OpenAccountMenu(VxLoginType loginType, UserInfo* userInfo) {
    // Without a user there is nothing to send, and the handlers stay unregistered until a later
    // call brings one.
    if (!userInfo) return;
    // `exchange` sets the flag and gives its old value, so this block runs on the first opening
    // only. Registering at each opening would make one reply run the same handler several times.
    if (!std::exchange(isRegisterLoginAction, true)) {
        userInfo->otherLoginType = loginType;
        RegisterAccountMenuReplies();
    }
    unityCallAndroid(Protocol::REQ_OPEN_ACC_MENU, userInfo->ToJson().Dump());
}

// The bound handlers hold `this`, and `UnRegisterAction` cannot find them, as they are not plain
// functions. The bridge must therefore live for as long as replies can be dispatched.
void VxNativeInterfaceAndroid::RegisterAccountMenuReplies() {
    using Self = VxNativeInterfaceAndroid;
    VxNativeCallback::RegisterAction(Protocol::RESP_LOGIN_EVENT_CALLBACK, OnAccountMenuCallback);
    VxNativeCallback::RegisterAction(Protocol::RESP_LOGIN_DEL_ACCOUNT,
                                     std::bind_front(&Self::OnAccountMenuDelAcc, this));
    VxNativeCallback::RegisterAction(Protocol::RESP_LOGIN_CHANGE_ACCOUNT,
                                     std::bind_front(&Self::OnAccountMenuSwitchAcc, this));
    VxNativeCallback::RegisterAction(Protocol::RESP_LOGIN_BIND_ACCOUNT, std::bind_front(&Self::OnBindAccount, this));
}

void VxNativeInterfaceAndroid::OnAccountMenuDelAcc(const std::string& data) {
    VxDebugger::LogError("AndroidLogin => [OnAccountMenuDelAcc] data:" + data);
    // The menu gets its answer only when the deletion reports back: "1" for success and "-1" for
    // any other status.
    VxSDKManager::Instance().DeleteAccount([this](VxDeleteStatus status, const std::string&) {
        unityCallAndroid(Protocol::REQ_DEL_ACC_RESULT, status == VxDeleteStatus::DELETE_ACCOUNT_SUCC ? "1" : "-1");
    });
}

void VxNativeInterfaceAndroid::OnAccountMenuSwitchAcc(const std::string& data) {
    VxDebugger::LogError("AndroidLogin => [OnAccountMenuSwitchAcc] data:" + data);
    // The data is a bare number here, not JSON. Without a number the handler ends before the
    // logout, so the current account stays as it is.
    const std::optional<int> type = ParseNumber<int>(Trim(data));
    if (!type) return;
    VxAccountManager::Instance().Logout();
    // The result goes back to the menu whether the login worked or not, since its JSON is sent
    // without a look at the status.
    VxAccountManager::Instance().Login(VxLoginType{*type}, [this](const LoginInfo& info) {
        unityCallAndroid(Protocol::REQ_SWITCH_ACC_RESULT, info.ToJson().Dump());
    });
}

void VxNativeInterfaceAndroid::OnBindAccount(const std::string& data) {
    VxDebugger::LogError("AndroidLogin => [OnBindAccount] data:" + data);
    // A missing type stays at its default of -1 and is passed on to `BindAccount` as it is.
    const RspBindAccount reply = RspBindAccount::Parse(data);
    VxDebugger::LogError("OnBindAccount ==> loginType:" + ToText(reply.loginType));
    VxDebugger::LogError("OnBindAccount ==> bindType:" + ToText(reply.bindType));
    VxDebugger::LogError("OnBindAccount ==> userId:" + reply.userId);
    const auto answer = [this](const BindInfo& info) {
        // The log gets the copy without the token, while the native layer gets the full record.
        VxDebugger::LogError("OnBindAccount ==> bindAccountCallback -> bindInfo:" + WithoutToken(info).ToJson().Dump());
        unityCallAndroid(Protocol::REQ_BIND_ACC_RESULT, info.ToJson().Dump());
    };
    VxAccountManager::Instance().BindAccount(VxLoginType{reply.loginType}, VxBindType{reply.bindType}, reply.userId,
                                             answer);
}

}  // namespace ember
