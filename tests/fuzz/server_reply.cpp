// The input is the server's reply to every request of a player's visit. Each request must be answered exactly once.

#include <mutex>

#include "fuzz/support/fuzz_run.h"
#include "fuzz/support/fuzz_target.h"
#include "services/core/vx_sdk_manager.h"
#include "services/server/transport.h"
#include "support/local_server.h"

namespace ember {
namespace {

/// Gives one reply, whatever it is asked.
class Parrot {
public:
    // The lock is needed because the server's handler reads the reply on another thread.
    void Learn(std::string text) {
        const std::scoped_lock lock(mutex);
        reply = std::move(text);
    }
    std::string Url() const { return server.Url(); }

private:
    std::mutex mutex;
    std::string reply;
    // Must stay the last member: it is destroyed first, so its handler never outlives the mutex
    // and the reply it uses.
    LocalServer server{[this](const httplib::Request&, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        response.set_content(reply, "text/plain");
    }};
};

// Makes the requests one after another. They share a single counter, so each must be settled by
// expectOne before the next is sent.
void Visit(FuzzRun& run) {
    VxSDKManager& sdk = VxSDKManager::Instance();
    int answers = 0;
    const auto count = [&](const auto&...) { ++answers; };
    const auto expectOne = [&](const char* claim) {
        // Waits for the first answer through at most 20 steps of 0.05 seconds, which is one second
        // of play.
        for (int waits = 0; answers == 0 && waits < 20; ++waits) run.Play(0.05f);
        // Plays one step more, so that a second answer to the same request is counted too.
        run.Play(0.05f);
        // The exchange also resets the counter for the next request.
        Expect(std::exchange(answers, 0) == 1, claim);
    };
    sdk.Login(VxLoginType::LOGIN_BY_GUESTER, count);
    expectOne("a login is answered once");
    sdk.BindAccount(VxLoginType::LOGIN_BY_GOOGLE, count);
    expectOne("a bind is answered once");
    sdk.AutoLogin(count);
    expectOne("an automatic login is answered once");
    sdk.CheckSensitiveWords("Wandering Smith", VxSensitive::SensitiveType::NickName, count);
    expectOne("a check of words is answered once");
    sdk.DeleteAccount(count);
    expectOne("a deletion is answered once");
}

}  // namespace

void Fuzz(const std::string& input) {
    // One server lasts for all inputs; only the reply it gives changes.
    static Parrot parrot;
    FuzzRun& run = FuzzRun::Shared();
    Deployment& deployment = App<Deployment>();
    // The raw input is tried as an enciphered reply first. Below it is enciphered properly, so
    // that it gets through deciphering and reaches the code that reads replies.
    MayRefuse<std::invalid_argument>([&] { Transport::Decipher(deployment, input); });
    deployment.serverUrl = parrot.Url();
    parrot.Learn(Transport::Encipher(deployment, input));
    Visit(run);
}

}  // namespace ember
