#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

// The payloads of the server's account endpoints.

namespace ember {

struct ServerBackLoginInfo {
    std::string user_id;
    std::string token;
    int user_type = 0;
    int first_login = 0;
    std::string display_name;
    std::string photo_url;
    std::string email;

    static ServerBackLoginInfo FromJson(const Json& json) {
        return {json["user_id"].Text(),    json["token"].Text(),        json["user_type"].Int(),
                json["first_login"].Int(), json["display_name"].Text(), json["photo_url"].Text(),
                json["email"].Text()};
    }
    /// Why its account cannot be kept, or nothing when it can.
    std::optional<std::string> Flaw() const;
};

struct ServerBackBindInfo {
    std::string user_id;
    std::string token;
    /// Two of them when the identity already belongs to another user.
    std::vector<std::string> user_ids;

    static ServerBackBindInfo FromJson(const Json& json) {
        return {json["user_id"].Text(), json["token"].Text(), json["user_ids"].Texts()};
    }
    /// Why its account, or one of the two users it offers, cannot be kept; nothing when they can.
    std::optional<std::string> Flaw() const;
};

struct ServerBackUserDetailInfo {
    std::string nickname, avatar, province, city, uid, email;

    static ServerBackUserDetailInfo FromJson(const Json& json) {
        return {json["nickname"].Text(), json["avatar"].Text(), json["province"].Text(),
                json["city"].Text(),     json["uid"].Text(),    json["email"].Text()};
    }
};

}  // namespace ember
