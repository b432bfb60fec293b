#pragma once

#include <string_view>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/tables/kinds.h"

namespace ember {

/// The bottom bar: the guide task, the four video boosts, and the timed auto-attack.
class BottomUIController : public GameComponent {
public:
    Ref<Button> taskBtn;
    Ref<Text> taskText;
    Ref<Node> isTaskCompleteNode;
    uint64_t taskTargetValue = 0;
    uint64_t taskValue = 0;
    bool isTaskFinish = false;
    TaskEnum currentTask = TaskEnum::None;
    /// The task that an unlock has queued to come next.
    TaskEnum orderTask = TaskEnum::None;
    uint64_t orderTaskTargetValue = 0;
    Ref<Button> speedUpBtn, moneyUpBtn, powerUpBtn, autoAttackBtn;
    Ref<Text> autoAttackTimerText;
    Ref<Image> autoAttackMask;
    /// Seconds since the last automatic shot.
    float AutoAttackTimer = 0;

    FIELDS(GameComponent, taskBtn, taskText, isTaskCompleteNode, speedUpBtn, moneyUpBtn, powerUpBtn, autoAttackBtn,
           autoAttackTimerText, autoAttackMask)

    /// `None` draws a task, with a target of its own.
    void CreatTask(TaskEnum kind, uint64_t target);
    void UpdateTask();
    /// Starts the next task, and tells whether it is one of the scripted ones.
    bool TryCreatTeachTask();

    void OnSpeedUpBtnClick();
    void OnMoneyUpBtnClick();
    void OnRecoverMPBtnClick();
    void OnAutoAttackBtnClick();
    void UpdateAutoAttackTimer();
    void UpdateAutoAttackTimerText();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    void OnTaskTrigger(TaskEnum kind, uint64_t amount);
    void PointAtTask() const;
    void ClaimTask();
    void ReportTask(std::string_view eventName) const;
    void UpdatePowerUpBtn();
    void AimAutoAttack();

    /// The whole seconds that the auto-attack's text shows.
    int shownSeconds = -1;
};

}  // namespace ember
