#include "services/account/server_replies.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "services/cipher/vx_convert_utils.h"

namespace ember {
namespace {

/// A text that the account keeps and sends along with every later request, and the most bytes that it may hold.
struct AccountText {
    std::string_view name;
    size_t mostBytes;
};

constexpr AccountText userIdText{"userID", 128};
/// Signed tokens run to hundreds of bytes.
constexpr AccountText tokenText{"token", 4096};

/// Characters that would break the lines that carry a text, or turn the text around it the other way: the controls of
/// ASCII and of Latin-1, the line and paragraph separators, and the bidirectional embeddings, overrides and isolates.
constexpr std::array<std::pair<char32_t, char32_t>, 4> refusedCharacters{
    {{0x00, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x202E}, {0x2066, 0x2069}}};

bool IsRefused(char32_t code) {
    return std::ranges::any_of(refusedCharacters,
                               [code](const auto& range) { return code >= range.first && code <= range.second; });
}

/// An empty user id or token would leave the account with no user.
std::optional<std::string> FlawOf(const AccountText& kind, std::string_view text) {
    if (text.empty()) return fmt::format("empty {} by server.", kind.name);
    if (text.size() > kind.mostBytes) return fmt::format("bad {} by server.", kind.name);
    const std::optional<std::u32string> characters = VxConvertUtils::TextToCharacters(text);
    if (!characters || std::ranges::any_of(*characters, IsRefused)) return fmt::format("bad {} by server.", kind.name);
    return std::nullopt;
}

std::optional<std::string> FlawOfAccount(std::string_view userId, std::string_view token) {
    if (auto flaw = FlawOf(userIdText, userId)) return flaw;
    return FlawOf(tokenText, token);
}

}  // namespace

std::optional<std::string> ServerBackLoginInfo::Flaw() const {
    return FlawOfAccount(user_id, token);
}

/// A bind that offers two users to choose from names no account of its own.
std::optional<std::string> ServerBackBindInfo::Flaw() const {
    if (user_ids.size() != 2) return FlawOfAccount(user_id, token);
    for (const std::string& userId : user_ids) {
        if (auto flaw = FlawOf(userIdText, userId)) return flaw;
    }
    return std::nullopt;
}

}  // namespace ember
