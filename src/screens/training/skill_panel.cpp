/*
 * Fills the skill list and keeps each row in step with its skill's level, price and lock. The
 * panel reloads the skill records before it makes the rows, since Init shows the sprite and
 * cooldown straight away and no later refresh sets them again. After that, events drive the row:
 * one for the lock, one for the level, and the base row's for money.
 */
#include "screens/training/skill_panel.h"

#include <array>
#include <string>

#include "engine/language/language.h"
#include "foundation/foundation.h"
#include "ui/hud/player_skill_of_button_ui.h"

namespace ember {
namespace {

/// What a skill's three terms end in, by `PlayerSkillEnum`.
constexpr std::array termStems{"RecoverSwordDurability", "AttackUp", "Mine", "CriticalHitOddsUp",
                               "CriticalHitDamageUp",    "Soil"};

}  // namespace

void PlayerSkillOfPanelUI::OnCreate() {
    UpgradeRow::OnCreate();
    Listen(EventCode::OnUpdataLockData, &PlayerSkillOfPanelUI::UpdateLock);
    Listen(EventCode::OnUpdateSkill, &PlayerSkillOfPanelUI::UpdateContent);
    // The mask lies over the row, so a tap on a locked skill lands here and explains itself
    // instead of reaching the buy buttons.
    OnTapSilent(maskBtn, [] { ShowTip("TipMess_Lock_Skill"); });
}

void PlayerSkillOfPanelUI::Init(std::shared_ptr<PlayerSkillData> skill) {
    skillData = std::move(skill);
    iconImage->sprite = skillData->sprite;
    cdText->SetText(ToText(skillData->maxCD) + Translate("Skill_S"));
    UpdateLock();
    UpdateContent();
}

void PlayerSkillOfPanelUI::UpdateLock() {
    maskBtn->SetActive(IsSkillLocked(*skillData));
}

void PlayerSkillOfPanelUI::UpdateContent() {
    // Comes first because it asks IsAtMaxLevel, which may lower the level and recompute the value;
    // the texts below then show the corrected numbers.
    UpdateNeedsMoney();
    const PlayerSkillData& skill = *skillData;
    const auto kind = static_cast<size_t>(skill.skillEnum);
    // Kind 1, for example, gives Skill_AttackUp, SkillMess_1_AttackUp and SkillMess_2_AttackUp.
    const std::string stem = kind < termStems.size() ? termStems[kind] : "";
    nameText->SetText(Translate("Skill_" + stem));
    levelText->SetText("Lv." + ToText(skill.level));
    contentText->SetText(Translate("SkillMess_1_" + stem));
    valueText->SetText(Translate("SkillMess_2_" + stem) + " " + ToText(skill.value) + "%");
    mpText->SetText(Translate("MP") + ": " + ToText(skill.needsMP));
}

/// A level beyond the maximum is set back to it.
bool PlayerSkillOfPanelUI::IsAtMaxLevel() {
    // With a maximum of 10, a stored 12 becomes 10 and its value is worked out again.
    if (skillData->level < skillData->maxLevel) return false;
    skillData->level = skillData->maxLevel;
    skillData->UpdateValue();
    return true;
}

void PlayerSkillOfPanelUI::RaiseLevel() {
    User().AddSkillLevel(*skillData);
    // A video purchase refreshes only the panel's count by itself, so this broadcast is what
    // redraws the row.
    _EventCenter::Broadcast(EventCode::OnUpdateSkill);
}

void SkillPanel::OnCreate() {
    CloseOnTap(closeBtn);
    for (const auto& skill : User().PlayerSkillList) skill->ReloadMatterData();
    AddRows<PlayerSkillOfPanelUI>(Tables().SkillUIPrefab, *skillParent, User().PlayerSkillList);
}

}  // namespace ember
