/*
 * Runs the guide task through its whole life: create, progress, finish, reward, next. Progress
 * comes from task events or, for some kinds, is measured from the player's state; UpdateTask
 * brings both together and refreshes what is shown. A tap on the task button pays a finished task
 * or points at where to do an open one. The bar's step also drives the auto-attack timer.
 */
#include "ui/guide/bottom_ui_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <utility>

#include "battle/effects/item_creater.h"
#include "battle/levels/enemies_controller.h"
#include "foundation/foundation.h"
#include "ui/guide/guide_tasks.h"
#include "ui/hud/views.h"
#include "ui/tutorial/course_manager.h"

namespace ember {
namespace {

constexpr float taskRewardFactor = 0.6f;
constexpr uint64_t taskRewardPieces = 5;

bool HasScriptedTask() {
    return User().TeachTaskIndex < std::ssize(Tables().TeachTaskList);
}

void PayTaskReward(Vec2 from) {
    const uint64_t reward = EnemiesController::ScaledToBestLevel(taskRewardFactor);
    const auto fly = [from](uint64_t piece) {
        ItemCreater::CreatRewardObj({MatterAwardData::RewardEnum::Money, piece}, from);
    };
    // A reward of 23 flies as five pieces of 4 and a sixth of 3, so the division loses nothing.
    for (uint64_t i = 0; i < taskRewardPieces; ++i) fly(reward / taskRewardPieces);
    if (reward % taskRewardPieces != 0) fly(reward % taskRewardPieces);
}

}  // namespace

void BottomUIController::OnCreate() {
    GameSet::instance().bottomUIController = this;
    ProvideGuideView();
    OnTap(speedUpBtn, [this] { OnSpeedUpBtnClick(); });
    OnTap(moneyUpBtn, [this] { OnMoneyUpBtnClick(); });
    OnTap(powerUpBtn, [this] { OnRecoverMPBtnClick(); });
    OnTap(autoAttackBtn, [this] { OnAutoAttackBtnClick(); });
    OnTap(taskBtn, [this] { isTaskFinish ? ClaimTask() : PointAtTask(); });
    Listen(EventCode::OnTaskTrigger, &BottomUIController::OnTaskTrigger);
    Listen(EventCode::OnUpdateLockSkillData, &BottomUIController::UpdatePowerUpBtn);
}

void BottomUIController::OnStart() {
    UpdateAutoAttackTimerText();
    if (User().isTeachCom) TryCreatTeachTask();
    SDKManager::SendEvent("GuideTask_Show");
}

void BottomUIController::OnStep() {
    // The timer goes first, so that the text shows the time left after this step.
    UpdateAutoAttackTimer();
    UpdateAutoAttackTimerText();
}

bool BottomUIController::TryCreatTeachTask() {
    // A queued task goes ahead of the script, and the exchange empties the queue so that it comes
    // up once. With nothing queued and the script used up, None reaches CreatTask, which then
    // draws a task.
    if (orderTask != TaskEnum::None || !HasScriptedTask()) {
        CreatTask(std::exchange(orderTask, TaskEnum::None), orderTaskTargetValue);
        return false;
    }
    const MatterTeachTaskData& row = Tables().TeachTaskList.at(User().TeachTaskIndex);
    CreatTask(row.task, row.targetValue);
    return true;
}

void BottomUIController::CreatTask(TaskEnum kind, uint64_t target) {
    const GuideTask task = kind == TaskEnum::None ? DrawGuideTask() : GuideTask{kind, target};
    currentTask = task.kind;
    taskTargetValue = task.target;
    taskValue = 0;
    // Has to be set before UpdateTask, because a measured task may already be complete when it is
    // created.
    User().IAPData.IsTaskFinishCanTrig = true;
    UpdateTask();
}

void BottomUIController::OnTaskTrigger(TaskEnum kind, uint64_t amount) {
    if (kind != currentTask) return;
    taskValue = SaturatingAdd(taskValue, amount);
    UpdateTask();
}

void BottomUIController::UpdateTask() {
    // A measured value replaces the event count. The cap at the target lets the next line test for
    // equality: 12 kills out of 10 count as 10.
    taskValue = std::min(MeasureGuideTask(currentTask).value_or(taskValue), taskTargetValue);
    isTaskFinish = taskValue == taskTargetValue;
    isTaskCompleteNode->SetActive(isTaskFinish);

    SaveIAPData& counters = User().IAPData;
    // Later updates find the task still finished; the flag lets only the first one raise the
    // counter and send the event.
    if (isTaskFinish && std::exchange(counters.IsTaskFinishCanTrig, false)) {
        counters.TaskCounter = SaturatingAdd(counters.TaskCounter, 1);
        ReportTask("GuideTask_Finish");
    }
    taskText->SetText(GuideTaskText({currentTask, taskTargetValue}) + ": (" + OutOf(taskValue, taskTargetValue) + ")");
}

void BottomUIController::PointAtTask() const {
    if (currentTask == TaskEnum::PassVenture_1 && UserDataGet::GetIsLock(LockType::Venture)) {
        ShowTip("TipMess_Bonus_Again");
    } else if (const auto feature = FeatureOfGuideTask(currentTask)) {
        GameSet::instance().CourseManager->Tip(*feature);
    }
}

void BottomUIController::ClaimTask() {
    // The order matters: the report names currentTask, which the next task replaces, and the
    // script index must have moved before the next row is read.
    PayTaskReward(taskBtn->GetNode().WorldPosition());
    if (User().isTeachCom && HasScriptedTask()) ++User().TeachTaskIndex;
    ReportTask("GuideTask_Reward");
    TryCreatTeachTask();
}

void BottomUIController::ReportTask(std::string_view eventName) const {
    const std::string id = fmt::format("{}_{}", EnumName(currentTask), User().IAPData.TaskCounter);
    SDKManager::SendEvent(eventName, "GuideTask_ID", id);
}

}  // namespace ember
