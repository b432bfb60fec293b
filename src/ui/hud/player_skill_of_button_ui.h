#pragma once

#include <memory>

#include "engine/graphics/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/presentation/game_component.h"
#include "foundation/records/player_skill_data.h"

namespace ember {

/// A skill's button in battle. It spends MP, runs the skill for its duration, then cools down.
class PlayerSkillOfButtonUI : public GameComponent {
public:
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Text> needsPowerText;
    Ref<Image> cdMask, durationMask;
    std::shared_ptr<PlayerSkillData> skillData;

    FIELDS(GameComponent, icon, button, needsPowerText, cdMask, durationMask)

    void Init(std::shared_ptr<PlayerSkillData> skill);
    void OnBtnClick();
    void UpdateBtn() {}

private:
    void OnCreate() override;
    void UpdateVisibility();
    void UpdateCost();
    void SwitchSkill(bool isOn);
    Routine UpdateSkill();
};

/// The first skill opens with the feature; each later one has a lock of its own.
bool IsSkillLocked(const PlayerSkillData& skill);

}  // namespace ember
