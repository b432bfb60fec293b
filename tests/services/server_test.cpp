#include <future>

#include "engine/storage/files.h"
#include "server/publisher_server.h"
#include "services/account/server_replies.h"
#include "services/server/vx_request_handler.h"
#include "services/server/vx_server.h"
#include "services/services_test.h"
#include "support/local_server.h"

namespace ember {
namespace {

class ServerTest : public ServicesTest {
protected:
    ServerTest() { StartSdk(); }

    /// The code and user id of each answer to one request.
    Texts Post(const std::string& url, EventParams args = {}, EventParams headers = {}) {
        App<Deployment>().serverUrl = url;
        Texts answers;
        const auto answer = [&](int code, const std::string&, const ServerBackLoginInfo& data) {
            answers.push_back(ToText(code) + data.user_id);
        };
        VxServer::Instance().Post<ServerBackLoginInfo>("/mfun/user/login", std::move(args), answer, std::move(headers));
        Frames(10);
        return answers;
    }
    Texts PostAnsweredWith(const std::string& body, int status = 200) {
        const LocalServer server([&](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        });
        return Post(server.Url());
    }
    std::string Check(const std::string& text) {
        std::string answer = "no answer";
        Sdk().CheckSensitiveWords(text, VxSensitive::SensitiveType::Chat, [&](bool pass, const std::string& result) {
            answer = (pass ? "pass " : "fail ") + result;
        });
        Frames(3);
        return answer;
    }
};

TEST_F(ServerTest, SendsItsParametersSignedAndEncipheredInAHeader) {
    httplib::Request sent;
    {
        const LocalServer server([&](const httplib::Request& request, httplib::Response&) { sent = request; });
        Post(server.Url(), {{"mine", 7}, {"ts", "42"}}, {{"Is-Dev", "1"}});
    }
    EXPECT_EQ(sent.body, "");
    for (const auto& [name, value] : {std::pair{"encrypt", "true"},
                                      {"Is-Dev", "1"},
                                      {"unity-platform", "Android"},
                                      {"Content-Type", "application/json"}}) {
        EXPECT_EQ(sent.get_header_value(name), value);
    }

    const Json params = Json::Parse(VxServer::DecryptResponseBody(sent.get_header_value("params")));
    std::string keys;
    for (const auto& [key, value] : params.Members()) keys += key + " ";
    EXPECT_EQ(keys,
              "mine ts unity_sdk_version package_name platform platform_os channel device_type platform_channel "
              "app_version app_version_code language ip device_id adjust_adid app_u8id app_name model screen_size "
              "network_type ua idfa idfv gaid oaid android_id adid fire_adid ad_network campaign adgroup creative "
              "referrer memory memory_usage country user_id user_type ss_distinct_id ss_account_id sign ");
    EXPECT_EQ(params["mine"].Int(), 7);
    const Deployment& deployment = App<Deployment>();
    EXPECT_EQ(params["sign"].Text(),
              VxServer::GetMD5Hash(deployment.signingSalt + "platform=androidpackagename=" + deployment.bundleId +
                                   "channel=googleplayappversion=" + deployment.appVersion +
                                   "appversioncode=language=ZHip=ts=42"));
}

TEST_F(ServerTest, ReadsTheEnvelopeAndTakesMissingDataAsTheDefault) {
    const std::pair<const char*, const char*> cases[] = {{R"({"code": 0, "data": {"user_id": "u"}})", "0u"},
                                                         {R"({"code": 0, "data": null})", "0"},
                                                         {R"({"code": 7})", "7"},
                                                         {"{}", "-1"},
                                                         {R"({"code": 0, "data": 5})", "-1"},
                                                         {R"({"code": "0"})", "-1"},
                                                         {"<html>", "-1"}};
    for (const auto& [reply, answer] : cases)
        EXPECT_EQ(PostAnsweredWith(VxServer::EncryptRequestBody(reply)), Texts{answer}) << reply;
}

TEST_F(ServerTest, EveryTransportFailureGivesOneAnswer) {
    const Texts failed{"-1"};
    const std::string good = VxServer::EncryptRequestBody(R"({"code": 0})");
    EXPECT_EQ(Post("http://127.0.0.1:1"), failed);
    EXPECT_EQ(PostAnsweredWith(good, 500), failed);
    for (const std::string& body : Texts{"", "not hexadecimal", good.substr(8)})
        EXPECT_EQ(PostAnsweredWith(body), failed);
    EXPECT_EQ(Logged("[server] Data conversion exception。"), 3);

    const LocalServer cutting(
        [&](const httplib::Request&, httplib::Response& response) { LocalServer::CutShort(response, good); });
    EXPECT_EQ(Post(cutting.Url()), failed);

    std::promise<void> release;
    const std::future<void> released = release.get_future();
    const LocalServer stalling([&](const httplib::Request&, httplib::Response&) { released.wait(); });
    VxRequestHandler::Instance().timeout = 0.05f;
    EXPECT_EQ(Post(stalling.Url()), failed);
    release.set_value();
}

TEST_F(ServerTest, MasksOffendingWordsAndPassesATextThatCannotBeChecked) {
    EXPECT_EQ(Check("you Idiot"), "pass you Idiot");
    const server::PublisherServer server(App<Deployment>(), {});
    App<Deployment>().serverUrl = server.Url();
    EXPECT_EQ(Check("you Idiot, 笨蛋 idiot"), "fail you *****, ** *****");
    EXPECT_EQ(Check("well played"), "pass well played");
    EXPECT_EQ(Check(""), "no answer");
}

TEST_F(ServerTest, TheDevelopmentServerRefusesBadRequestsAndKeepsItsUsers) {
    const server::PublisherServer::Options options{.database = dataFolder.Path() + "/users.db",
                                                   .bundleFolder = DefaultAssetsFolder() + "/package"};
    const EventParams guest{{"third_uid", "'); DROP TABLE users; --"}};
    Texts first;
    {
        const server::PublisherServer server(App<Deployment>(), options);
        httplib::Client client(server.Url());
        const std::pair<std::string, int> cases[] = {
            {"", 400},
            {"zz", 400},
            {VxServer::EncryptRequestBody("[]"), 400},
            {VxServer::EncryptRequestBody(R"({"third_uid": "a", "sign": "forged"})"), 403}};
        for (const auto& [params, status] : cases)
            EXPECT_EQ(client.Post("/mfun/user/login", {{"params", params}}, "", "text/plain")->status, status);
        EXPECT_EQ(client.Get("/bundles/version")->body, ReadFile(options.bundleFolder + "/version"));
        EXPECT_EQ(client.Get("/bundles/../config/deployment.json")->status, 404);
        EXPECT_EQ(Post(server.Url()), Texts{"1001"});
        first = Post(server.Url(), guest);
        EXPECT_THAT(first.at(0), testing::MatchesRegex("0[0-9a-f]{16}"));
    }
    const server::PublisherServer restarted(App<Deployment>(), options);
    EXPECT_EQ(Post(restarted.Url(), guest), first);
}

}  // namespace
}  // namespace ember
