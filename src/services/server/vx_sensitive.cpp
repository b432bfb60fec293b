/*
 * Sends a player's text to the server and gives the callback either the text itself or the
 * server's version of it.
 */
#include "services/server/vx_sensitive.h"

#include <fmt/core.h>

#include "services/core/vx_debugger.h"
#include "services/server/vx_server.h"

namespace ember {

void VxSensitive::CheckSensitiveWords(const std::string& text, SensitiveType type, Callback action,
                                      SensitiveAppType appType) {
    VxDebugger::LogDebug(fmt::format("CheckSensitiveWords text:{} type:{}", text, EnumName(type)));
    if (text.empty()) return;
    VxServer::Instance().CheckSensitiveWords(
        {{"biz_type", static_cast<int>(type)}, {"text", text}, {"app_type", static_cast<int>(appType)}},
        [text, action = std::move(action)](int code, const std::string&, const VxServer::SensitiveDataInfo& data) {
            // Only a reply with code 0 that flags the text counts against it; any other code
            // passes the original on.
            const bool offends = code == 0 && data.has_sensitive;
            Invoke(action, !offends, offends ? data.content : text);
        });
}

}  // namespace ember
