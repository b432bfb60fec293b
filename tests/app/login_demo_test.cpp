/*
 * Drives the login demo scene against a publisher server that the test runs itself, through
 * sign-in, binding, switching, deletion and the debug overlay. The fixture starts the scene first
 * and the server second, then points the deployment at it. LogIn returns the user's id, and the
 * tests compare such ids to see which account a step has led to. The order of the logins matters:
 * whoever signs in with Google first owns that account when the guest tries to bind it.
 */
#include <gmock/gmock.h>

#include "app/game_test.h"
#include "engine/graphics/immediate/immediate_mode.h"
#include "engine/graphics/window/desktop.h"
#include "engine/language/language.h"
#include "platform/sandbox/settings.h"
#include "server/publisher_server.h"
#include "services/config/vx_static_params.h"
#include "services/core/vx_sdk_manager.h"
#include "services/debug/vx_debug_view.h"
#include "services/server/vx_server.h"
#include "support/local_server.h"

namespace ember {
namespace {

using testing::HasSubstr;

class LoginDemoTest : public GameTest {
protected:
    // The server is built from the running game's deployment, so Start has to come first, and the
    // address can be set only once the server exists.
    LoginDemoTest() {
        Start({.sandbox = R"({"remoteConfig": {"VX_ENABLE_LOG": "1"}})", .scene = "LoginDemo"});
        server.emplace(App<Deployment>(), server::PublisherServer::Options{.clock = LocalServer::StoppedGameClock()});
        App<Deployment>().serverUrl = server->Url();
        Wait(1);
    }

    /// Taps, and waits for the sign-in and the server.
    void Press(const std::string& target) {
        Tap(target);
        Wait(1);
    }
    std::string LogIn(const std::string& button) {
        // A view left open by an earlier login is closed first, as the next press is on the scene
        // beneath it.
        if (Shown("VxLoginDemoView")) Press("VxLoginDemoView.closeBtn");
        Press("LoginDemo.withLoginScreenBtn");
        Press("VxLoginDemoView." + button);
        EXPECT_EQ(TextOf("VxToast"), "登陆成功");
        Wait(2);
        // Returned as a copy, so a test can still compare it after the current account has
        // changed.
        return User().userID;
    }
    static const UserInfo& User() { return *VxSDKManager::Instance().GetCurrAccountInfo(); }

    void TapCorner(int times) {
        for (int i = 0; i < times; ++i) Tap(Vec2{100, 1000});
        Frames(3);
    }
    static const GuiItem* OverlayItem(std::string_view text) {
        const std::span<const GuiItem> items = App<ImmediateMode>().Items();
        // Matches the whole text, not a part. The pointer leads into the overlay's current items,
        // so use it before more frames run.
        const auto found = std::ranges::find(items, text, &GuiItem::text);
        return found == items.end() ? nullptr : &*found;
    }
    void TapOverlay(std::string_view label) {
        ASSERT_TRUE(OverlayItem(label));
        const Vec2 centre = OverlayItem(label)->rect.Center();
        // The overlay and the taps count y from opposite edges: an item centred 100 from its edge
        // is tapped at the canvas height less 100.
        Tap(Vec2{centre.x, canvasSize.y - centre.y});
        Frames(3);
    }

    // Optional, so that it can be made after the start and dropped to play a server that is gone.
    std::optional<server::PublisherServer> server;
};

TEST_F(LoginDemoTest, SignsInBindsThroughAConflictLogsOutAndDeletes) {
    const std::string owner = LogIn("googleLoginBtn");
    EXPECT_FALSE(Shown("VxLoginDemoView.bindAccountGP"));
    Press("VxLoginDemoView.logoutBtn");
    EXPECT_EQ(User().userID, "");

    const std::string guest = LogIn("guestLoginBtn");
    EXPECT_EQ(TextOf("VxLoginDemoView.currAccountText"), "UserID : " + guest + " , loginType : LOGIN_BY_GUESTER");
    Press("VxLoginDemoView.bindAccountGP");
    // The owner has the Google account already, so binding it to the guest ends in a choice
    // between the two.
    EXPECT_EQ(TextOf("VxLoginDemoView.bindAccountText"), "UserID1 : " + guest + " , UserID2 : " + owner);
    // Takes UserID2, the owner, so the game leaves the guest and switches accounts.
    Press("VxLoginDemoView.forceBind02");
    EXPECT_EQ(TextOf("VxToast") + User().userID, "切换账号" + owner);
    Wait(2);
    // Takes UserID1, the guest: the Google account moves over, and the next Google login leads to
    // the guest.
    Press("VxLoginDemoView.forceBind01");
    EXPECT_EQ(TextOf("VxToast"), "绑定成功");
    EXPECT_EQ(LogIn("googleLoginBtn"), guest);

    Press("VxLoginDemoView.deleteBtn");
    EXPECT_EQ(Logged("Delete account callback status:DELETE_ACCOUNT_SUCC"), 1);
    // The sign-in outlives the deleted user, so using it again has to lead to a different one.
    EXPECT_NE(LogIn("googleLoginBtn"), guest);
}

TEST_F(LoginDemoTest, TheAccountMenuLinksSwitchesAndDeletesWithoutLoggingASecret) {
    const std::string owner = LogIn("googleLoginBtn");
    const std::string guest = LogIn("guestLoginBtn");
    Press("VxLoginDemoView.accountMenuBtn");
    Press("SandboxAccountMenu.bindBtn");
    EXPECT_EQ(TextOf("SandboxAccountMenu.choiceBtn[1]"), owner);
    // Keeps the guest, as the owner is the choice at index 1.
    Press("SandboxAccountMenu.choiceBtn[0]");
    EXPECT_EQ(TextOf("SandboxAccountMenu.nameText"), "Wandering Smith");
    EXPECT_EQ(User().userID, guest);
    EXPECT_EQ(Logged("bindAccountCallback -> bindInfo:"), 2);
    const Deployment& deployment = App<Deployment>();
    // Logged looks for each value anywhere in a line. An empty value would be found in every line,
    // so the check also fails when one of them was never filled in.
    for (const std::string& secret : {User().token, std::string("sandbox-id-token"), deployment.transportKey,
                                      deployment.signingSalt, App<VxStaticParams>().ApplovinKey}) {
        EXPECT_EQ(Logged(secret), 0) << secret;
    }

    // Gives the sandbox another identity to sign in with, so that the switch leads to someone
    // other than the guest.
    App<sandbox::Settings>().Apply(R"({"native": {"signIn": {"id": "another"}}})");
    Press("SandboxAccountMenu.switchBtn");
    const std::string another = User().userID;
    EXPECT_NE(another, guest);
    Press("SandboxAccountMenu.deleteBtn");
    Press("SandboxAccountMenu.confirmBtn");
    EXPECT_FALSE(Shown("SandboxAccountMenu"));
    EXPECT_EQ(Logged("account menu switchAccount:true  deleteaAccount:true userId:" + another), 1);
}

TEST_F(LoginDemoTest, TheAccountMenuOffersAChoiceOnlyWhenTheServerAsksForOne) {
    LogIn("guestLoginBtn");
    Press("VxLoginDemoView.accountMenuBtn");
    // A refusal that names two users is still a refusal.
    const LocalServer refusing([](const httplib::Request&, httplib::Response& response) {
        const std::string reply = R"({"code": 1002, "msg": "refused", "data": {"user_ids": ["one", "two"]}})";
        // Encrypted with the client's own routine, so that the reply can be read and its code
        // decides the outcome.
        response.set_content(VxServer::EncryptRequestBody(reply), "text/plain");
    });
    // Swapped in after the login, which still needed the real server.
    App<Deployment>().serverUrl = refusing.Url();
    Press("SandboxAccountMenu.bindBtn");
    EXPECT_FALSE(Shown("SandboxAccountMenu.conflict"));
    EXPECT_TRUE(Shown("SandboxAccountMenu.actions"));
    EXPECT_EQ(TextOf("SandboxAccountMenu.statusText"), Translate("Sandbox_Account_Failed"));
}

TEST_F(LoginDemoTest, AFailedLoginStaysOnTheLoginScreen) {
    // The deployment keeps the old address, where nothing answers any more. LogIn would not do
    // here, since it expects the toast of a success.
    server.reset();
    Press("VxLoginDemoView.guestLoginBtn");
    EXPECT_THAT(TextOf("VxToast"), testing::StartsWith("登陆失败:"));
    EXPECT_TRUE(Shown("VxLoginDemoView.mLoginScreenView"));
}

TEST_F(LoginDemoTest, FiveTapsInARowOpenTheOverlayWhichHidesSecrets) {
    TapCorner(4);
    // A tap elsewhere breaks the row: the four taps before it no longer count, the four after it
    // are not enough, and one more makes five.
    Tap(Vec2{200, 1000});
    TapCorner(4);
    EXPECT_FALSE(OverlayItem("Game Information"));
    TapCorner(1);
    EXPECT_TRUE(OverlayItem("===== Base Info ====="));
    // At 34 to 37 characters a line, 300 characters wrap to 9 lines of 120 each.
    EXPECT_EQ(VxDebugView::Instance().RowHeight(std::string(300, 'x'), 864), 9 * 120);

    TapOverlay("Copy");
    const std::string copied = App<Desktop>().Clipboard();
    EXPECT_THAT(copied, testing::StartsWith("===== Base Info =====\nPackage Name  : com.emberloftsaga.game\n"));
    // A masked value keeps its last four characters behind the stars, and ad_appid also keeps the
    // part up to the @ sign.
    for (const char* line : {"app_name : Emberloft Saga\n", "adjust_id : ****0001\n", "ad_appkey : ****0002\n",
                             "ad_appid : sandbox-second-network@****0003\n"}) {
        EXPECT_THAT(copied, HasSubstr(line));
    }
    TapOverlay("Close");
    EXPECT_FALSE(OverlayItem("Game Information"));

    // The setting has to work at once and without a restart: the five taps that opened the overlay
    // before now do nothing.
    App<sandbox::Settings>().Apply(R"({"remoteConfig": {"VX_ENABLE_LOG": "0"}})");
    TapCorner(5);
    EXPECT_FALSE(OverlayItem("Game Information"));
}

}  // namespace
}  // namespace ember
