#pragma once

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/presentation/ui.h"

namespace ember {

/// The idle income, to be collected once or doubled by a video.
class OnlineTimeBonusPanel_2 : public UI {
public:
    Ref<Button> closeBtn, getBonusBtn, doubleGetBtn;
    Ref<Text> tipText, bonusText_1, bonusText_2, bonusText_3, timeText;
    int timer = 0;

    FIELDS(UI, closeBtn, getBonusBtn, doubleGetBtn, tipText, bonusText_1, bonusText_2, bonusText_3, timeText)

    using UI::ShowUI;
    void ShowUI() override;
    void OnPassFinishUpdate(bool isWin);
    void OnMainTimerUpdate();

private:
    void OnCreate() override;
    void Collect(float times);
};

}  // namespace ember
