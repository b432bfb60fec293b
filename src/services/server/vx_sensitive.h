#pragma once

#include <functional>
#include <string>

#include "services/core/vx_singleton.h"

namespace ember {

/// Has the server check what a player wrote.
class VxSensitive : public VxSingleton<VxSensitive> {
public:
    enum class SensitiveType { NickName = 1, Chat, Global };
    enum class SensitiveAppType { app, wx_app };
    /// A text that does not pass comes back with its offending words masked.
    using Callback = std::function<void(bool pass, const std::string& text)>;

    /// A text passes when the server cannot be reached. An empty one is never answered.
    void CheckSensitiveWords(const std::string& text, SensitiveType type, Callback action,
                             SensitiveAppType appType = SensitiveAppType::app);
};

}  // namespace ember
