/*
 * Runs one skill button through its cycle: ready, active, cooling down, ready again. Init binds a
 * skill record and the tap; a paid tap blocks the button and starts UpdateSkill, which switches
 * the skill on and off and counts both times down. The remaining times live in the shared record,
 * while the two masks only draw them.
 */
#include "ui/hud/player_skill_of_button_ui.h"

#include "engine/core/clock.h"
#include "foundation/foundation.h"

namespace ember {
namespace {

bool IsFirst(const PlayerSkillData& skill) {
    return skill.skillEnum == PlayerSkillData::PlayerSkillEnum::RecoverDurability;
}

}  // namespace

bool IsSkillLocked(const PlayerSkillData& skill) {
    // Skills other than the first are cast straight to LockSkillType, so the values of the two
    // enums must agree.
    return UserDataGet::GetIsLock(IsFirst(skill) ? LockSkillType::Skill : static_cast<LockSkillType>(skill.skillEnum));
}

void PlayerSkillOfButtonUI::OnCreate() {
    Listen(EventCode::OnUpdataLockData, &PlayerSkillOfButtonUI::UpdateVisibility);
    Listen(EventCode::OnUpdateSkill, &PlayerSkillOfButtonUI::UpdateCost);
}

void PlayerSkillOfButtonUI::Init(std::shared_ptr<PlayerSkillData> skill) {
    if (!_QelLog::IsNotNull(skill)) return;
    skillData = std::move(skill);
    skillData->GetAction(skillData->skillEnum, skillData->level);
    if (const auto* row = UserDataGet::GetMatter(skillData->skillEnum)) icon->sprite = row->sprite;
    UpdateCost();
    button->onClick.Set(this, [this] { OnBtnClick(); });
    UpdateVisibility();
}

void PlayerSkillOfButtonUI::UpdateVisibility() {
    // Events can arrive before Init has set the record. The first skill goes by its level here,
    // not by its lock.
    if (skillData) SetActive(IsFirst(*skillData) ? skillData->level > 0 : !IsSkillLocked(*skillData));
}

void PlayerSkillOfButtonUI::UpdateCost() {
    if (skillData) needsPowerText->SetText(ToText(skillData->needsMP));
}

void PlayerSkillOfButtonUI::OnBtnClick() {
    if (!User().TryUseMP(skillData->needsMP)) return;
    PlaySound(Tables().UseSkillAudio);
    // Blocks further taps before the routine starts, so that two countdowns never run on one
    // record.
    button->SetInteractable(false);
    StartRoutine(UpdateSkill());
}

void PlayerSkillOfButtonUI::SwitchSkill(bool isOn) {
    skillData->action(isOn);
    _EventCenter::Broadcast(EventCode::UpdateAllSword);
    durationMask->fillAmount = isOn ? 1 : 0;
    cdMask->fillAmount = isOn ? 0 : 1;
}

Routine PlayerSkillOfButtonUI::UpdateSkill() {
    if (!skillData || !skillData->action) co_return;
    PlayerSkillData& skill = *skillData;

    SwitchSkill(true);
    // Draws before it subtracts, so the mask starts full; 2 left of 5 gives 0.4. A maximum of 0
    // skips the loop and its division.
    for (skill.duration = skill.maxDuration; skill.duration > 0; co_await NextStep()) {
        durationMask->fillAmount = skill.duration / skill.maxDuration;
        skill.duration -= Time::stepLength;
    }

    SwitchSkill(false);
    for (skill.CD = skill.maxCD; skill.CD > 0; co_await NextStep()) {
        skill.CD -= Time::stepLength;
        cdMask->fillAmount = skill.CD / skill.maxCD;
        UpdateBtn();
    }

    // The last step can take the times and the fill a little below 0, so they are set to exactly
    // 0.
    cdMask->fillAmount = skill.duration = skill.CD = 0;
    button->SetInteractable(true);
}

}  // namespace ember
