#pragma once

#include <functional>
#include <string>

namespace ember::platform {

enum class SignInStatus { Success, InternalError, Canceled };

struct GamesPlayer {
    std::string id;
    std::string displayName;
    std::string imageUrl;
};

/// The phone's games sign-in service. It answers on the main thread.
class GamesSignIn {
public:
    using Done = std::function<void(SignInStatus)>;

    virtual ~GamesSignIn() = default;

    /// May ask the player.
    virtual void SignInInteractively(Done done) = 0;
    virtual void SignInSilently(Done done) = 0;
    /// All empty while nobody is signed in.
    virtual GamesPlayer Player() const = 0;
};

}  // namespace ember::platform
