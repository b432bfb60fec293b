/*
 * Turns the account enums into names and the account records into JSON. Each NameOf overload hands
 * the shared Name template the members that EnumName cannot name, and the ToJson methods nest: a
 * login or bind result embeds its user's object.
 */
#include "services/account/account_types.h"

#include "engine/core/enum_names.h"
#include "platform/json.h"

namespace ember {
namespace {

/// `others` are the members that lie outside the range of `EnumName`.
template <auto... others, class E>
std::string Name(E value) {
    // The fold below replaces the name only on a match, so a name that EnumName found survives the
    // other comparisons.
    std::string_view name = EnumName(value);
    ((name = value == others ? detail::MemberName<others>() : name), ...);
    // Still empty when no member has this value, so a VxLoginType of 7 comes out as the text 7.
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

Json IdList(const std::vector<std::string>& ids) {
    return Json::Array({ids.begin(), ids.end()});
}

}  // namespace

std::string NameOf(VxLoginType type) {
    using enum VxLoginType;
    return Name<LOGIN_BY_AUTO, LOGIN_BY_GOOGLE_PLAY_GAMES_SERVICES_AUTO, LOGIN_BY_GAMECENTER_AUTO>(type);
}
std::string NameOf(VxLoginStatus status) {
    return Name<VxLoginStatus::LOGIN_STATUS_FAILED>(status);
}
std::string NameOf(VxBindAccountStatus status) {
    return Name<VxBindAccountStatus::BIND_CODE_FAILED>(status);
}
std::string NameOf(VxDeleteStatus status) {
    return Name<VxDeleteStatus::DELETE_ACCOUNT_FAILED>(status);
}

Json UserInfo::ToJson() const {
    // Enums go out as their numbers, not their names: LOGIN_BY_GAMECENTER becomes 10.
    return Json::Object({{"loginType", static_cast<int>(loginType)},
                         {"otherLoginType", static_cast<int>(otherLoginType)},
                         {"userID", userID},
                         {"token", token},
                         {"email", email},
                         {"nickName", nickName},
                         {"photoUrl", photoUrl},
                         {"firstLogin", firstLogin}});
}

Json LoginInfo::ToJson() const {
    return Json::Object({{"loginStatus", static_cast<int>(loginStatus)},
                         {"loginMsg", loginMsg},
                         {"userInfo", userInfo.ToJson()},
                         {"userIDs", IdList(userIDs)}});
}

Json BindInfo::ToJson() const {
    // With BIND_CODE_SELECT, bindStatus is 2 and userIDs holds the two choices.
    return Json::Object({{"bindStatus", static_cast<int>(bindStatus)},
                         {"bindMsg", bindMsg},
                         {"userInfo", userInfo.ToJson()},
                         {"userIDs", IdList(userIDs)}});
}

}  // namespace ember
