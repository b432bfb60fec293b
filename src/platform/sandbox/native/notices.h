#pragma once

#include <string>

#include "engine/graphics/text/text.h"

namespace ember::sandbox {

/// The phone's short message near the bottom of the screen. It lets taps through.
class Toast : public Component {
public:
    Ref<Text> messageText;

    static void Show(const std::string& message);

    FIELDS(Component, messageText)
};

/// The spinner that covers the game while it waits for an ad.
class LoadingView : public Component {
public:
    /// It goes by itself after so many seconds, unless it is closed before.
    static void Show(float seconds);
};

}  // namespace ember::sandbox
