/*
 * Opens the toast and the loading view, each in place of an earlier one of its kind, and sets each
 * to close after a time.
 */
#include "platform/sandbox/native/notices.h"

#include "platform/sandbox/screen.h"

namespace ember::sandbox {

void Toast::Show(const std::string& message) {
    constexpr float seconds = 2.5f;
    Toast& toast = OpenScreen<Toast>("sandbox-toast");
    toast.messageText->SetText(message);
    toast.After(seconds, CloseScreen<Toast>);
}

void LoadingView::Show(float seconds) {
    OpenScreen<LoadingView>("sandbox-loading").After(seconds, CloseScreen<LoadingView>);
}

}  // namespace ember::sandbox
