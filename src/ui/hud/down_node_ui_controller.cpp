/*
 * Keeps the durability, MP and skill buttons of the battle strip in line with the user data and
 * lets MP recover. Events drive the updates, except that start fills in the skills and the first
 * MP display.
 */
#include "ui/hud/down_node_ui_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {
namespace {

// Counted in main timer triggers, not in measured time.
constexpr int secondsPerRecovery = 5;

float MaxPower() {
    return UserDataGet::GetExerciseValue(ExerciseEnum::MaxMP);
}

}  // namespace

void DownNodeUIController::OnCreate() {
    Listen(EventCode::OnUpdateDurability, &DownNodeUIController::UpdateDurability);
    Listen(EventCode::OnUpdateMP, &DownNodeUIController::UpdatePower);
    Listen(EventCode::OnUpdateExercise, &DownNodeUIController::UpdatePower);
    Listen(EventCode::OnMainTimerTrigger, &DownNodeUIController::RegeneratePower);
    Listen(EventCode::OnUpdateLockSkillData, &DownNodeUIController::UpdatePowerLock);
    OnTapSilent(attackBtn, [] { _EventCenter::Broadcast(EventCode::ShootSword); });
}

void DownNodeUIController::OnStart() {
    const auto& skills = User().PlayerSkillList;
    // Pairs skills and buttons by position and stops at the shorter list.
    for (size_t i = 0; i < std::min(skills.size(), skillOfBtnList.size()); ++i) skillOfBtnList[i]->Init(skills[i]);
    UpdatePower();
}

void DownNodeUIController::UpdateDurability() {
    const UserData& user = User();
    durabilityText->SetText(OutOf(user.TotalDurability, user.MaxTotalDurability));
    // A zero maximum would be a division by zero, so the slider keeps its value and only the text
    // changes.
    if (user.TotalDurability == 0 || user.MaxTotalDurability == 0) return;
    durabilitySlider->SetValue(static_cast<float>(user.TotalDurability) / static_cast<float>(user.MaxTotalDurability));
}

void DownNodeUIController::UpdatePower() {
    powerText->SetText(fmt::format("{0} / {1}", User().MP, ToText(MaxPower())));
    powerSlider->SetValue(static_cast<float>(User().MP) / MaxPower());
}

void DownNodeUIController::UpdatePowerLock() {
    powerSliderNode->SetActive(!UserDataGet::GetIsLock(LockSkillType::Skill));
}

void DownNodeUIController::RegeneratePower() {
    UserData& user = User();
    const bool isFull = static_cast<float>(user.MP) == MaxPower();
    // Full MP holds the timer at 0, so once some is spent the first recovery comes on the fifth
    // trigger, not earlier.
    user.PowerRecoverTimer = isFull ? 0 : SaturatingAdd(user.PowerRecoverTimer, 1);
    if (user.PowerRecoverTimer < secondsPerRecovery) return;
    user.PowerRecoverTimer = 0;
    user.RecoverPower();
}

}  // namespace ember
