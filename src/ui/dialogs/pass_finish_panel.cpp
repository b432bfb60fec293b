/*
 * Shows a win or a loss, then starts the saved level on a tap or when a three second countdown
 * ends. Both ways meet in StartNextLevel.
 */
#include "ui/dialogs/pass_finish_panel.h"

#include <optional>
#include <utility>

#include "battle/effects/item_creater.h"
#include "battle/levels/enemies_controller.h"
#include "engine/core/clock.h"
#include "engine/language/language.h"
#include "foundation/foundation.h"

namespace ember {

void PassFinishPanel::OnCreate() {
    OnTap(yesBtn, [this] { StartNextLevel(); });
}

void PassFinishPanel::ShowUI(bool isWin) {
    if (isWin) ItemCreater::CreatCompeletEff();
    winNode->SetActive(isWin);
    loseNode->SetActive(!isWin);
    yesBtnText->SetText(Translate(isWin ? "Panel_PassFinish_Yes" : "Panel_PassFinish_Back"));
    UIAni();
    // A countdown left from an earlier showing would run beside the new one and start the level a
    // second time.
    StopRoutines();
    StartRoutine(CountDownToNextLevel(isWin ? "Panel_Pass_AutoConfirm" : "Panel_Pass_AutoCancel"));
}

Routine PassFinishPanel::CountDownToNextLevel(std::string_view term) {
    std::optional<int> shown;
    for (float remaining = 3; remaining > 0; co_await NextStep()) {
        remaining -= Time::stepLength;
        // With a step of 0.02 the first value is 2.98, shown as 2. The text is set only when the
        // whole number changes.
        const int seconds = Truncate<int>(remaining);
        if (std::exchange(shown, seconds) != seconds) timerText->SetText(Term(term, seconds));
    }
    StartNextLevel();
}

void PassFinishPanel::StartNextLevel() {
    StopRoutines();
    Enemies().StartSavedLevel();
    HideUI();
}

}  // namespace ember
