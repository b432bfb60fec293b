/*
 * Plays the phone's part: its platform, language and install id, and the sign-in to the games
 * service. Settings come first, and where they say nothing usable the code falls back to a fixed
 * value or to the computer's locale. The install id is the exception: it is generated once and
 * then read from `PhoneStorage`.
 */
#include "platform/sandbox/device/phone.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/lifetime.h"
#include "engine/core/random.h"
#include "engine/language/language.h"
#include "platform/account/games_sign_in.h"
#include "platform/device/device.h"
#include "platform/sandbox/settings.h"

namespace ember::sandbox {
namespace {

using namespace platform;

class DesktopDevice final : public Device {
public:
    RuntimePlatform Platform() const override {
        // A missing or misspelt platform counts as Android.
        return ParseEnum<RuntimePlatform>(App<Settings>()["device"]["platform"].Text())
            .value_or(RuntimePlatform::Android);
    }
    std::string UniqueIdentifier() const override { return App<PhoneStorage>().InstallId(); }
    std::string SystemLanguage() const override {
        std::string chosen = App<Settings>()["device"]["language"].Text();
        if (!chosen.empty()) return chosen;
        // Without a language in the settings, a Russian locale is reported as such whatever
        // language the game runs in; otherwise the name of the game's current language is given.
        return LanguageCode() == "ru" ? "Russian" : std::string(EnumName(CurrentLanguage()));
    }
    std::string LanguageCode() const override { return LocaleLanguageCode(); }
};

class DesktopGamesSignIn final : public GamesSignIn {
public:
    void SignInInteractively(Done done) override { SignIn("interactive", std::move(done)); }
    void SignInSilently(Done done) override { SignIn("silent", std::move(done)); }
    GamesPlayer Player() const override { return player; }

private:
    void SignIn(std::string_view kind, Done done) {
        const Json settings = App<Settings>()["gamesSignIn"];
        // A missing or unknown status counts as an internal error, so `done` still gets an answer.
        const auto status = ParseEnum<SignInStatus>(settings[kind].Text()).value_or(SignInStatus::InternalError);
        // Only a success brings a player. After another status the fields are read from an empty
        // value, which also replaces the player of an earlier success.
        const Json who = status == SignInStatus::Success ? settings["player"] : Json();
        After(settings["delay"].Float(), [this, who, status, done = std::move(done)] {
            player = {who["id"].Text(), who["displayName"].Text(), who["imageUrl"].Text()};
            done(status);
        });
    }

    GamesPlayer player;
};

}  // namespace

std::string PhoneStorage::InstallId() {
    if (std::optional<std::string> stored = Get("installId")) return *stored;
    Random random = App<Random>().Fork(static_cast<uint64_t>(App<Clock>().UnixSeconds()));
    // Padded with zeros to 16 hex digits, so the length stays the same: 255 would give
    // "sandbox-00000000000000ff".
    std::string id = fmt::format("sandbox-{:016x}", random.Next());
    Set("installId", id);
    return id;
}

void InstallDevice() {
    Provide<Device>(std::make_unique<DesktopDevice>());
}
void InstallGamesSignIn() {
    Provide<GamesSignIn>(std::make_unique<DesktopGamesSignIn>());
}

}  // namespace ember::sandbox
