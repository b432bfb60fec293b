/*
 * Declares a reward row, which carries the table entry it shows, and the panel that keeps a list
 * of such rows and passes its refreshes on to them.
 */
#pragma once

#include <vector>

#include "engine/graphics/text/text.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/slider.h"
#include "foundation/presentation/game_component.h"
#include "foundation/presentation/ui.h"
#include "foundation/tables/rows.h"

namespace ember {

/// A reward for a number of minutes played today.
class OnlineTimeBonusUI : public GameComponent {
public:
    Ref<Image> icon;
    Ref<Text> numberText;
    Ref<Slider> slider;
    Ref<Text> timeText, timeValueText;
    Ref<Button> button;
    Ref<Node> canNotClickObj, tipObj;
    // A copy, so the row no longer needs the table entry after Init.
    MatterOnlineTimeBonus bonus;
    // Minutes needed for the reward. It also divides the slider's fraction, so it must be above
    // zero.
    int canGetTime = 0;
    // Position in both the reward table and CanGetBonusArray, so the two must keep the same order.
    int index = 0;
    /// Reaching the time has been reported in this run.
    bool isFinish = false;

    FIELDS(GameComponent, icon, numberText, slider, timeText, timeValueText, button, canNotClickObj, tipObj)

    void Init(const MatterOnlineTimeBonus& bonusData, int minutes, int rowIndex);
    void UpdateContent();

private:
    void OnCreate() override;
    void Claim();
};

/// Today's rewards for time played.
class OnlineTimeBonusPanel_1 : public UI {
public:
    Ref<Button> closeBtn;
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<OnlineTimeBonusUI>> bonusList;
    // Filled from the tables in OnCreate.
    Template bonusPrefab;

    FIELDS(UI, closeBtn, scrollRect, bonusList)

    using UI::ShowUI;
    void ShowUI() override;
    void UpdateContent() override;

private:
    void OnCreate() override;
};

}  // namespace ember
