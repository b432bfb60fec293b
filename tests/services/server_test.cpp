#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "engine/core/numbers.h"
#include "engine/storage/files.h"
#include "server/publisher_server.h"
#include "services/account/server_replies.h"
#include "services/server/vx_request_handler.h"
#include "services/server/vx_server.h"
#include "services/services_test.h"
#include "support/local_server.h"

namespace ember {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

/// Clients that send the start of a request and read nothing back. Trickling ones then send a byte of a header every
/// 50 ms, for ten seconds or until the server hangs up on them.
class SlowClients {
public:
    SlowClients(const std::string& url, size_t count, std::string_view opening, bool trickling)
        : port(ParseNumber<uint16_t>(url.substr(url.rfind(':') + 1)).value()) {
        // All of them before anyone else, so that they are ahead in the server's queue. One at a time, since the
        // queue of connections that wait to be accepted is short, and a connection that finds it full waits a second.
        for (size_t index = 0; index < count; ++index) {
            sockets.push_back(Connect(opening));
            std::this_thread::sleep_for(5ms);
        }
        if (trickling) thread = std::jthread([this](const std::stop_token& stop) { Trickle(stop); });
    }
    ~SlowClients() {
        thread = {};
        for (const int socket : sockets) close(socket);
    }

private:
    int Connect(std::string_view opening) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // A small window, so that a large reply soon has to wait for a reader.
        const int windowBytes = 16 << 10;
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &windowBytes, sizeof windowBytes);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        Send(socket, opening);
        return socket;
    }
    static void Send(int socket, std::string_view bytes) { send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Trickle(const std::stop_token& stop) {
        for (const auto end = Steady::now() + 10s; !stop.stop_requested() && Steady::now() < end;) {
            for (const int socket : sockets) Send(socket, "x");
            std::this_thread::sleep_for(50ms);
        }
    }

    uint16_t port;
    std::vector<int> sockets;
    std::jthread thread;
};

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
    static server::PublisherServer::Options AtTheGamesTime(server::PublisherServer::Options options = {}) {
        options.clock = LocalServer::StoppedGameClock();
        return options;
    }
    /// The header "params" of a request, signed and enciphered as the package does it.
    static std::string Signed(EventParams args) {
        VxServer::AddBaseParameters(args);
        VxServer::EncryptionParameters(args);
        return VxServer::EncryptRequestBody(VxServer::ConvertDictionaryToJson(args));
    }
    static int Status(httplib::Client& client, const std::string& params) {
        const httplib::Result result = client.Post("/mfun/user/login", {{"params", params}}, "", "text/plain");
        return result ? result->status : 0;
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
    const server::PublisherServer server(App<Deployment>(), AtTheGamesTime());
    App<Deployment>().serverUrl = server.Url();
    EXPECT_EQ(Check("you Idiot, 笨蛋 idiot"), "fail you *****, ** *****");
    EXPECT_EQ(Check("well played"), "pass well played");
    EXPECT_EQ(Check(""), "no answer");
}

TEST_F(ServerTest, TheDevelopmentServerRefusesBadRequestsAndKeepsItsUsers) {
    const server::PublisherServer::Options options = AtTheGamesTime(
        {.database = dataFolder.Path() + "/users.db", .bundleFolder = DefaultAssetsFolder() + "/package"});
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

TEST_F(ServerTest, TheDevelopmentServerTakesASignedRequestForFiveMinutes) {
    constexpr int64_t signedAt = 1'800'000'000;
    std::atomic<int64_t> now = signedAt;
    const server::PublisherServer server(App<Deployment>(), {.clock = [&] { return now.load(); }});
    httplib::Client client(server.Url());
    const std::string overheard = Signed({{"third_uid", "guest"}, {"ts", ToText(signedAt)}});
    for (const auto& [minutes, status] : {std::pair{0, 200}, {5, 200}, {-5, 200}, {6, 403}, {-6, 403}}) {
        now = signedAt + minutes * 60;
        EXPECT_EQ(Status(client, overheard), status) << minutes << " minutes after signing";
    }
    now = signedAt;
    EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}, {"ts", "soon"}})), 403);
}

TEST_F(ServerTest, SlowClientsStarveNobodyOfTheDevelopmentServer) {
    const std::string bundles = dataFolder.Path() + "/bundles";
    MakeParentFolders(bundles + "/large");
    ASSERT_TRUE(WriteFile(bundles + "/large", std::string(8 << 20, 'b')));
    struct Kind {
        std::string_view opening;
        bool trickling;
        /// Only the one that should let the client go is short.
        server::HttpTimeouts timeouts;
    };
    const Kind kinds[] = {{"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", true, {.read = 1s}},
                          {"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n", false, {.idle = 300ms}},
                          {"GET /bundles/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false, {.idle = 300ms}}};
    for (const auto& [opening, trickling, timeouts] : kinds) {
        const server::PublisherServer server(App<Deployment>(),
                                             AtTheGamesTime({.bundleFolder = bundles, .timeouts = timeouts}));
        // More of them than the server has workers.
        const SlowClients slow(server.Url(), CPPHTTPLIB_THREAD_POOL_COUNT + 2, opening, trickling);
        httplib::Client client(server.Url());
        client.set_read_timeout(15s);
        const Steady::time_point start = Steady::now();
        EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}})), 200) << opening;
        const std::chrono::duration<double> waited = Steady::now() - start;
        EXPECT_LT(waited.count(), 3) << "seconds for an answer, among clients that send " << opening;
    }
}

}  // namespace
}  // namespace ember
