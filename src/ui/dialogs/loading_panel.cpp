/*
 * Fills a slider over two seconds, then fades the panel out and hides it.
 */
#include "ui/dialogs/loading_panel.h"

#include "engine/core/clock.h"
#include "engine/tween/tween.h"

namespace ember {

Routine LoadingPanel::Fill() {
    constexpr float seconds = 2;
    for (float remaining = seconds; remaining > 0; co_await NextStep()) {
        remaining -= Time::stepLength;
        slider->SetValue((seconds - remaining) / seconds);
    }
    CloseMe();
}

void LoadingPanel::CloseMe() {
    bg->SetAlpha(1);
    AllUIGroup->SetAlpha(1);
    Animate(this).Fade(AllUIGroup, 0, 0.1f);
    // Hiding waits for this fade, the longer of the two, so both have finished by then.
    Animate(this).Fade(bg, 0, 0.4f).OnComplete([this] { HideUI(); });
}

}  // namespace ember
