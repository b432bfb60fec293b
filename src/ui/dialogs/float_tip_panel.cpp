/*
 * Shows a message that fades in, holds and fades out over 2.3 seconds, then hides the panel.
 */
#include "ui/dialogs/float_tip_panel.h"

namespace ember {

void FloatTipPanel::ShowUI() {
    messText->SetText("ERROR 本页面不应使用此重载");
    UIAni();
}

void FloatTipPanel::ShowUI(const std::string& msg) {
    // Stops a notice still running, whose completion would otherwise hide the new one.
    ani.Kill();
    OpenUI();
    const Animate animate(this);
    ani = animate.Sequence()
              .Append(animate.Fade(bg, 1, 0.3f))
              .AppendInterval(1)
              .Append(animate.Fade(bg, 0, 1))
              .OnComplete([this] { HideUI(); });
    messText->SetText(msg);
}

}  // namespace ember
