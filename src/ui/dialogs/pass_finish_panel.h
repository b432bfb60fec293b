#pragma once

#include <string_view>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// A level's result. It counts down, then starts the next normal level.
class PassFinishPanel : public UI {
public:
    Ref<Node> winNode, loseNode;
    Ref<Text> timerText;
    Ref<Button> yesBtn;
    Ref<Text> yesBtnText;

    FIELDS(UI, winNode, loseNode, timerText, yesBtn, yesBtnText)

    using UI::ShowUI;
    void ShowUI(bool isWin) override;

private:
    void OnCreate() override;
    Routine CountDownToNextLevel(std::string_view term);
    void StartNextLevel();
};

}  // namespace ember
