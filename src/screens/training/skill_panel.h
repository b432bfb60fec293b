/*
 * Declares the skill list and its row, which adds a lock and skill figures to the shared purchase
 * row. Price, level check and level raise go to the skill record that Init hands over.
 */
#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/records/player_skill_data.h"
#include "foundation/state/small_records.h"
#include "screens/training/upgrade_row.h"
#include "services_ads/ads/ad_types.h"

namespace ember {

// One allowance for the whole list: a video spent on one skill leaves fewer for the others.
inline constexpr UpgradeVideos skillVideos{VxRVPositionName::RV_AddSkillLevel, &SaveVideoBonusData::SkillUpCount};

/// One active skill.
class PlayerSkillOfPanelUI : public UpgradeRow {
public:
    PlayerSkillOfPanelUI() : UpgradeRow(skillVideos) {}

    // Has to be set by Init before any update, price or level check, as none of them tests for
    // null.
    std::shared_ptr<PlayerSkillData> skillData;
    Ref<Text> valueText, mpText, cdText;
    /// Covers the row while the skill is locked.
    Ref<Button> maskBtn;

    FIELDS(UpgradeRow, valueText, mpText, cdText, maskBtn)

    void Init(std::shared_ptr<PlayerSkillData> skill);
    void UpdateLock();
    void UpdateContent() override;

private:
    void OnCreate() override;
    // Not const, because it may write a corrected level back to the record.
    bool IsAtMaxLevel() override;
    uint64_t Price() const override { return skillData->GetNeedsMoney(); }
    void RaiseLevel() override;
};

/// The six active skills.
class SkillPanel : public UpgradePanel {
public:
    SkillPanel() : UpgradePanel(skillVideos, "Skill_Show") {}

    Ref<Node> skillParent;

    FIELDS(UpgradePanel, skillParent)

private:
    void OnCreate() override;
};

}  // namespace ember
