/*
 * Keeps the yes button of a feedback form in step with its toggles, by running the same check when
 * the form opens and whenever a toggle changes.
 */
#include "ui/dialogs/feedback_panel.h"

#include <algorithm>

namespace ember {

void FeedbackPanel::OnCreate() {
    OnTapSilent(closeBtn, [this] { OnCloseBtnClick(); });
    OnTapSilent(yesBtn, [this] { OnYesBtnClick(); });
    for (const Ref<Toggle>& toggle : toggles) {
        OnToggleSilent(toggle, [this](bool value) { OnToggleChanged(value); });
    }
}

void FeedbackPanel::ShowUI() {
    // The argument is ignored; this sets the button from the toggles as they stand on opening.
    OnToggleChanged(false);
    UIAni();
}

bool FeedbackPanel::HasChoice() const {
    return std::ranges::any_of(toggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
}

void FeedbackPanel::OnToggleChanged(bool /*value*/) {
    yesBtn->SetInteractable(HasChoice());
}

void FeedbackPanel::OnYesBtnClick() {
    if (HasChoice()) CloseMe();
}

void FeedbackPanel::OnCloseBtnClick() {
    for (const Ref<Toggle>& toggle : toggles) toggle->SetOn(false);
    inputField->SetText("");
    CloseMe();
}

}  // namespace ember
