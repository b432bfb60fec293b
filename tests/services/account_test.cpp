/*
 * Exercises login, automatic login, binding, logout and deletion through the SDK, against a
 * publisher server that runs locally and a simulated native layer. Nearly every request goes
 * through a helper that starts it, plays two seconds and demands one answer. The tests then
 * compare that answer with two other traces of the same request: the account kept in the two
 * stores, and the analytics events taken since the last look. The deployment has to hold the
 * server's URL before the SDK starts or logs in, so tests that restart the program set it again.
 * The last test checks the server's reply types alone, without the SDK.
 */
#include <chrono>
#include <mutex>
#include <optional>

#include "engine/storage/preferences.h"
#include "server/publisher_server.h"
#include "services/account/server_replies.h"
#include "services/core/vx_tools.h"
#include "services/server/vx_server.h"
#include "services/services_test.h"
#include "support/held_file.h"
#include "support/local_server.h"

namespace ember {
namespace {

using enum VxLoginType;
using testing::Contains;

// Each test begins with a started SDK, no account and no pending events. What the start itself
// logs is taken and dropped in the constructor, so later event lists hold only what the test
// caused.
class AccountTest : public ServicesTest {
protected:
    AccountTest() {
        App<Deployment>().serverUrl = server->Url();
        StartSdk();
        TakeEvents();
    }

    /// Starts a request, and gives its one answer.
    template <class Answer>
    Answer Await(const std::function<void(std::function<void(const Answer&)>)>& request) {
        // Shared with the callback, because the callback may be kept by the SDK after this
        // function has returned. A late answer then still finds a living vector.
        const auto answers = std::make_shared<std::vector<Answer>>();
        request([answers](const Answer& answer) { answers->push_back(answer); });
        Play(2);
        // The check lets the test go on, and at(0) settles the rest: with no answer it throws and
        // ends the test, with two the first one is returned and the test is marked as failed.
        EXPECT_EQ(answers->size(), 1);
        return answers->at(0);
    }
    LoginInfo Login(VxLoginType type) {
        return Await<LoginInfo>([&](auto done) { Sdk().Login(type, done); });
    }
    BindInfo Bind(VxLoginType type) {
        return Await<BindInfo>([&](auto done) { Sdk().BindAccount(type, done); });
    }
    // Joins the status and its text into one string, so a test can compare both at once, as in
    // "DELETE_ACCOUNT_SUCC " followed by the user ID.
    std::string Delete() {
        return Await<std::string>([&](auto done) {
            Sdk().DeleteAccount(
                [done](VxDeleteStatus status, const std::string& text) { done(NameOf(status) + " " + text); });
        });
    }
    // Gives user ID, token and user type, in that order, and tests rely on index 0 being the user
    // ID. The token comes from the protected store, the other two from the preferences. With no
    // account the result is "", "" and "-1", the last being the default passed here, which differs
    // from a guest's "0".
    static Texts Stored() {
        return {VxTools::GetPlayerPrefsString("UserID"), App<ProtectedStore>().Get("Token").value_or(""),
                ToText(VxTools::GetPlayerPrefsInt("UserType", -1))};
    }

    // Optional so that a test can shut the server down with reset() and see what happens when
    // nobody answers. As a member it is built before the constructor's body runs, which needs its
    // URL.
    std::optional<server::PublisherServer> server{
        std::in_place, App<Deployment>(), server::PublisherServer::Options{.clock = LocalServer::StoppedGameClock()}};
};

TEST_F(AccountTest, AGuestAsksForTheDeviceIdOnceAndKeepsTheTokenProtected) {
    EXPECT_FALSE(Sdk().IsCanAutoLogin() || Sdk().GetCurrAccountInfo());
    const UserInfo first = Login(LOGIN_BY_GUESTER).userInfo;
    // The device ID is asked for before the login is sent, so its event comes first. The automatic
    // login further down finds the ID stored and logs only the two login events.
    EXPECT_EQ(TakeEventNames(),
              (Texts{"Login_CreateMLUserid", "Login_Enter", "Login_CreateMLUserid_Success", "Login_Enter_Success"}));
    EXPECT_EQ(Stored(), (Texts{first.userID, first.token, "0"}));
    EXPECT_FALSE(VxTools::HasKey("Token"));
    EXPECT_EQ(first.firstLogin, 1);

    // Counted before the automatic login, so that an unchanged count afterwards proves that the
    // native layer was not asked for the device ID again.
    const size_t asked = Requests(4).size();
    EXPECT_EQ(Await<LoginInfo>([](auto done) { Sdk().AutoLogin(done); }).userInfo.userID, first.userID);
    EXPECT_EQ(Requests(4).size(), asked);
    EXPECT_EQ(TakeEventNames(), (Texts{"Login_Enter", "Login_Enter_Success"}));
}

TEST_F(AccountTest, AGuestLoginThatRacesTheStartForTheDeviceIdIsAnsweredOnce) {
    // Runs both orders: start, login, start again, and then login followed by the start. In both,
    // the login and the start want the device ID at the same time, and the login must still get
    // exactly one answer.
    for (const bool startsFirst : {true, false}) {
        Restart();
        App<Deployment>().serverUrl = server->Url();
        // Without this the ID stored by the constructor's start would be reused, and there would
        // be no request to race for.
        VxTools::DeleteKey("DeviceID");
        const LoginInfo info = Await<LoginInfo>([&](auto done) {
            if (startsFirst) Sdk().InitializeSdk();
            Sdk().Login(LOGIN_BY_GUESTER, done);
            Sdk().InitializeSdk();
        });
        EXPECT_TRUE(info.Succeeded());
        EXPECT_NE(VxTools::GetPlayerPrefsString("DeviceID"), "");
        // An event logged afterwards must carry the ID that was stored, which shows that the race
        // did not leave two different IDs in use.
        Sdk().LogEvent("Later");
        EXPECT_EQ(TakeEvents().back()["params"]["device_id"].Text(), VxTools::GetPlayerPrefsString("DeviceID"));
    }
}

TEST_F(AccountTest, ASecondGuestLoginWhileTheDeviceIdIsAskedForLogsInOnce) {
    // One login is tracked at a time: the later request takes the place of the earlier one.
    VxTools::DeleteKey("DeviceID");
    int earlierAnswers = 0;
    const LoginInfo info = Await<LoginInfo>([&](auto done) {
        Sdk().Login(LOGIN_BY_GUESTER, [&](const LoginInfo&) { ++earlierAnswers; });
        Sdk().Login(LOGIN_BY_GUESTER, done);
    });
    EXPECT_TRUE(info.Succeeded());
    // The replaced request is dropped silently: its handler is not even told of a failure. The
    // events still show both entries, but one created ID and one success.
    EXPECT_EQ(earlierAnswers, 0);
    EXPECT_EQ(TakeEventNames(), (Texts{"Login_CreateMLUserid", "Login_Enter", "Login_Enter",
                                       "Login_CreateMLUserid_Success", "Login_Enter_Success"}));
}

TEST_F(AccountTest, AProfileThatArrivesAfterTheLogoutIsDropped) {
    Login(LOGIN_BY_GUESTER);
    Bind(LOGIN_BY_GOOGLE);
    // The logout runs inside the login's own callback, before the profile for the new login can
    // arrive. Play(2) then gives the late profile time to come in, and it must not fill in the
    // nickname.
    Sdk().Login(LOGIN_BY_GUESTER, [](const LoginInfo&) { Sdk().Logout(); });
    Play(2);
    // After a logout the account info is still present, with its fields emptied, so it can be
    // dereferenced. Before the first login there is none at all.
    EXPECT_EQ(Sdk().GetCurrAccountInfo()->nickName, "");
}

TEST_F(AccountTest, SigningInAsAnotherUserWarnsWithAToast) {
    Login(LOGIN_BY_GUESTER);
    EXPECT_EQ(Login(LOGIN_BY_GOOGLE).userInfo.nickName, "Wandering Smith");
    // The same user signs in once more, which must not warn again. That is why the list of toasts
    // below holds one entry for two Google logins.
    Login(LOGIN_BY_GOOGLE);
    EXPECT_EQ(Requests(7),
              Texts{R"({"toastMsg":"Logging in with a new account Wandering Smith will create a new game archive"})"});
}

TEST_F(AccountTest, FailuresLeaveTheStoredAccountAsItWas) {
    Login(LOGIN_BY_GUESTER);
    const Texts stored = Stored();
    // Makes two sign-ins fail in the native layer, each in its own way: Google with the message
    // "no", and Game Center through the state of the Play services.
    Configure(R"({"native": {"signIn": {"code": 1, "msg": "no"}}, "device": {"playServices": 2}})");
    EXPECT_EQ(Login(LOGIN_BY_GOOGLE).loginMsg, "no");
    EXPECT_EQ(Login(LOGIN_BY_GAMECENTER).loginMsg, "The Google Play Service needs to be updated.");
    TakeEvents();
    EXPECT_EQ(Bind(LOGIN_BY_GOOGLE).bindStatus, VxBindAccountStatus::BIND_CODE_FAILED);
    // The reason joins a fixed prefix with the native message, so "no" becomes "bind error from
    // login :no".
    EXPECT_EQ(TakeEvents().back()["params"]["fail_reason"].Text(), "bind error from login :no");

    // From here the native sign-in succeeds again and the server is gone, so these failures come
    // from the second half of a login or bind.
    server.reset();
    Configure(R"({"native": {"signIn": {"code": 0}}})");
    EXPECT_FALSE(Login(LOGIN_BY_GOOGLE).Succeeded());
    EXPECT_EQ(Bind(LOGIN_BY_GOOGLE).bindStatus, VxBindAccountStatus::BIND_CODE_FAILED);
    EXPECT_THAT(Delete(), testing::StartsWith("DELETE_ACCOUNT_FAILED"));
    EXPECT_EQ(Stored(), stored);
    EXPECT_EQ(Sdk().GetCurrAccountInfo()->userID, stored[0]);
}

/// Past the start, when every store has been opened and waited for, another program holds one that keeps the account.
TEST_F(AccountTest, ASignInOrBindWhoseAccountCannotBeKeptFailsAtOnceAndKeepsTheAccountBefore) {
    Login(LOGIN_BY_GUESTER);
    const Texts stored = Stored();
    // An account is split over both files, the token in one and the user ID and type in the other.
    // Holding each in turn shows that a half that could be written is not left behind without the
    // other.
    for (const char* file : {"protected.db", "preferences.db"}) {
        SCOPED_TRACE(file);
        Restart();
        {
            const HeldFile held(dataFolder.Path() + "/" + file, 60);
            ASSERT_TRUE(held.IsHeld());
            SaveStore::EndWaits();
            App<Deployment>().serverUrl = server->Url();
            StartSdk();
            TakeEvents();
            // Without preferences.db there is no user to bind to, and the server refuses.
            if (file == std::string_view("protected.db")) {
                const BindInfo bind = Bind(LOGIN_BY_GOOGLE);
                EXPECT_EQ(NameOf(bind.bindStatus), "BIND_CODE_FAILED");
                EXPECT_EQ(bind.bindMsg, "the account cannot be kept on this device.");
                EXPECT_EQ(TakeEventNames(), (Texts{"Click_Bind", "Click_Bind_Fail", "Click_Bind_Login_Fail"}));
            }
            // Measured with the real clock, while the two seconds that Await plays are game time.
            // Waiting for the held file on the main thread would push this over the limit.
            const auto start = std::chrono::steady_clock::now();
            const LoginInfo login = Login(LOGIN_BY_GOOGLE);
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "a frame waited";
            EXPECT_EQ(NameOf(login.loginStatus), "LOGIN_STATUS_FAILED");
            EXPECT_EQ(login.loginMsg, "the account cannot be kept on this device.");
            EXPECT_THAT(TakeEventNames(), Contains("Login_Enter_Fail"));
            // No account is current while the file is held, yet the stored one is intact, as the
            // check after the second restart shows.
            EXPECT_FALSE(Sdk().GetCurrAccountInfo());
        }
        // The held file was released at the end of the block above, so the stores can be opened
        // and read again.
        Restart();
        EXPECT_EQ(Stored(), stored);
    }
}

// Feeds replies with code 0, a success by the server's account, whose user or token is missing,
// malformed or too long. Login and bind must both turn them into failures, log the failure events
// and leave the stored guest untouched.
TEST_F(AccountTest, ASuccessWhoseAccountCannotBeKeptIsAFailureAndKeepsTheAccount) {
    const UserInfo guest = Login(LOGIN_BY_GUESTER).userInfo;
    const Texts stored = Stored();
    // Guards the reply and the collected IDs, which the server's handler uses while the test's own
    // thread sets and reads them.
    std::mutex mutex;
    std::string reply;
    Texts sentIds;
    // Hides the fixture's server of the same name. It is declared after everything its handler
    // captures by reference, so it is destroyed first.
    const LocalServer server([&](const httplib::Request& request, httplib::Response& response) {
        // The test plays the server's part, so the roles are swapped: it opens a request with the
        // function meant for responses, and seals its reply with the one meant for requests.
        const Json params = Json::Parse(VxServer::DecryptResponseBody(request.get_header_value("params")));
        const std::scoped_lock lock(mutex);
        sentIds.push_back(params["user_id"].Text());
        response.set_content(VxServer::EncryptRequestBody(reply), "text/plain");
    });
    App<Deployment>().serverUrl = server.Url();
    TakeEvents();

    const std::string noUser = "empty userID by server.", badUser = "bad userID by server.";
    const std::string unreadable = "[server] Data conversion exception";
    // The longest values that are accepted. One character more, 129 for the ID or 4097 for the
    // token, is refused in the cases below, while these exact lengths are kept at the end of the
    // test.
    const std::string longestId(128, 'u'), longestToken(4096, 't');
    // The data is the text spliced into the reply after "msg", with its own leading comma, or
    // nothing for a reply without data. An empty loginMessage means that only the bind is tried.
    struct Case {
        std::string data, loginMessage, bindMessage;
    };
    const Case cases[] = {
        {"", noUser, noUser},
        {R"(, "data": null)", noUser, noUser},
        {R"(, "data": {})", noUser, noUser},
        {R"(, "data": [])", unreadable, unreadable},
        {R"(, "data": 5)", unreadable, unreadable},
        {R"(, "data": {"user_id": null, "token": "t", "user_type": 2})", noUser, noUser},
        {R"(, "data": {"user_id": "", "token": "t", "user_ids": ["a"]})", noUser, noUser},
        {R"(, "data": {"user_id": ")" + std::string(1 << 20, 'u') + R"(", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": ")" + longestId + R"(u", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u0000v", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\nv", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u007f", "token": "t"})", badUser, badUser},
        // Controls beyond ASCII, and what turns or breaks the lines around it.
        {R"(, "data": {"user_id": "u\u0080", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u0085v", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u009f", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u2028v", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u2029v", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "\u202au", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "\u202eu", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "\u2066u", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u\u2069", "token": "t"})", badUser, badUser},
        {R"(, "data": {"user_id": "u", "token": ""})", "empty token by server.", "empty token by server."},
        {R"(, "data": {"user_id": "u", "token": "t\r"})", "bad token by server.", "bad token by server."},
        {R"(, "data": {"user_id": "u", "token": "t\u0090"})", "bad token by server.", "bad token by server."},
        {R"(, "data": {"user_id": "u", "token": "t\u202d"})", "bad token by server.", "bad token by server."},
        {R"(, "data": {"user_id": "u", "token": ")" + longestToken + R"(t"})", "bad token by server.",
         "bad token by server."},
        // Offering a choice of users, the reply names no account of its own.
        {R"(, "data": {"user_ids": ["", ""]})", noUser, noUser},
        {R"(, "data": {"user_ids": ["u", "v\tw"]})", noUser, badUser},
        {R"(, "data": {"user_id": "u", "token": "t", "user_ids": ["v", ""]})", "", noUser},
    };
    for (const auto& [data, loginMessage, bindMessage] : cases) {
        // Cut short because one case carries an ID of a mebibyte, which would flood the output.
        SCOPED_TRACE(data.substr(0, 80));
        {
            const std::scoped_lock lock(mutex);
            reply = R"({"code": 0, "msg": "success")" + data + "}";
        }
        // The last case is a valid account for a login. Trying it would succeed and replace the
        // guest that all the checks of Stored() rely on.
        if (!loginMessage.empty()) {
            const LoginInfo login = Login(LOGIN_BY_GUESTER);
            EXPECT_EQ(NameOf(login.loginStatus), "LOGIN_STATUS_FAILED");
            EXPECT_THAT(login.loginMsg, testing::StartsWith(loginMessage));
            EXPECT_EQ(login.userInfo.userID, "");
            EXPECT_EQ(TakeEventNames(), (Texts{"Login_Enter", "Login_Enter_Fail"}));
        }
        const BindInfo bind = Bind(LOGIN_BY_GOOGLE);
        EXPECT_EQ(NameOf(bind.bindStatus), "BIND_CODE_FAILED");
        EXPECT_THAT(bind.bindMsg, testing::StartsWith(bindMessage));
        EXPECT_EQ(std::tuple(bind.userInfo.userID, bind.userIDs.size()), std::tuple("", 0));
        EXPECT_EQ(TakeEventNames(), (Texts{"Click_Bind", "Click_Bind_Fail", "Click_Bind_Login_Fail"}));
        EXPECT_EQ(Stored(), stored);
    }
    EXPECT_EQ(Sdk().GetCurrAccountInfo()->userID, guest.userID);
    {
        const std::scoped_lock lock(mutex);
        // Each request, after whatever refused reply, still named the guest, so no rejected ID was
        // taken over in memory either.
        EXPECT_THAT(sentIds, testing::Each(guest.userID));
    }
    // A signed token runs to hundreds of bytes, and only those few characters are refused.
    const std::pair<std::string, std::string> keptAccounts[] = {
        {longestId, "tŏken"},
        {"u", std::string(1000, 't')},
        {"u", longestToken},
        {"u\u00a0\u2027\u202f\u2065\u206a", "t\u00a0"},
    };
    // The accepted side of each limit. U+00A0, U+2027, U+202F, U+2065 and U+206A are direct
    // neighbours of refused characters such as U+009F, U+2028, U+202E, U+2066 and U+2069, so a
    // range widened by one fails here.
    for (const auto& [userId, token] : keptAccounts) {
        {
            const std::scoped_lock lock(mutex);
            reply = R"({"code": 0, "msg": "success", "data": {"user_id": ")" + userId + R"(", "token": ")" + token +
                    R"("}})";
        }
        EXPECT_TRUE(Login(LOGIN_BY_GUESTER).Succeeded()) << userId.substr(0, 40) << " " << token.substr(0, 40);
        EXPECT_EQ(Stored(), (Texts{userId, token, "0"}));
    }
}

TEST_F(AccountTest, AnAutomaticLoginFallsBackOnAGuestAndBindsItNextTime) {
    Configure(R"({"gamesSignIn": {"interactive": "Canceled"}})");
    const UserInfo guest = Login(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO).userInfo;
    EXPECT_EQ(Sdk().GetAccountType(), LOGIN_BY_GUESTER);

    const UserInfo bound = Login(LOGIN_BY_GAMECENTER_AUTO).userInfo;
    // The bind keeps the guest's user ID but takes the new token and type. The stored 9 is
    // LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES, although the Game Center variant was asked for.
    EXPECT_EQ(Stored(), (Texts{guest.userID, bound.token, "9"}));
    // A guest's sign-in has no profile, so this one comes from the server.
    Login(LOGIN_BY_GUESTER);
    EXPECT_EQ(Sdk().GetCurrAccountInfo()->nickName, "Cloud Walker");
}

TEST_F(AccountTest, AConflictOfTheAutomaticBindIsStillASuccessfulLogin) {
    // Ties the games account to a user of its own first, so that binding it to the guest later
    // must conflict. The login then stays with the guest and lists both users, the guest first.
    const std::string owner = Login(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES).userInfo.userID;
    const std::string guest = Login(LOGIN_BY_GUESTER).userInfo.userID;
    const LoginInfo info = Login(LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO);
    EXPECT_TRUE(info.Succeeded());
    EXPECT_EQ(info.userIDs, (Texts{guest, owner}));
    EXPECT_EQ(Stored()[0], guest);
    EXPECT_THAT(TakeEventNames(), Contains("Click_Bind_Conflict"));
}

TEST_F(AccountTest, LogoutAndDeletionClearTheAccount) {
    // With nobody logged in, a logout logs no event, and a deletion is refused by the client
    // itself.
    Sdk().Logout();
    EXPECT_EQ(Delete(), "DELETE_ACCOUNT_FAILED empty userID by client.");
    EXPECT_EQ(TakeEventNames(), Texts{"Delete_Account_Fail"});

    const std::string userId = Login(LOGIN_BY_GUESTER).userInfo.userID;
    TakeEvents();
    EXPECT_EQ(Delete(), "DELETE_ACCOUNT_SUCC " + userId);
    EXPECT_EQ(TakeEventNames(), (Texts{"Delete_Account_Success", "Logout_Success"}));
    EXPECT_EQ(Stored(), (Texts{"", "", "-1"}));
    EXPECT_EQ(Sdk().GetCurrAccountInfo()->token, "");
    EXPECT_FALSE(Sdk().IsCanAutoLogin());
    // The deleted user does not come back: the same device gets a new user at its next guest
    // login.
    EXPECT_NE(Login(LOGIN_BY_GUESTER).userInfo.userID, userId);
}

TEST_F(AccountTest, ListsTheLoginChannelsThatAreIntegers) {
    EXPECT_EQ(Sdk().AvailableLoginChannelList(), (std::vector{LOGIN_BY_GUESTER, LOGIN_BY_GOOGLE}));
    // The list is split at commas and spaces are ignored. "x" and the empty entry are skipped,
    // leaving 9 and 4 in the order given.
    Configure(R"({"remoteConfig": {"loginChannels": "9, x,,4"}})");
    EXPECT_EQ(Sdk().AvailableLoginChannelList(), (std::vector{LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES, LOGIN_BY_Apple}));
}

/// The transport already turns what is not UTF-8 into replacement characters, so these come only from elsewhere.
TEST(AccountReplies, AnAccountThatIsNotUtf8IsRefused) {
    const auto login = [](std::string userId, std::string token) {
        return ServerBackLoginInfo{.user_id = std::move(userId), .token = std::move(token)}.Flaw();
    };
    // Each text breaks UTF-8 in another way: an impossible byte, a stray continuation, an overlong
    // form, a surrogate, a sequence cut short, and a value beyond U+10FFFF.
    for (const std::string text : {"\xff", "u\x80", "\xc0\xaf", "\xed\xa0\x80", "u\xe2\x80", "\xf4\x90\x80\x80"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(login(text, "t"), "bad userID by server.");
        EXPECT_EQ(login("u", text), "bad token by server.");
        // The first user offered is fine, so this fails only if the later entries are checked too.
        const ServerBackBindInfo choice{.user_ids = {"u", text}};
        EXPECT_EQ(choice.Flaw(), "bad userID by server.");
    }
    EXPECT_EQ(login("剑", "t"), std::nullopt);
}

}  // namespace
}  // namespace ember
