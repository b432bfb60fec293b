/*
 * Shows one message at a time and takes the next from a queue on each tap on OK.
 */
#include "ui/dialogs/message_panel.h"

#include <algorithm>

namespace ember {

void MessagePanel::OnCreate() {
    OnTap(okBtn, [this] { OnOk(); });
}

void MessagePanel::ShowUI(const std::string& msg) {
    // A closing panel counts as free: queued behind it, a message would have no OK tap left to
    // fetch it.
    const bool isOnShow = GetNode().IsActive() && !IsClosing();
    if (!isOnShow) {
        messText->SetText(msg);
        return UIAni();
    }
    if (messText->GetText() != msg && std::ranges::find(waiting, msg) == waiting.end()) waiting.push_back(msg);
}

void MessagePanel::OnOk() {
    if (waiting.empty()) return CloseMe();
    messText->SetText(waiting.front());
    waiting.pop_front();
    UIAni();
}

}  // namespace ember
