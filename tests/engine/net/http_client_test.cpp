/*
 * Runs the HTTP client against a server in the same process, whose paths each stand for one
 * behavior: an echo, an error, a redirect, a broken, an endless or a held reply. Most tests go
 * through Exchange, which sends a request and expects the answer within one frame. Tests about
 * waiting turn off the scripted mode, play frames while the server holds its reply, and let it go
 * with Release.
 */
#include "engine/net/http_client.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/core/run_mode.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/full_disk.h"
#include "support/local_server.h"

namespace ember {
namespace {

using Result = HttpResponse::Result;

class HttpClientTest : public EngineTest {
protected:
    // This body runs before the members are destroyed, so a handler still waiting in "/held" is
    // let go before the server is torn down.
    ~HttpClientTest() override { Release(); }

    // Called by the server, not by the test's thread, which is why the flag it waits on is atomic.
    // A path without a special case is echoed as method, path, the "Sign" header and body; without
    // that header the blank after the path remains, as in "GET /a ".
    void Serve(const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/held") released.wait(false);
        if (request.path == "/missing") response.status = 404;
        if (request.path == "/cut") return LocalServer::CutShort(response, std::string(1000, 'x'));
        if (request.path == "/moved") return response.set_redirect("/new");
        if (request.path == "/endless") return Endless(response);
        response.body = request.method + " " + request.path + " " + request.get_header_value("Sign") + request.body;
    }
    /// No length, and more than any test takes, but an end all the same.
    static void Endless(httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            static const std::string block(4096, 'x');
            if (offset > (64 << 20)) sink.done();
            // A failed write returns false, which ends the reply once the client has hung up.
            // Otherwise blocks of 4096 bytes go out until the offset has passed 64 MiB.
            return offset > (64 << 20) || sink.write(block.data(), block.size());
        });
    }
    void Release() {
        released = true;
        released.notify_all();
    }
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> response;
        App<HttpClient>().Send(owner, std::move(request), [&](const HttpResponse& got) { response = got; });
        Frames(1);
        // Throws if the frame brought no answer, so a late reply fails the test here.
        return response.value();
    }
    template <class Condition>
    void PlayUntil(Condition isMet) {
        // Gives up after 20,000 frames, with a sleep of at least a millisecond after each, so a
        // slow reply has 20 seconds or more. A failed ASSERT leaves only this function; the
        // calling test goes on.
        for (int i = 0; i < 20'000 && !isMet(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(isMet());
    }

    Object owner;
    std::atomic<bool> released = false;
    // Declared last and therefore destroyed first, while the flag its handlers read still exists.
    LocalServer server{[this](const auto& request, auto& response) { Serve(request, response); }};
};

TEST_F(HttpClientTest, CarriesMethodHeadersAndBody) {
    EXPECT_EQ(Exchange({server.Url() + "/a"}).body, "GET /a ");
    EXPECT_EQ(Exchange({server.Url() + "/moved"}).body, "GET /new ");
    EXPECT_EQ(Exchange({server.Url() + "/b", HttpRequest::Method::Post, {{"Sign", "c0de"}}}).body, "POST /b c0de");
    // The length has to be given, or the string would end at the zero byte and hold only "a".
    const std::string binary("a\0b", 3);
    EXPECT_EQ(Exchange({server.Url() + "/c", HttpRequest::Method::Post, {}, binary}).body, "POST /c " + binary);
}

TEST_F(HttpClientTest, TellsEachKindOfFailure) {
    // An answer that came but is no success is a ProtocolError; anything that kept a whole answer
    // from coming is a ConnectionError. "/moved" fails here because the request carries a header
    // of its own; without one the redirect is followed. "/long" echoes 10 bytes where 4 are
    // allowed.
    const std::pair<HttpRequest, Result> cases[] = {
        {{server.Url() + "/missing"}, Result::ProtocolError},
        {{.url = server.Url() + "/moved", .headers = {{"Sign", "secret"}}}, Result::ProtocolError},
        {{server.Url() + "/cut"}, Result::ConnectionError},
        {{.url = server.Url() + "/held", .timeout = 0.05f}, Result::ConnectionError},
        {{.url = server.Url() + "/long", .maxReplySize = 4}, Result::ConnectionError},
        {{.url = server.Url() + "/split", .headers = {{"Sign", "a\r\nHost: b"}}}, Result::ConnectionError},
        {{"http://127.0.0.1:1/down"}, Result::ConnectionError},
        {{"file:///etc/passwd"}, Result::ConnectionError},
    };
    for (const auto& [request, result] : cases) {
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpClientTest, ABodyGoesToItsFileAndAFailureLeavesNone) {
    const std::string file = dataFolder.Path() + "/downloads/reply";
    const HttpResponse saved = Exchange({.url = server.Url() + "/a", .saveAs = file});
    EXPECT_TRUE(saved.Succeeded());
    EXPECT_EQ(saved.body, "");
    EXPECT_EQ(ReadFile(file), "GET /a ");

    // The first of these finds the reply saved above still in place, and it has to be gone
    // afterwards. "/endless" announces no length, so its limit can only be enforced by counting
    // what arrives.
    const HttpRequest failures[] = {
        {.url = server.Url() + "/missing", .saveAs = file},
        {.url = server.Url() + "/cut", .saveAs = file},
        {.url = server.Url() + "/long", .maxReplySize = 4, .saveAs = file},
        {.url = server.Url() + "/endless", .maxReplySize = 10'000, .saveAs = file},
        {.url = server.Url() + "/a", .saveAs = dataFolder.Path()},
    };
    for (const HttpRequest& request : failures) {
        const HttpCall call(request);
        // Uses the result of the first Poll at once, so the call must already be finished by then.
        EXPECT_FALSE(call.Poll()->Succeeded()) << request.url;
        EXPECT_LE(call.BytesReceived(), request.maxReplySize) << request.url;
        EXPECT_FALSE(PathExists(file)) << request.url;
    }
    EXPECT_EQ(Exchange({.url = server.Url() + "/a", .saveAs = dataFolder.Path()}).error,
              "cannot write to " + dataFolder.Path());

    std::optional<FullDisk> fullDisk(std::in_place);
    const HttpResponse unsaved = Exchange({.url = server.Url() + "/a", .saveAs = file});
    // Ends the shortage before the results are checked.
    fullDisk.reset();
    EXPECT_EQ(unsaved.error, "cannot write to " + file);
    EXPECT_FALSE(PathExists(file));
}

TEST_F(HttpClientTest, ABodyIsNeverWrittenThroughAPlantedLink) {
    const std::string elsewhere = dataFolder.Path() + "/elsewhere", mine = elsewhere + "/mine";
    ASSERT_TRUE(WriteFile(mine, "mine"));
    const std::string downloads = dataFolder.Path() + "/downloads";
    MakeParentFolders(downloads + "/reply");
    // The three ways a link can lie in the path: as the file itself with a target that exists, as
    // the file with a target that does not, and as a folder on the way.
    const std::pair<std::string, std::string> links[] = {
        {downloads + "/to mine", mine},
        {downloads + "/to nowhere", elsewhere + "/new"},
        {dataFolder.Path() + "/linked", elsewhere},
    };
    for (const auto& [link, target] : links) ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;

    for (const std::string& file :
         {downloads + "/to mine", downloads + "/to nowhere", dataFolder.Path() + "/linked/r"}) {
        EXPECT_EQ(Exchange({.url = server.Url() + "/a", .saveAs = file}).error, "cannot write to " + file);
    }
    // Neither "new" nor "r" may have been created behind the links.
    EXPECT_EQ(ListFiles(elsewhere), std::vector<std::string>{"mine"});
    EXPECT_EQ(ReadFile(mine), "mine");
    EXPECT_TRUE(std::filesystem::is_symlink(downloads + "/to mine")) << "what is in the way is not ours to remove";
}

TEST_F(HttpClientTest, FramesGoOnWhileTheServerIsSilent) {
    App<RunMode>().scripted = false;
    std::optional<std::thread::id> answeredOn;
    // Records the thread the handler runs on. It has to be the one that plays the frames, although
    // the reply arrives while that thread goes on.
    App<HttpClient>().Send(owner, {server.Url() + "/held"}, [&](auto&) { answeredOn = std::this_thread::get_id(); });
    Frames(30);
    EXPECT_FALSE(answeredOn);
    EXPECT_EQ(App<HttpClient>().PendingCount(), 1U);

    Release();
    PlayUntil([&] { return answeredOn.has_value(); });
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, ARequestEndsWithItsOwnerOrWithTheRun) {
    App<RunMode>().scripted = false;
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    Node& node = Build("<node/>");
    App<HttpClient>().Send(node, {server.Url() + "/held"}, unexpected);
    node.Destroy();
    // The server still holds its reply, so the count can reach zero only because the owner's end
    // drops the request.
    PlayUntil([] { return App<HttpClient>().PendingCount() == 0; });

    App<HttpClient>().Send(owner, {server.Url() + "/held"}, unexpected);
    Restart();
    // Gives a handler that wrongly outlived the restart the frames in which it would be called.
    Frames(2);
}

}  // namespace
}  // namespace ember
