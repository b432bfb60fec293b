/*
 * Answers the requests of the account service and the word check out of the user database. Each
 * handler takes the parsed parameters and returns only the reply's data; refusals leave as
 * exceptions for the caller to put in the envelope. Handlers that act on an account first pass
 * through RequireUser, RequireIdentity or both, so nothing is written for a request that names no
 * one. The table at the end ties each handler to its transport path, and a new handler is reached
 * only once it is listed there.
 */
#include "server/endpoints.h"

#include <algorithm>

#include "services/core/ascii.h"
#include "services/server/transport.h"

namespace ember::server {
namespace {

/// In capitals, which is how texts are searched.
constexpr std::string_view offendingWords[] = {"IDIOT", "STUPID", "SCAMMER", "笨蛋", "白痴", "馬鹿", "바보"};

/// A real server would have the sign-in's own service confirm "third_token" here.
Identity RequireIdentity(const Json& params) {
    Identity identity{params["user_type"].Int(), params["third_uid"].Text()};
    if (identity.uid.empty()) throw Refusal(Refusal::MissingIdentity, "third_uid is missing");
    return identity;
}

User RequireUser(UserDatabase& users, const Json& params) {
    std::optional<User> user = users.Find(params["user_id"].Text());
    if (!user) throw Refusal(Refusal::UnknownUser, "there is no such user");
    // `*user` is a part of a local, not the local itself, so without the move it would be copied.
    return std::move(*user);
}

std::string NewToken() {
    return RandomHex(16);
}

Json Login(UserDatabase& users, const Json& params) {
    const Identity identity = RequireIdentity(params);
    const std::optional<User> known = users.OwnerOf(identity);
    // An identity seen for the first time gets an account here, so signing in never ends in
    // UnknownUser. `known` keeps the answer from before the creation, which is what first_login
    // reports below.
    const User user = known ? *known : users.Create(identity);
    return Json::Object({{"user_id", user.id},
                         {"token", NewToken()},
                         {"user_type", user.type},
                         {"first_login", known ? 0 : 1},
                         {"display_name", user.nickname},
                         {"photo_url", user.avatar},
                         {"email", user.email}});
}

Json Bind(UserDatabase& users, const Json& params) {
    const Identity identity = RequireIdentity(params);
    const User user = RequireUser(users, params);
    const std::optional<User> owner = users.OwnerOf(identity);
    // An identity that already belongs to another account is not taken over unasked. The reply
    // then carries both ids, the caller's own first, and nothing is changed; it counts as a
    // success, not a Refusal. With is_force other than 0, or when the owner is the same user, the
    // binding goes ahead.
    if (owner && owner->id != user.id && params["is_force"].Int() == 0) {
        return Json::Object({{"user_ids", Json::Array({user.id, owner->id})}});
    }
    users.Bind(identity, user.id);
    return Json::Object({{"user_id", user.id}, {"token", NewToken()}});
}

Json Delete(UserDatabase& users, const Json& params) {
    users.Delete(RequireUser(users, params).id);
    return {};
}

Json Detail(UserDatabase& users, const Json& params) {
    const User user = RequireUser(users, params);
    return Json::Object({{"nickname", user.nickname},
                         {"avatar", user.avatar},
                         {"province", ""},
                         {"city", ""},
                         {"uid", user.id},
                         {"email", user.email}});
}

Json Update(UserDatabase& users, const Json& params) {
    User user = RequireUser(users, params);
    // All three fields are replaced, so one left out does not keep its old value. Only the copy
    // changes until SaveProfile, so a JsonError for a wrong type leaves the stored profile as it
    // was.
    user.nickname = params["nickname"].Text();
    user.avatar = params["avatar"].Text();
    user.email = params["email"].Text();
    users.SaveProfile(user);
    return {};
}

Json CensorText(UserDatabase& /*users*/, const Json& params) {
    const std::string text = params["text"].Text();
    std::string masked = text;
    for (const std::string_view word : offendingWords) {
        // Counts characters, not bytes, by skipping UTF-8 continuation bytes, so each character
        // becomes one star: "笨蛋" is 6 bytes but gives "**".
        const auto letters = static_cast<size_t>(std::ranges::count_if(word, std::not_fn(IsContinuationByte)));
        // The search runs on a capitalised copy and the masking on the text itself; ASCII capitals
        // keep every byte offset the same. The copy is made anew each time, since a replacement
        // may shorten the text. `at` need not move on, as no word matches stars: "an idiot" is
        // found at 3 and becomes "an *****".
        for (size_t at = 0; (at = AsciiUpper(masked).find(word, at)) != std::string::npos;)
            masked.replace(at, word.size(), letters, '*');
    }
    return Json::Object({{"has_sensitive", masked != text}, {"content", masked}});
}

constexpr Endpoint endpoints[] = {{Transport::loginPath, Login},   {Transport::bindPath, Bind},
                                  {Transport::deletePath, Delete}, {Transport::detailPath, Detail},
                                  {Transport::updatePath, Update}, {Transport::censorPath, CensorText}};

}  // namespace

// The span looks into a static array, so it stays valid for the whole run.
std::span<const Endpoint> Endpoints() {
    return endpoints;
}

}  // namespace ember::server
