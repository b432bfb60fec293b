/*
 * Answers the requests that the game sends to the phone's native side. A table pairs each request
 * code with a function, and InstallNativeRequests registers each pair with the native layer. A
 * request that expects an answer gets it through ReplyLater under its own code, as JSON built here
 * or taken from the "native" settings. The others open, close or inform a screen, or do nothing.
 */
#include "platform/sandbox/native/native_requests.h"

#include "platform/device/vx_interactive_protocol.h"
#include "platform/sandbox/device/phone.h"
#include "platform/sandbox/native/account_menu.h"
#include "platform/sandbox/native/native_layer.h"
#include "platform/sandbox/native/notices.h"
#include "platform/sandbox/screen.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using Protocol = VxInteractiveProtocol;
using Data = const std::string&;

void ReplyLater(int code, const Json& reply) {
    App<NativeLayer>().ReplyLater(code, reply.Dump());
}

// The setting is laid over the install id, so a "gaid" given there replaces the phone's own.
Json DeviceIdReply() {
    return Json::Object({{"gaid", App<PhoneStorage>().InstallId()}}).Patched(App<Settings>()["native"]["deviceId"]);
}

// The seconds are read as text, and text that is no number counts as 0.
void ShowLoadingView(Data data) {
    LoadingView::Show(ParseNumber<float>(Json::Parse(data)[Protocol::CONSTANT_SECOND].Text()).value_or(0));
}

// With no account menu open the message is dropped, and its JSON is not parsed.
template <void (SandboxAccountMenu::*handler)(const Json&)>
void TellMenu(Data data) {
    if (auto* menu = App<Scene>().Find<SandboxAccountMenu>()) (menu->*handler)(Json::Parse(data));
}

/// For what a desktop has no way to do, or no use for.
void Accept(Data) {}

constexpr std::pair<int, void (*)(Data)> commands[] = {
    {Protocol::REQ_LOGIN, [](Data) { ReplyLater(Protocol::REQ_LOGIN, App<Settings>()["native"]["signIn"]); }},
    {Protocol::REQ_LOGOUT,
     [](Data) {
         ReplyLater(Protocol::REQ_LOGOUT, Json::Object({{"code", 0}}));
     }},
    {Protocol::REQ_REVIEW,
     [](Data) {
         ReplyLater(Protocol::REQ_REVIEW, Json::Object({{"code", 0}}));
     }},
    {Protocol::REQ_GAID, [](Data) { ReplyLater(Protocol::REQ_GAID, DeviceIdReply()); }},
    {Protocol::REQ_SHAKE, Accept},
    {Protocol::REQ_CANCEL_SHAKE, Accept},
    {Protocol::REQ_SHOW_TOAST, [](Data data) { Toast::Show(Json::Parse(data)[Protocol::TOAST_MSG].Text()); }},
    {Protocol::REQ_SHOW_LOADING_VIEW, ShowLoadingView},
    {Protocol::REQ_HIDE_LOADING_VIEW, [](Data) { CloseScreen<LoadingView>(); }},
    {Protocol::REQ_SEND_USER_INFO, Accept},
    {Protocol::REQ_OPEN_ACC_MENU, [](Data data) { SandboxAccountMenu::Open(Json::Parse(data)); }},
    {Protocol::REQ_DEL_ACC_RESULT, TellMenu<&SandboxAccountMenu::OnDeleted>},
    {Protocol::REQ_SWITCH_ACC_RESULT, TellMenu<&SandboxAccountMenu::OnSwitched>},
    {Protocol::REQ_BIND_ACC_RESULT, TellMenu<&SandboxAccountMenu::OnLinked>},
};

}  // namespace

void InstallNativeRequests() {
    for (const auto& [code, command] : commands) {
        // The handler's own return value is always empty, since a reply travels separately through
        // ReplyLater.
        App<NativeLayer>().Handle(code, [run = command](Data data) {
            run(data);
            return std::string();
        });
    }
}

}  // namespace ember::sandbox
