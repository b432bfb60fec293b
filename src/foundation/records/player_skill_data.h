#pragma once

#include <functional>

#include "engine/core/object.h"
#include "foundation/tables/rows.h"

namespace ember {

/// A skill that the player casts for MP.
class PlayerSkillData : public MatterSkillOfPlayerData, public Object {
public:
    using PlayerSkillEnum = ember::PlayerSkillEnum;

    /// Run with true on the cast, and with false when the duration ends. Empty until `GetAction`.
    std::function<void(bool)> action;
    int level = 0;
    /// Its strength in percent.
    float value = 0;
    float needsMP = 0;
    // Seconds left, which the skill's button counts down.
    float duration = 0;
    float CD = 0;

    RECORD_FIELDS_AFTER(MatterSkillOfPlayerData, level, value, needsMP, duration, CD)

    PlayerSkillData() = default;
    PlayerSkillData(PlayerSkillEnum kind, int level);
    PlayerSkillData(const PlayerSkillData&) = delete;
    PlayerSkillData& operator=(const PlayerSkillData&) = delete;

    void UpdateValue();
    /// Builds `action`. The values follow the record's own level.
    void GetAction(PlayerSkillEnum kind, int /*level*/);
    uint64_t GetNeedsMoney() const;
    void ReloadMatterData();

private:
    using Modifier = void (PlayerSkillData::*)(SwordData&) const;

    void Act(PlayerSkillEnum kind, bool isActive);
    void RepairSwords() const;
    void CallThunderstorm() const;
    void CallMeteors() const;
    void SwitchBoost(Modifier modifier, bool isActive, std::string_view line);
    void BoostAttack(SwordData& sword) const;
    void BoostCriticalOdds(SwordData& sword) const;
    void BoostCriticalDamage(SwordData& sword) const;
};

}  // namespace ember
