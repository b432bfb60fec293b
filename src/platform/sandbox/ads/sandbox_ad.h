#pragma once

#include <functional>
#include <string>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace ember::sandbox {

/// The full-screen card that stands in for an ad. It counts down, and can be closed at any time.
class SandboxAd : public Component {
public:
    struct Options {
        /// The source that asked for it. Kept off the card: a player would read a bare unit name.
        std::string source;
        bool rewarded = false;
        float seconds = 0;
        /// Told whether the countdown had ended.
        std::function<void(bool watched)> onClose;
    };

    static void Open(Options options);
    /// Null when no ad is on the screen.
    static SandboxAd* Showing();

    void Close();
    const std::string& Source() const { return options.source; }

    FIELDS(Component, closeBtn, countdownText, statusText, ring, doneMark)

private:
    void OnCreate() override;
    void OnFrame() override { Refresh(); }
    float SecondsLeft() const;
    void Refresh();

    Ref<Button> closeBtn;
    Ref<Text> countdownText;
    Ref<Text> statusText;
    Ref<Image> ring;
    Ref<Node> doneMark;

    Options options;
    int64_t openedFrame = 0;
};

/// Builds the template on a canvas of its own, which lies over the game and outlives its scenes.
Node& OpenAdCanvas(std::string_view templateName);

}  // namespace ember::sandbox
