/*
 * Carries out the player's skills through one stored action, called with true to start and false
 * to end. The boosts add a listener to the sword computation and later remove it, while the
 * repair, the thunderstorm and the meteors act once on the start. Strength and MP cost grow in a
 * straight line with the level.
 */
#include "foundation/records/player_skill_data.h"

#include <algorithm>

#include "foundation/foundation.h"

namespace ember {

PlayerSkillData::PlayerSkillData(PlayerSkillEnum kind, int level) : level(level) {
    skillEnum = kind;
    GetAction(kind, level);
}

void PlayerSkillData::UpdateValue() {
    // Level 0 gives the plain base; a base of 10 with 5 a level gives 25 at level 3.
    value = baseValue + addValueOfOneLevel * static_cast<float>(level);
    needsMP = baseNeedMP + addMPNeedsOfOneLevel * static_cast<float>(level);
}

void PlayerSkillData::GetAction(PlayerSkillEnum kind, int /*level*/) {
    UpdateValue();
    // The action holds a pointer to this record, so a copied action would still act on the old
    // one; this is why the class cannot be copied. A kind without a name gets no new action.
    if (!EnumName(kind).empty()) action = [this, kind](bool isActive) { Act(kind, isActive); };
}

uint64_t PlayerSkillData::GetNeedsMoney() const {
    return UserDataGet::GetValueOfValueCurve(needsMoneyOfLevel_1, level);
}

void PlayerSkillData::ReloadMatterData() {
    if (const MatterSkillOfPlayerData* row = UserDataGet::GetMatter(skillEnum)) sprite = row->sprite;
}

void PlayerSkillData::Act(PlayerSkillEnum kind, bool isActive) {
    using enum ember::PlayerSkillEnum;
    switch (kind) {
        case AttackUp: return SwitchBoost(&PlayerSkillData::BoostAttack, isActive, "攻击力提升");
        case CriticalHitOddsUp: return SwitchBoost(&PlayerSkillData::BoostCriticalOdds, isActive, "暴击率提升");
        case CriticalHitDamageUp: return SwitchBoost(&PlayerSkillData::BoostCriticalDamage, isActive, "暴击伤害提升");
        // One-off skills ignore the call with false, since they have nothing to undo.
        case RecoverDurability: return isActive ? RepairSwords() : void();
        case Thunderstorm: return isActive ? CallThunderstorm() : void();
        case Meteorite: return isActive ? CallMeteors() : void();
    }
}

void PlayerSkillData::RepairSwords() const {
    const auto wholePercent = static_cast<float>(Truncate<int>(value));
    for (const auto& [sword, fullDurability] : Presentation::Fan().WholeSwords()) {
        // Skips full swords, and also keeps the unsigned subtraction below from wrapping.
        if (sword->_durability >= fullDurability) continue;
        // Restores a percentage of the base durability, but no more than is missing. With a base
        // of 200 and a value of 30.7 the share is 60; a sword at 120 of 150 gets just 30.
        const uint64_t amount =
            std::min(_Expand::Amend(sword->baseDurability, wholePercent), fullDurability - sword->_durability);
        sword->_durability += amount;
        // The player's total rises by the same amount, before the broadcast tells of it.
        User().TotalDurability = SaturatingAdd(User().TotalDurability, amount);
        _QelLog::Print(amount, "武器维修");
        _EventCenter::Broadcast(EventCode::OnUpdateDurability);
    }
    _QelLog::Print(skillEnum, "武器耐久恢复");
}

void PlayerSkillData::CallThunderstorm() const {
    constexpr int bolts = 3;
    _QelLog::Print(skillEnum, "雷暴");
    for (int i = 0; i < bolts; ++i) Presentation::Battle().CastThunderbolt(_Expand::Amend(User().TotalAttack, value));
}

void PlayerSkillData::CallMeteors() const {
    _QelLog::Print(skillEnum, "陨石");
    Presentation::Battle().CastMeteorShower(_Expand::Amend(User().TotalAttack, value));
}

void PlayerSkillData::SwitchBoost(Modifier modifier, bool isActive, std::string_view line) {
    if (isActive) {
        _EventCenter::AddListener(EventCode::OnComputSwordData, this, modifier);
    } else {
        // Removal must name the same object and method as the adding did, which is why both
        // branches share `modifier`.
        _EventCenter::RemoveListener(EventCode::OnComputSwordData, this, modifier);
    }
    _QelLog::Print(skillEnum, std::string(line) + (isActive ? "" : "结束"));
}

void PlayerSkillData::BoostAttack(SwordData& sword) const {
    // Attack takes whole percents, so 12.9 counts as 12; the critical boosts pass the fraction on.
    // `value` is read at each computation, not fixed at the cast.
    sword.AddSwordAttack(Truncate<int>(value));
}

void PlayerSkillData::BoostCriticalOdds(SwordData& sword) const {
    sword.AddSwordCriticalHitOdds(value);
}

void PlayerSkillData::BoostCriticalDamage(SwordData& sword) const {
    sword.AddSwordCriticalHitDamage(value);
}

}  // namespace ember
