#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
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

uint16_t PortOf(const std::string& url) {
    return ParseNumber<uint16_t>(url.substr(url.rfind(':') + 1)).value();
}

int ConnectTo(uint16_t port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // A small window, so that a large reply soon has to wait for a reader.
    const int windowBytes = 16 << 10;
    setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &windowBytes, sizeof windowBytes);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return socket;
}

bool Send(int socket, std::string_view bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

/// What has come back by the time the server hangs up, or in five seconds.
std::string Received(int socket) {
    const timeval wait{.tv_sec = 5};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string received;
    char buffer[64 << 10];
    for (ssize_t got; (got = recv(socket, buffer, sizeof buffer, 0)) > 0;) received.append(buffer, got);
    return received;
}

/// Clients that send the start of a request and read nothing back. Trickling ones then send a byte of a header every
/// 50 ms, for ten seconds or until the server hangs up on them.
class SlowClients {
public:
    SlowClients(const std::string& url, size_t count, std::string_view opening, bool trickling) {
        // Two descriptors for each, since the server is in this process too.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        // All of them before anyone else, so that they are ahead in the server's queue. One at a time, since a
        // server's queue of connections that wait to be accepted may be short, and a connection that finds it full
        // waits a second.
        const uint16_t port = PortOf(url);
        for (size_t index = 0; index < count; ++index) {
            sockets.push_back(ConnectTo(port));
            Send(sockets.back(), opening);
            std::this_thread::sleep_for(1ms);
        }
        if (trickling) thread = std::jthread([this](const std::stop_token& stop) { Trickle(stop); });
    }
    ~SlowClients() {
        thread = {};
        for (const int socket : sockets) close(socket);
    }

private:
    void Trickle(const std::stop_token& stop) {
        for (const auto end = Steady::now() + 10s; !stop.stop_requested() && Steady::now() < end;) {
            for (const int socket : sockets) Send(socket, "x");
            std::this_thread::sleep_for(50ms);
        }
    }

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
    /// A bundle folder holding "large", of 8 MB: more than a socket's buffers take in at once.
    std::string FolderWithALargeBundle() const {
        const std::string bundles = dataFolder.Path() + "/bundles";
        MakeParentFolders(bundles + "/large");
        EXPECT_TRUE(WriteFile(bundles + "/large", std::string(8 << 20, 'b')));
        return bundles;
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
    const std::string bundles = FolderWithALargeBundle();
    struct Kind {
        std::string_view opening;
        bool trickling;
        /// Only the one that should let the client go is short, unless all are as they come.
        server::HttpTimeouts timeouts;
        /// More of them than a server with a pool of workers would have, or many more.
        size_t count = CPPHTTPLIB_THREAD_POOL_COUNT + 2;
    };
    const Kind kinds[] = {{"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", true, {.read = 1s}},
                          {"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n", false, {.idle = 300ms}},
                          {"GET /bundles/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false, {.idle = 300ms}},
                          {"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", true, {}, 40},
                          {"", false, {}, 1000}};
    for (const auto& [opening, trickling, timeouts, count] : kinds) {
        const server::PublisherServer server(App<Deployment>(),
                                             AtTheGamesTime({.bundleFolder = bundles, .timeouts = timeouts}));
        const SlowClients slow(server.Url(), count, opening, trickling);
        httplib::Client client(server.Url());
        client.set_read_timeout(15s);
        const Steady::time_point start = Steady::now();
        EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}})), 200) << count << " clients that send " << opening;
        const std::chrono::duration<double> waited = Steady::now() - start;
        EXPECT_LT(waited.count(), 3) << "seconds for an answer, among " << count << " clients that send " << opening;
    }
}

TEST_F(ServerTest, TheDevelopmentServerHangsUpOnAClientAtEachTimeOut) {
    const std::string bundles = FolderWithALargeBundle();
    struct Kind {
        std::string_view opening;
        /// Sends a byte of a header every 50 ms; otherwise it reads a little of the reply as often.
        bool trickling;
        /// The one that should let the client go, of 1 s.
        server::HttpTimeouts timeouts;
    };
    const Kind kinds[] = {{"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", true, {.read = 1s}},
                          {"POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n", false, {.idle = 1s}},
                          {"GET /bundles/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", false, {.write = 1s}}};
    for (const auto& [opening, trickling, timeouts] : kinds) {
        const server::PublisherServer server(App<Deployment>(), {.bundleFolder = bundles, .timeouts = timeouts});
        const int socket = ConnectTo(PortOf(server.Url()));
        Send(socket, opening);
        const Steady::time_point start = Steady::now();
        const auto reading = [socket] {
            char buffer[1024];
            const ssize_t got = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
            return got > 0 || (got < 0 && errno == EAGAIN);
        };
        for (bool open = true; open && Steady::now() - start < 20s;) {
            std::this_thread::sleep_for(50ms);
            open = trickling ? Send(socket, "x") : reading();
        }
        const std::chrono::duration<double> held = Steady::now() - start;
        EXPECT_LT(held.count(), 5) << "seconds before the server hangs up on a client that sends " << opening;
        close(socket);
    }
}

TEST_F(ServerTest, TheDevelopmentServerHoldsOnlySoManyConnections) {
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const std::string bundles = FolderWithALargeBundle();
    const server::PublisherServer server(App<Deployment>(),
                                         AtTheGamesTime({.bundleFolder = bundles, .maxConnections = 50}));
    httplib::Client client(server.Url());
    const auto before = openFiles();
    // A few times, since whether a server that was full stops listening for good depends on how the closes fall.
    for (int round = 0; round < 3; ++round) {
        {
            const SlowClients idle(server.Url(), 500, "", false);
            std::this_thread::sleep_for(200ms);
            EXPECT_LE(openFiles() - before, 500 + 50)
                << "descriptors for 500 idle clients and the server's side of them";
            EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}})), 200)
                << "among idle clients, in round " << round;
        }
        std::this_thread::sleep_for(200ms);
        EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}})), 200) << "once they are gone, in round " << round;
    }
    // Downloads that read nothing keep their places, so that the connections after them are dropped, some with their
    // requests already come. Once the downloads are gone, everyone is served again.
    std::vector<int> stalled;
    const uint16_t port = PortOf(server.Url());
    for (int index = 0; index < 500; ++index) {
        stalled.push_back(ConnectTo(port));
        Send(stalled.back(), "GET /bundles/large HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    std::this_thread::sleep_for(200ms);
    for (const int socket : stalled) close(socket);
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Status(client, Signed({{"third_uid", "guest"}})), 200) << "once stalled downloads are gone";
}

TEST_F(ServerTest, TheDevelopmentServerRefusesALongBodyBeforeHoldingIt) {
    const server::PublisherServer server(App<Deployment>(), AtTheGamesTime());
    const std::string params = Signed({{"third_uid", "guest"}});
    struct Case {
        bool chunked;
        size_t size;
        bool served;
    };
    constexpr size_t huge = 256 << 20;
    for (const auto& [chunked, size, served] :
         {Case{false, 1 << 10, true}, {true, 1 << 10, true}, {false, huge, false}, {true, huge, false}}) {
        const int socket = ConnectTo(PortOf(server.Url()));
        // A server that stops reading leaves the sender waiting.
        const timeval patience{.tv_sec = 1};
        setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        const std::string length = chunked ? "Transfer-Encoding: chunked" : fmt::format("Content-Length: {}", size);
        Send(socket, fmt::format("POST /mfun/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nparams: {}\r\n{}\r\n\r\n",
                                 params, length));
        const std::string piece(64 << 10, 'b');
        size_t sent = 0;
        for (bool going = true; going && sent < size; sent += std::min(piece.size(), size - sent)) {
            const std::string_view part(piece.data(), std::min(piece.size(), size - sent));
            going = chunked ? Send(socket, fmt::format("{:x}\r\n{}\r\n", part.size(), part)) : Send(socket, part);
        }
        if (chunked) Send(socket, "0\r\n\r\n");
        const bool answered = Received(socket).starts_with("HTTP/1.1 200");
        close(socket);
        const std::string what = fmt::format("a body of {} bytes, chunked {}", size, chunked);
        EXPECT_EQ(answered, served) << what;
        if (!served) {
            EXPECT_LT(sent, size_t{32 << 20}) << "bytes taken of " << what;
        }
    }
}

TEST_F(ServerTest, TheDevelopmentServerGivesOneRangeOfABundle) {
    const std::string bundles = dataFolder.Path() + "/bundles";
    std::string content;
    for (int index = 0; index < (64 << 10); ++index) content += static_cast<char>('a' + index * 7 % 26);
    MakeParentFolders(bundles + "/one");
    ASSERT_TRUE(WriteFile(bundles + "/one", content));
    const server::PublisherServer server(App<Deployment>(), {.bundleFolder = bundles});
    httplib::Client client(server.Url());
    std::string everything = "bytes=0-65535";
    for (int index = 1; index < 200; ++index) everything += ",0-65535";
    struct Case {
        std::string range;
        int status;
        std::string body;
    };
    const Case cases[] = {{"", 200, content},
                          {"bytes=100-199", 206, content.substr(100, 100)},
                          {"bytes=65000-", 206, content.substr(65000)},
                          {"bytes=-10", 206, content.substr(content.size() - 10)},
                          {"bytes=65530-99999999", 206, content.substr(65530)},
                          {"bytes=0-18446744073709551615", 206, content},
                          {"bytes=65536-", 416, ""},
                          {"bytes=-0", 416, ""},
                          {"bytes=9-3", 200, content},
                          {"pages=1-2", 200, content},
                          {everything, 200, content}};
    for (const auto& [range, status, body] : cases) {
        const httplib::Result result =
            client.Get("/bundles/one", range.empty() ? httplib::Headers{} : httplib::Headers{{"Range", range}});
        ASSERT_TRUE(result) << range.substr(0, 40);
        EXPECT_EQ(result->status, status) << range.substr(0, 40);
        EXPECT_TRUE(result->body == body) << result->body.size() << " bytes for " << range.substr(0, 40);
    }
}

}  // namespace
}  // namespace ember
